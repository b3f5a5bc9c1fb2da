// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The supported memories, as the program drives them: geometry and behaviour
// only (their captions are the window's command table's). Behaviour is chosen
// by the values of an entry, never by testing a type name. The simulated
// chip's datasheet table (simulation/eeprom_simulee.cpp) stays separate on
// purpose; tests/app/ui/verification_tables_test.cpp checks the two against
// each other.

#include <array>
#include <cstdint>
#include <string_view>

#include "bus/temps_bus.h"
#include "commun/etat_programme.h"

namespace valdorne {

enum class Broche7 { Haute, Masse };  // level of pin 7 set before every write

struct EntreeMemoire {
    std::string_view Type;  // "24C16"
    int Taille;             // bytes
    int OctetsAdresse;      // 1 (address bits 8 to 10 in the control byte) or 2 (bits 16
                            // and 17, when there are any, in the control byte)
    int TaillePage;         // page size for whole-memory page programming
    bool PageForcee;        // whole-memory programming always by pages
    Broche7 Broche7AvantEcriture;
    ClasseTemps Temps;  // the bus timing the slowest part sold under the name needs
};

// The twelve types up to 64 KiB come first, in their historical order (the
// settings file stores a type as 'A' + its index); the larger ones follow.
inline constexpr int NombreTypesJusqua64Ko = 12;
inline constexpr int NombreTypesMemoire = 14;

// clang-format off
inline constexpr std::array<EntreeMemoire, NombreTypesMemoire> CatalogueMemoires{{
    {"PCF8582",   256, 1,   4, false, Broche7::Haute, ClasseTemps::Standard},
    {"24C00",      16, 1,   1, false, Broche7::Masse, ClasseTemps::Rapide},
    {"24C01",     128, 1,   4, false, Broche7::Masse, ClasseTemps::Rapide},
    {"24C02",     256, 1,   4, false, Broche7::Masse, ClasseTemps::Rapide},
    {"24C04",     512, 1,  16, false, Broche7::Masse, ClasseTemps::Rapide},
    {"24C08",    1024, 1,  16, false, Broche7::Masse, ClasseTemps::Rapide},
    {"24C16",    2048, 1,  16, false, Broche7::Masse, ClasseTemps::Rapide},
    {"24C32",    4096, 2,  32, false, Broche7::Masse, ClasseTemps::Rapide},
    {"24C64",    8192, 2,  32, false, Broche7::Masse, ClasseTemps::Rapide},
    {"24C128",  16384, 2,  64, true,  Broche7::Masse, ClasseTemps::Rapide},
    {"24C256",  32768, 2,  64, true,  Broche7::Masse, ClasseTemps::Rapide},
    {"24C512",  65536, 2, 128, true,  Broche7::Masse, ClasseTemps::Rapide},
    {"24CM01", 131072, 2, 256, true,  Broche7::Masse, ClasseTemps::Rapide},
    {"24CM02", 262144, 2, 256, true,  Broche7::Masse, ClasseTemps::Rapide},
}};
// clang-format on

static_assert(CatalogueMemoires[TypeMemoireParDefaut].Taille == TailleMemoireParDefaut,
              "the state's default size is that of its default type");

// The entry of the memory selected in etat.
inline const EntreeMemoire& MemoireChoisie(const EtatProgramme& etat) {
    return CatalogueMemoires[static_cast<std::size_t>(etat.TypeMemoire)];
}

// Write control byte for an address: 1010 A2 A1 A0 0, where the address bits
// above those of the address bytes take the place of A0, A1, A2 in turn: bits
// 8 to 10 for the one-byte types, bits 16 and 17 for the two-byte types past
// 64 KiB (zero for the others).
constexpr std::uint8_t OctetControleEcriture(const EntreeMemoire& entree, int adresse) {
    const int bitsMot = 8 * entree.OctetsAdresse;
    return static_cast<std::uint8_t>(0xA0 | ((adresse >> (bitsMot - 1)) & 0x0E));
}

// The control byte's bits that carry address bits: 0x0E for a 2 KiB chip of
// one address byte, 0x06 for a 256 KiB one of two, 0 for the others.
constexpr std::uint8_t BitsBlocControle(const EntreeMemoire& entree) {
    return static_cast<std::uint8_t>(OctetControleEcriture(entree, entree.Taille - 1) & 0x0E);
}

// Selects the memory of catalogue index `index` (ignored when out of range):
// TypeMemoire, and TailleMemoire and the buffer's working size from its entry.
// The only place where they change after start-up.
void ChoisirTypeMemoire(EtatProgramme& etat, int index);

// Index of a type by its name ("24C16", case aside), or -1.
int IndexTypeMemoire(std::string_view type);

}  // namespace valdorne
