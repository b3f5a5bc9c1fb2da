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

namespace valdorne {

void FenetrePrincipale::LectureMemoire() {
    Cadencer();
    const bool lue = bus_ != nullptr ? valdorne::LectureMemoire(etat_, *bus_, Rapport())
                                     : valdorne::LectureMemoire(etat_, port_, Rapport());
    if (lue) {
        // A copy of every good read, kept without a word: a failure to keep
        // it must not stand between the user and the data just read.
        const long long limite =
            LimiteSauvegardesEnvironnement().value_or(LimiteSauvegardesParDefaut);
        (void)GarderCopie(etat_.Buffer.data(), etat_.TailleMemoire, MemoireChoisie(etat_).Type,
                          limite);
    }
}

void FenetrePrincipale::ProgrammerMemoire(CibleProgrammation cible) {
    Cadencer();
    if (bus_ != nullptr) {
        valdorne::ProgrammerMemoire(etat_, *bus_, Rapport(), cible);
    } else {
        valdorne::ProgrammerMemoire(etat_, port_, Rapport(), cible);
    }
}

void FenetrePrincipale::Comparer() {
    Cadencer();
    if (bus_ != nullptr) {
        valdorne::Comparer(etat_, *bus_, Rapport());
    } else {
        valdorne::Comparer(etat_, port_, Rapport());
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
