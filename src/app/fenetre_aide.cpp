#include "app/fenetre_aide.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>

#include "app/fenetres_info_commun.h"

using namespace valdorne;

namespace valdorne {

QString TexteAide() {
    QString texte = QString::fromUtf8(SourceTexteAide);
    texte.replace(QStringLiteral("@VERSION@"), QStringLiteral(VALDORNE_VERSION));
    return texte;
}

}  // namespace valdorne

FenetreAide::FenetreAide(QWidget* fenetrePrincipale)
    : QWidget(nullptr), FenetrePrincipale(fenetrePrincipale) {
    setObjectName(QStringLiteral("TForm4"));
    PreparerFenetreInformation(this, QStringLiteral(" Aide..."), QSize(570, 426));
    if (fenetrePrincipale != nullptr) {
        connect(fenetrePrincipale, &QObject::destroyed, this, [this] { delete this; });
    }

    BoutonRetour3 = new QPushButton(QStringLiteral("Retour"), this);
    BoutonRetour3->setObjectName(QStringLiteral("BoutonRetour3"));
    BoutonRetour3->setGeometry(0, 400, 567, 25);

    // The text is laid out in columns of asterisks and dashes: it needs a
    // fixed-pitch face, which "MS Sans Serif" is not.
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(0, 0, 569, 401);
    Memo1->setFont(PoliceCourierNew(17, true));
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->document()->setDocumentMargin(2);
    Memo1->setPlainText(TexteAide());
    // The button overlaps the memo's last pixel row; keep it on top.
    BoutonRetour3->raise();

    setTabOrder(BoutonRetour3, Memo1);
    connect(BoutonRetour3, &QPushButton::clicked, this, &FenetreAide::BoutonRetour3Click);
    for (const auto touche : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        auto* raccourci = new QShortcut(QKeySequence(touche), this);
        connect(raccourci, &QShortcut::activated, BoutonRetour3, &QPushButton::click);
    }
}

void FenetreAide::BoutonRetour3Click() {
    if (FenetrePrincipale != nullptr) {
        FenetrePrincipale->show();
    }
    hide();
}

void FenetreAide::showEvent(QShowEvent* evenement) {
    if (!evenement->spontaneous()) {
        CentrerSurEcran(this, FenetrePrincipale);
        BoutonRetour3->setFocus();
    }
    QWidget::showEvent(evenement);
}

void FenetreAide::closeEvent(QCloseEvent* evenement) {
    if (RetourSurFermeture(this, evenement)) {
        BoutonRetour3->click();
    }
}
