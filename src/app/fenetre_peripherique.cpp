// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's device and port commands. Each runs the window's
// conduct of the command (app/conduite_peripherique.h: the engine's command,
// then its words on the window's screen) on the window's bus (the adapter on
// its port, or an I2C bus of the kernel), then does what only the window can:
// keep a copy of a good read, mark the menu item of the port chosen.
#include <QDialog>
#include <QLabel>

#include "app/conduite_peripherique.h"
#include "app/fenetre_principale.h"
#include "app/navigation_differences.h"
#include "bus/autodetection.h"
#include "bus/ui/fenetre_test_port.h"
#include "eeprom/catalogue.h"
#include "eeprom/commandes.h"
#include "eeprom/identification.h"
#include "files/sauvegardes.h"
#include "textes/indications.h"
#include "textes/surete.h"

namespace valdorne {

void FenetrePrincipale::LectureMemoire() {
    differences_->Effacer();  // the chip's bytes come again
    Cadencer();
    const ResultatLecture r = bus_ != nullptr ? conduite::LectureMemoire(etat_, *bus_, Rapport())
                                              : conduite::LectureMemoire(etat_, port_, Rapport());
    DireBus();
    if (r.Lue) {
        // A copy of every good read, kept without a box: a failure to keep it
        // must not stand between the user and the data just read. The status
        // line says a folder refused and what the pruning removed.
        const Sauvegarde copie =
            GarderCopie(etat_.Buffer.data(), etat_.TailleMemoire(), MemoireChoisie(etat_).Type);
        // A read that wrapped round a smaller chip matters more than the copy:
        // the data is not what the type promises. The whole sentence is the
        // status line's hint.
        const EntreeMemoire& type = MemoireChoisie(etat_);
        if (const auto repetition = RepetitionDeLecture(etat_.Buffer.data(), type)) {
            Rapport().Statut(textes::fenetre::StatutRepetition(*repetition), FondStatut::Repos);
            statut_->setToolTip(
                QString::fromStdString(textes::fenetre::Repetition(*repetition, type)));
        } else if (const std::string note = textes::fenetre::TexteStatutCopie(copie);
                   !note.empty()) {
            Rapport().Statut(note, FondStatut::Repos);
        }
    }
}

void FenetrePrincipale::ProgrammerMemoire(CibleProgrammation cible) {
    // The chip changes: what the last comparison found is gone with it. (No
    // verify follows a programming here; a comparison marks anew.)
    differences_->Effacer();
    Cadencer();
    const ResultatProgrammation r =
        bus_ != nullptr ? conduite::ProgrammerMemoire(etat_, *bus_, Rapport(), cible)
                        : conduite::ProgrammerMemoire(etat_, port_, Rapport(), cible);
    if (cible == CibleProgrammation::Memoire && r.Bilan.Resultat == ResultatEcriture::Reussie) {
        etat_.Buffer.MarquerReference();  // once in the chip, the changes are no longer at risk
    }
    DireBus();
}

void FenetrePrincipale::Comparer() {
    differences_->Effacer();
    Cadencer();
    const ResultatComparaison r = bus_ != nullptr ? conduite::Comparer(etat_, *bus_, Rapport())
                                                  : conduite::Comparer(etat_, port_, Rapport());
    DireBus();
    // Once the box is closed: every differing byte marked, the grid on the first.
    if (r.Reussie()) {
        differences_->Marquer(r.Differences);
    }
}

void FenetrePrincipale::Cadencer() {
    // A bus that runs its own clock (a CH341A) takes the selected type's.
    if (bus_ != nullptr) {
        bus_->Cadencer(MemoireChoisie(etat_).Temps);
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
        // It opens in the middle of the screen, off this window's bottom row.
        if (auto* fenetre = qobject_cast<FenetreTestPort*>(testPort_)) {
            fenetre->ZoneLibre = [this] { return RangeeDuBas(); };
        }
        testPort_->exec();  // modal over this window, on its own PortTest
    }
}

}  // namespace valdorne
