// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's device and port commands. Each runs the window-free
// command on the window's bus (the adapter on its port, or an I2C bus of the
// kernel) with the window's screen, then does what only the window can: mark
// the menu item of the port chosen.
#include <QDialog>

#include "app/fenetre_principale.h"
#include "bus/autodetection.h"
#include "eeprom/catalogue.h"
#include "eeprom/commandes.h"
#include "files/sauvegardes.h"
#include "textes/surete.h"

namespace valdorne {

void FenetrePrincipale::LectureMemoire() {
    const bool lue = bus_ != nullptr ? valdorne::LectureMemoire(etat_, *bus_, Rapport())
                                     : valdorne::LectureMemoire(etat_, port_, Rapport());
    if (lue) {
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
    if (cible == CibleProgrammation::Memoire) {
        // The whole memory, as ProgrammerMemoire does it; once in the chip,
        // the buffer's changes are no longer at risk.
        const Plage tout{0, etat_.TailleMemoire};
        const BilanPlages bilan =
            bus_ != nullptr ? ProgrammerPlagesMemoire(etat_, *bus_, Rapport(), {&tout, 1})
                            : ProgrammerPlagesMemoire(etat_, port_, Rapport(), {&tout, 1});
        if (bilan.Resultat == ResultatEcriture::Reussie) {
            etat_.Buffer.MarquerReference();
        }
    } else if (bus_ != nullptr) {
        valdorne::ProgrammerMemoire(etat_, *bus_, Rapport(), cible);
    } else {
        valdorne::ProgrammerMemoire(etat_, port_, Rapport(), cible);
    }
}

void FenetrePrincipale::Comparer() {
    if (bus_ != nullptr) {
        valdorne::Comparer(etat_, *bus_, Rapport());
    } else {
        valdorne::Comparer(etat_, port_, Rapport());
    }
}

void FenetrePrincipale::LPTactif(int numero) {
    MarquerPort(numero);
    valdorne::LPTactif(numero, etat_, Rapport());
}

void FenetrePrincipale::AutodetectionClick() {
    // The item is marked once the box has been closed, as the command returns.
    // The probes keep to the selected chip's timing, which may be in the socket.
    MarquerPort(valdorne::AutodetectionClick(port_, etat_, Rapport(), MemoireChoisie(etat_).Temps));
}

void FenetrePrincipale::TestduportparalleleClick() {
    if (testPort_ != nullptr) {
        testPort_->exec();  // modal over this window, on its own PortTest
    }
}

}  // namespace valdorne
