// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An access that the system refused on a port or a bus that was working: the
// device went away, the driver gave up. A device command stops on it.

#include <string>

#include "commun/langue.h"

namespace valdorne {

struct PanneAcces {
    std::string Peripherique;  // what was being accessed, as the user knows it:
                               // "LPT1 (/dev/parport0)"
    int Erreur = 0;            // the errno; 0 (and no Texte): no failure
    // The bus's own account of it, in the wording the bus was made for; empty:
    // the plain one of TextePanne.
    std::string Texte;

    explicit operator bool() const { return Erreur != 0 || !Texte.empty(); }
};

// The failure as the user is told it, in the window's words or the command line's.
std::string TextePanne(const PanneAcces& panne, Langue langue);

}  // namespace valdorne
