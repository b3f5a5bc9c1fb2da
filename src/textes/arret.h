// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's words while a device command runs and after it: the bar's
// figure, the stop button, what a stop asked by the user left, and the walk
// through the differences a comparison found.

#include <string>
#include <string_view>

#include "eeprom/commandes.h"
#include "textes/traduction.h"

namespace valdorne::textes::fenetre {

// In French; the window translates them in context "Peripherique".
inline constexpr std::string_view BoutonArreter = QT_TRANSLATE_NOOP("Peripherique", "Arrêter");
inline constexpr std::string_view BulleArreter =
    QT_TRANSLATE_NOOP("Peripherique", "Arrêter la commande en cours (Échap)");
inline constexpr std::string_view StatutArrete =
    QT_TRANSLATE_NOOP("Peripherique", "Commande arrêtée");
// The read's own caption speaks of an error: a stop asked is none.
inline constexpr std::string_view TitreArretLecture =
    QT_TRANSLATE_NOOP("Peripherique", "Lecture de la mémoire :");

// The texts below are in the window's language (textes/traduction.h).
// The bar's text: "42 %", and the time left once it can be told
// ("42 % — 6 s restantes"); secondesRestantes < 0: not yet known.
std::string TexteBarre(int pourcent, int secondesRestantes);

// The box after a stop the user asked, once the adapter is off: what the
// command left in the buffer or the chip.
std::string TexteArretLecture();
// How far the programming went, the page (or byte) the stop let finish, and
// the one whose cycle outlasted the wait, which may hold neither its old nor
// its new bytes. parPages: page writes
// (else byte by byte), unite: their size.
std::string TexteArretProgrammation(const BilanPlages& bilan, bool parPages, int unite);
std::string TexteArretComparaison();

// The status line on one difference: "Différence 2 / 3 : $01A0", the
// address with the grid's digits (4, or 5 past 64 KiB). rang from 1.
std::string TexteDifference(int rang, int nombre, int adresse, int chiffres);

}  // namespace valdorne::textes::fenetre
