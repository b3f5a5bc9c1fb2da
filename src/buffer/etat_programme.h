#pragma once
// The values every command shares. One instance lives as long as the program
// and is passed to whoever needs it.

#include <array>
#include <cstdint>

#include "bus/port.h"
#include "eeprom/catalogue.h"

namespace valdorne {

inline constexpr int TailleBuffer = 65536;
using ImageMemoire = std::array<std::uint8_t, TailleBuffer>;

enum class JeuCarac { Ansi, Oem };  // how the grid draws bytes as characters

struct EtatProgramme {
    EtatProgramme() { Buffer.fill(0xFF); }

    ImageMemoire Buffer;  // index = memory address
    int TypeMemoire = TypeMemoireParDefaut;
    int TailleMemoire = CatalogueMemoires[TypeMemoireParDefaut].Taille;
    std::uint16_t AdressePort = AdresseLPT1;
    bool ModePage = true;
    int IndexSelection = 0;  // always below TailleMemoire
    JeuCarac JeuCaracteres = JeuCarac::Ansi;

    const EntreeMemoire& Memoire() const {
        return CatalogueMemoires[static_cast<std::size_t>(TypeMemoire)];
    }
};

}  // namespace valdorne
