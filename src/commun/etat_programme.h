// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values every command shares. One instance lives as long as the program
// and is passed to whoever needs it.

#include <cstdint>

#include "commun/buffer_memoire.h"
#include "commun/ports_paralleles.h"

namespace valdorne {

// The memory selected at start-up: its index in the catalogue and its size.
// The catalogue (eeprom/catalogue.h) checks that the two agree, and its
// ChoisirTypeMemoire is the one place that changes them afterwards.
inline constexpr int TypeMemoireParDefaut = 6;  // 24C16
inline constexpr int TailleMemoireParDefaut = 2048;

enum class JeuCarac { Ansi, Oem };  // how the grid draws bytes as characters

// How the link paces the bus (docs/timing.md).
struct ReglageBus {
    int Lenteur = 1;        // --slow N: every phase of the bus N times longer
    bool Etirement = true;  // false in tests only: the bus as counted, whatever the chip needs
    bool Rapide = false;    // --fast-bus: each bit in the fewest accesses its phases allow
};

struct EtatProgramme {
    BufferMemoire Buffer{TailleMemoireParDefaut};  // index = memory address
    // Set by ChoisirTypeMemoire only, with the buffer's working size.
    int TypeMemoire = TypeMemoireParDefaut;  // index in the catalogue
    // The selected memory's size: the buffer's working size, kept in one place.
    int TailleMemoire() const { return Buffer.Taille(); }
    std::uint16_t AdressePort = AdresseLPT1;
    bool ModePage = true;
    int IndexSelection = 0;  // always below TailleMemoire
    JeuCarac JeuCaracteres = JeuCarac::Ansi;
    ReglageBus Bus;
};

}  // namespace valdorne
