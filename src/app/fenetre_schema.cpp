#include "app/fenetre_schema.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>

#include "app/fenetres_info_commun.h"

using namespace valdorne;

FenetreSchema::FenetreSchema(QWidget* fenetrePrincipale)
    : QWidget(nullptr), FenetrePrincipale(fenetrePrincipale) {
    setObjectName(QStringLiteral("TForm2"));
    PreparerFenetreInformation(
        this, QStringLiteral(" Schéma électrique du lecteur-programmateur d'EEPROMs I2C :"),
        QSize(542, 339));
    if (fenetrePrincipale != nullptr) {
        connect(fenetrePrincipale, &QObject::destroyed, this, [this] { delete this; });
    }

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 541, 339);
    Image1->setPixmap(QPixmap::fromImage(DessinerSchemaCablage()));

    // Both buttons lie over the empty bottom-right corner of the picture.
    BoutonCopierPP = new QPushButton(QStringLiteral("&Copier (presse-papier)"), this);
    BoutonCopierPP->setObjectName(QStringLiteral("BoutonCopierPP"));
    BoutonCopierPP->setGeometry(235, 307, 148, 26);
    BoutonRetour = new QPushButton(QStringLiteral("&Retour au programme"), this);
    BoutonRetour->setObjectName(QStringLiteral("BoutonRetour"));
    BoutonRetour->setGeometry(389, 307, 145, 26);
    // Enter presses whichever of the two has the focus.
    BoutonCopierPP->setAutoDefault(true);
    BoutonRetour->setAutoDefault(true);
    setTabOrder(BoutonCopierPP, BoutonRetour);

    connect(BoutonCopierPP, &QPushButton::clicked, this, &FenetreSchema::BoutonCopierPPClick);
    connect(BoutonRetour, &QPushButton::clicked, this, &FenetreSchema::BoutonRetourProg);
    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(echap, &QShortcut::activated, BoutonRetour, &QPushButton::click);
}

void FenetreSchema::BoutonCopierPPClick() {
    QGuiApplication::clipboard()->setImage(DessinerSchemaCablage());
    QMessageBox boite(
        QMessageBox::Information, QStringLiteral("Schéma électrique..."),
        QStringLiteral("Le schéma de câblage a été copié dans le presse papier de\n"
                       "Windows...\n\n"
                       "Vous pouvez maintenant l'imprimer ou l'enregistrer à partir de\n"
                       "n'importe quel programme de retouche d'image, comme par\n"
                       "exemple Paint (Démarrer/Programmes/Accessoires)."),
        QMessageBox::Ok, this);
    boite.exec();
    activateWindow();
    BoutonRetour->setFocus();
}

void FenetreSchema::BoutonRetourProg() {
    // The main window first, so that the screen is never left empty.
    if (FenetrePrincipale != nullptr) {
        FenetrePrincipale->show();
    }
    hide();
}

void FenetreSchema::showEvent(QShowEvent* evenement) {
    if (!evenement->spontaneous()) {
        CentrerSurEcran(this, FenetrePrincipale);
        BoutonRetour->setFocus();
    }
    QWidget::showEvent(evenement);
}

void FenetreSchema::closeEvent(QCloseEvent* evenement) {
    if (RetourSurFermeture(this, evenement)) {
        BoutonRetour->click();
    }
}
