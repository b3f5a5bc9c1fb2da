// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the settings file: what FormCreate applies from it
// and what FormClose puts into it.
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "app/fenetre_principale.h"
#include "app/position_fenetre.h"
#include "bus/autodetection.h"
#include "files/configuration.h"

namespace valdorne {

void FenetrePrincipale::ChargerConfiguration() {
    const Configuration c = LireConfiguration(NomFichierConfiguration);
    AppliquerConfiguration(c, etat_);

    // Items, combo box and state set directly: LPTactif and ChoixMemoire do
    // not run, and the combo box raises no user change.
    const int lpt = NumeroDuLPT(c.AdressePort);
    MarquerPort(lpt != 0 ? lpt : 1);
    AppliquerTypeMemoire(etat_.TypeMemoire);

    // Placed now, as far as the frame is known (not at all before it is
    // shown), and placed again once it is: see PlacerFenetre.
    positionVoulue_ = QPoint(c.Gauche, c.Haut);
    PlacerFenetre();

    if (etat_.JeuCaracteres == JeuCarac::Oem) {
        CommandeBoutonRadioDosWin(JeuCarac::Oem);
    }
    ActualiserModesEcriture();
}

void FenetrePrincipale::PlacerFenetre() {
    const QMargins cadre = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    QList<QRect> ecrans;
    for (const QScreen* ecran : QGuiApplication::screens()) {
        ecrans.push_back(ecran->availableGeometry());
    }
    const QRect voulu(positionVoulue_, size().grownBy(cadre));
    // The settings file keeps its value until exit: only the window moves.
    const QPoint cible = PositionAtteignable(voulu, cadre.top(), ecrans);
    // From the frame the window manager reports, not from the widget's idea
    // of it, which may still lack the frame just added.
    const QPoint bord(cadre.left(), cadre.top());
    if (!isVisible()) {
        move(cible);
    } else if (geometry().topLeft() - bord != cible) {
        setGeometry(QRect(cible + bord, size()));  // the client area's place
    }
}

void FenetrePrincipale::EnregistrerConfiguration() {
    // Nothing is said to the user, even when the file cannot be written.
    // The frame's corner, as PlacerFenetre restores it.
    const QMargins cadre = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    // A maximised window keeps the place it comes back to.
    const QRect place = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
    const QPoint coin = place.topLeft() - QPoint(cadre.left(), cadre.top());
    (void)EcrireConfiguration(NomFichierConfiguration, ConfigurationDe(etat_, coin.x(), coin.y()));
}

}  // namespace valdorne
