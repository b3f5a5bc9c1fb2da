// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fenetres_info_commun.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>

#include "commun/ui/polices.h"

namespace valdorne {

// Common base of windows that trade places with the main window. A derived constructor names its
// return button through DefinirRetour; showing the window then focuses that button, and a close
// request clicks it. The click handler belongs to the derived class and is expected to call
// RetourAuProgramme, which swaps the two windows.
FenetreInformation::FenetreInformation(QWidget* fenetrePrincipale, const char* nomObjet,
                                       const QString& titre, QSize client)
    : QWidget(nullptr), FenetrePrincipale(fenetrePrincipale) {
    setObjectName(QString::fromLatin1(nomObjet));
    // No system menu and no close box: the return button is the only way back.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint);
    setWindowTitle(titre);
    setFixedSize(client);
    setFont(PoliceMsSansSerif(13));
    if (fenetrePrincipale != nullptr) {
        // With no Qt parent, nothing else ties this window's life to the main one. Passing `this`
        // as context drops the connection if this window goes first, so the lambda cannot run on a
        // deleted object.
        connect(fenetrePrincipale, &QObject::destroyed, this, [this] { delete this; });
    }
}

void FenetreInformation::DefinirRetour(QPushButton* bouton,
                                       std::initializer_list<Qt::Key> touches) {
    BoutonRetour = bouton;
    for (const Qt::Key touche : touches) {
        auto* raccourci = new QShortcut(QKeySequence(touche), this);
        connect(raccourci, &QShortcut::activated, bouton, &QPushButton::click);
    }
}

void FenetreInformation::RetourAuProgramme() {
    // The QPointer turns null once the main window is destroyed.
    if (FenetrePrincipale != nullptr) {
        FenetrePrincipale->show();
    }
    hide();
}

void FenetreInformation::showEvent(QShowEvent* evenement) {
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window; the user's position and focus are then left alone.
    if (!evenement->spontaneous()) {
        CentrerSurEcran(this, FenetrePrincipale);
        BoutonRetour->setFocus();
    }
    QWidget::showEvent(evenement);
}

void FenetreInformation::closeEvent(QCloseEvent* evenement) {
    // A hidden window has nothing to return from, so the close goes through without a click.
    if (!isVisible()) {
        evenement->accept();
        return;
    }
    evenement->ignore();
    BoutonRetour->click();
}

void CentrerSurEcran(QWidget* fenetre, const QWidget* reference) {
    QScreen* ecran = reference != nullptr ? reference->screen() : fenetre->screen();
    if (ecran == nullptr) {
        ecran = QGuiApplication::primaryScreen();
    }
    if (ecran == nullptr) {
        return;
    }
    // move() places the frame, not the client area, so the centring is done on the frame too.
    QRect cadre = fenetre->frameGeometry();
    cadre.moveCenter(ecran->availableGeometry().center());
    fenetre->move(cadre.topLeft());
}

}  // namespace valdorne
