// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fenetre_schema.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include "app/boite_message.h"

namespace valdorne {

FenetreSchema::FenetreSchema(QWidget* fenetrePrincipale)
    : FenetreInformation(fenetrePrincipale, "TForm2",
                         tr(" Schéma électrique du lecteur-programmateur d'EEPROMs I2C :"),
                         QSize(542, 339)) {
    Schema = new QLabel(this);
    Schema->setObjectName(QStringLiteral("Image1"));
    Schema->setGeometry(0, 0, 541, 339);

    // Both buttons lie over the empty bottom-right corner of the picture.
    BoutonCopier = new QPushButton(tr("&Copier (presse-papier)"), this);
    BoutonCopier->setObjectName(QStringLiteral("BoutonCopierPP"));
    BoutonCopier->setGeometry(235, 307, 148, 26);
    auto* retour = new QPushButton(tr("&Retour au programme"), this);
    retour->setObjectName(QStringLiteral("BoutonRetour"));
    retour->setGeometry(389, 307, 145, 26);
    // Enter presses whichever of the two has the focus.
    BoutonCopier->setAutoDefault(true);
    retour->setAutoDefault(true);
    setTabOrder(BoutonCopier, retour);

    connect(BoutonCopier, &QPushButton::clicked, this, &FenetreSchema::BoutonCopierPPClick);
    connect(retour, &QPushButton::clicked, this, &FenetreSchema::BoutonRetourProg);
    DefinirRetour(retour, {Qt::Key_Escape});
}

void FenetreSchema::showEvent(QShowEvent* evenement) {
    if (Schema->pixmap().isNull()) {
        Schema->setPixmap(QPixmap::fromImage(DessinerSchemaCablage()));
    }
    FenetreInformation::showEvent(evenement);
}

void FenetreSchema::BoutonCopierPPClick() {
    QGuiApplication::clipboard()->setImage(DessinerSchemaCablage());
    QMessageBox boite(QMessageBox::Information, tr("Schéma électrique..."),
                      tr("Le schéma de câblage a été copié dans le presse papier de\n"
                         "Windows...\n\n"
                         "Vous pouvez maintenant l'imprimer ou l'enregistrer à partir de\n"
                         "n'importe quel programme de retouche d'image, comme par\n"
                         "exemple Paint (Démarrer/Programmes/Accessoires)."),
                      QMessageBox::Ok, this);
    ElargirPourLeTitre(boite);
    boite.exec();
    activateWindow();
    BoutonRetour->setFocus();
}

void FenetreSchema::BoutonRetourProg() {
    RetourAuProgramme();
}

}  // namespace valdorne
