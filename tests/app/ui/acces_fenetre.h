// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window tests reach in the main window: a menu item by its
// objectName, and a recorder put in front of the window's screen.

#include <QAction>
#include <stdexcept>
#include <string>

#include "app/fenetre_principale.h"
#include "support/ecran_enregistreur.h"

namespace valdorne::test {

inline QAction* Action(const QWidget& fenetre, const char* nom) {
    auto* action = fenetre.findChild<QAction*>(QString::fromLatin1(nom));
    if (action == nullptr) {
        throw std::logic_error(std::string("no menu item named ") + nom);
    }
    return action;
}

// Every screen call of the window's commands (its own drawing included) goes
// through `espion`, which passes it on to the window; nullptr ends it.
inline void Espionner(FenetrePrincipale& fenetre, EcranEnregistreur* espion) {
    if (espion != nullptr) {
        espion->suivant = &fenetre;
    }
    fenetre.RapporterA(espion);
}

}  // namespace valdorne::test
