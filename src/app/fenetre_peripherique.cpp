// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's device and port commands. Each runs the window's
// conduct of the command (app/conduite_peripherique.h: the engine's command,
// then its words on the window's screen) on the window's bus (the adapter on
// its port, or an I2C bus of the kernel), then does what only the window can:
// keep a copy of a good read, mark the menu item of the port chosen.
#include <QDialog>

#include "app/conduite_peripherique.h"
#include "app/fenetre_principale.h"
#include "bus/autodetection.h"
#include "eeprom/catalogue.h"
#include "eeprom/commandes.h"
#include "files/sauvegardes.h"
#include "textes/surete.h"

namespace valdorne {

void FenetrePrincipale::LectureMemoire() {
    EffacerDifferences();  // the chip's bytes come again
    const ResultatLecture r = bus_ != nullptr ? conduite::LectureMemoire(etat_, *bus_, Rapport())
                                              : conduite::LectureMemoire(etat_, port_, Rapport());
    if (r.Lue) {
        // A copy of every good read, kept without a box: a failure to keep it
        // must not stand between the user and the data just read. The status
        // line says a folder refused and what the pruning removed.
        const long long limite =
            LimiteSauvegardesEnvironnement().value_or(LimiteSauvegardesParDefaut);
        const Sauvegarde copie = GarderCopie(etat_.Buffer.data(), etat_.TailleMemoire,
                                             MemoireChoisie(etat_).Type, limite);
        if (const std::string note = TexteStatutCopie(copie); !note.empty()) {
            Rapport().Statut(note, FondStatut::Repos);
        }
    }
}

void FenetrePrincipale::ProgrammerMemoire(CibleProgrammation cible) {
    // The chip changes: what the last comparison found is gone with it. (No
    // verify follows a programming here; a comparison marks anew.)
    EffacerDifferences();
    const ResultatProgrammation r =
        bus_ != nullptr ? conduite::ProgrammerMemoire(etat_, *bus_, Rapport(), cible)
                        : conduite::ProgrammerMemoire(etat_, port_, Rapport(), cible);
    if (cible == CibleProgrammation::Memoire && r.Bilan.Resultat == ResultatEcriture::Reussie) {
        etat_.Buffer.MarquerReference();  // once in the chip, the changes are no longer at risk
    }
}

void FenetrePrincipale::Comparer() {
    EffacerDifferences();
    const ResultatComparaison r = bus_ != nullptr ? conduite::Comparer(etat_, *bus_, Rapport())
                                                  : conduite::Comparer(etat_, port_, Rapport());
    // Once the box is closed: every differing byte marked, the grid on the first.
    if (r.Reussie()) {
        MarquerDifferences(r.Differences);
    }
}

void FenetrePrincipale::LPTactif(int numero) {
    MarquerPort(numero);
    valdorne::LPTactif(numero, etat_);
    Rapport().FocusGrille();
}

void FenetrePrincipale::AutodetectionClick() {
    // The item is marked once the box has been closed, as the command returns.
    // The probes keep to the selected chip's timing, which may be in the socket.
    MarquerPort(conduite::AutodetectionClick(port_, etat_, Rapport(), MemoireChoisie(etat_).Temps));
}

void FenetrePrincipale::TestduportparalleleClick() {
    if (testPort_ != nullptr) {
        testPort_->exec();  // modal over this window, on its own PortTest
    }
}

}  // namespace valdorne
