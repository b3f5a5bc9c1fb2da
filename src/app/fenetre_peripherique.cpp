// The main window's device and port commands. Each runs the window-free
// command on the window's port with the window's screen, then does what only
// the window can: mark the menu item of the port chosen.
#include <QDialog>

#include "app/fenetre_principale.h"
#include "bus/autodetection.h"
#include "eeprom/commandes.h"
#include "files/sauvegardes.h"

namespace valdorne {

void FenetrePrincipale::LectureMemoire() {
    if (valdorne::LectureMemoire(etat_, port_, Rapport())) {
        // A copy of every good read, kept without a word: a failure to keep
        // it must not stand between the user and the data just read.
        const long long limite =
            LimiteSauvegardesEnvironnement().value_or(LimiteSauvegardesParDefaut);
        (void)GarderCopie(etat_.Buffer.data(), etat_.TailleMemoire, MemoireChoisie(etat_).Type,
                          limite);
    }
}

void FenetrePrincipale::ProgrammerMemoire(CibleProgrammation cible) {
    valdorne::ProgrammerMemoire(etat_, port_, Rapport(), cible);
}

void FenetrePrincipale::Comparer() {
    valdorne::Comparer(etat_, port_, Rapport());
}

void FenetrePrincipale::LPTactif(int numero) {
    MarquerPort(numero);
    valdorne::LPTactif(numero, etat_, Rapport());
}

void FenetrePrincipale::AutodetectionClick() {
    // The item is marked once the box has been closed, as the command returns.
    MarquerPort(valdorne::AutodetectionClick(port_, etat_, Rapport()));
}

void FenetrePrincipale::TestduportparalleleClick() {
    if (testPort_ != nullptr) {
        testPort_->exec();  // modal over this window, on its own PortTest
    }
}

}  // namespace valdorne
