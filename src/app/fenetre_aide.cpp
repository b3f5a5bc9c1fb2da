// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fenetre_aide.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "commun/ui/polices.h"

namespace valdorne {

QString TexteAide() {
    QString texte;
    for (const char* section : SectionsAide) {
        if (!texte.isEmpty()) {
            texte += QLatin1Char('\n');
        }
        texte += FenetreAide::tr(section);
    }
    texte.replace(QStringLiteral("@VERSION@"), QStringLiteral(VALDORNE_VERSION));
    return texte;
}

FenetreAide::FenetreAide(QWidget* fenetrePrincipale)
    : FenetreInformation(fenetrePrincipale, "TForm4", tr(" Aide..."), QSize(570, 426)) {
    auto* retour = new QPushButton(tr("Retour"), this);
    retour->setObjectName(QStringLiteral("BoutonRetour3"));
    retour->setGeometry(0, 400, 567, 25);

    // The text is laid out in columns of asterisks and dashes: it needs a
    // fixed-pitch face, which "MS Sans Serif" is not.
    Texte = new QPlainTextEdit(this);
    Texte->setObjectName(QStringLiteral("Memo1"));
    Texte->setGeometry(0, 0, 569, 401);
    Texte->setFont(PoliceCourierNew(17, true));
    Texte->setReadOnly(true);
    Texte->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Texte->setLineWrapMode(QPlainTextEdit::NoWrap);
    Texte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Texte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Texte->document()->setDocumentMargin(2);
    // The button overlaps the memo's last pixel row; keep it on top.
    retour->raise();

    setTabOrder(retour, Texte);
    connect(retour, &QPushButton::clicked, this, &FenetreAide::BoutonRetour3Click);
    DefinirRetour(retour, {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter});
}

void FenetreAide::showEvent(QShowEvent* evenement) {
    if (Texte->document()->isEmpty()) {
        Texte->setPlainText(TexteAide());
    }
    FenetreInformation::showEvent(evenement);
}

void FenetreAide::BoutonRetour3Click() {
    RetourAuProgramme();
}

}  // namespace valdorne
