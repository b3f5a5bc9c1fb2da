// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An address typed by the user to move the grid to: hexadecimal digits, with
// or without the "$" the window shows addresses with ("$1F00", "1f00", and
// "0x1F00" as a programmer types it), spaces around ignored.

#include <string_view>

namespace valdorne {

enum class RefusAdresse {
    Aucun,
    Vide,            // nothing but spaces (or a lone prefix)
    PasHexadecimal,  // a character that is not a hexadecimal digit
    HorsMemoire,     // at or beyond the memory's size
};

struct SaisieAdresse {
    int Adresse = 0;  // meaningful when Refus is Aucun
    RefusAdresse Refus = RefusAdresse::Vide;

    bool Acceptee() const { return Refus == RefusAdresse::Aucun; }
};

// The address the text names in a memory of tailleMemoire bytes.
SaisieAdresse LireAdresse(std::string_view texte, int tailleMemoire);

}  // namespace valdorne
