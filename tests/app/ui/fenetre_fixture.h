// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window on the simulated adapter, shown and active, as at the end
// of start-up, in a working folder of its own.

#include <QApplication>
#include <QTest>
#include <memory>

#include "acces_fenetre.h"
#include "app/fenetre_principale.h"
#include "buffer/ui/grille_octets.h"
#include "dossier_travail.h"
#include "support/banc_simule.h"

namespace valdorne::test {

struct FenetreSimulee {
    FenetreSimulee() : lien(banc.ports, AdresseLPT1), fenetre(etat, banc.ports) {
        QApplication::setQuitOnLastWindowClosed(false);
        fenetre.show();
        fenetre.activateWindow();
        (void)QTest::qWaitForWindowActive(&fenetre);
    }

    GrilleOctets& Grille() { return *fenetre.Grille(); }
    template <class W>
    W* Controle(const char* nom) {
        return fenetre.findChild<W*>(QString::fromLatin1(nom));
    }

    DossierTravail travail;  // before the window, which reads its settings there
    BancSimule banc;
    EtatProgramme etat;
    PilotageAdaptateur lien;
    FenetrePrincipale fenetre;
};

}  // namespace valdorne::test
