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

#include "bus/adresse_i2c.h"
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
    {.Type = "PCF8582", .Taille =   256, .OctetsAdresse = 1, .TaillePage =   4, .PageForcee = false, .Broche7AvantEcriture = Broche7::Haute, .Temps = ClasseTemps::Standard},
    {.Type = "24C00",   .Taille =    16, .OctetsAdresse = 1, .TaillePage =   1, .PageForcee = false, .Broche7AvantEcriture = Broche7::Masse, .Temps = ClasseTemps::Rapide},
    {.Type = "24C01",   .Taille =   128, .OctetsAdresse = 1, .TaillePage =   4, .PageForcee = false, .Broche7AvantEcriture = Broche7::Masse, .Temps = ClasseTemps::Rapide},
    {.Type = "24C02",   .Taille =   256, .OctetsAdresse = 1, .TaillePage =   4, .PageForcee = false, .Broche7AvantEcriture = Broche7::Masse, .Temps = ClasseTemps::Rapide},
    {.Type = "24C04",   .Taille =   512, .OctetsAdresse = 1, .TaillePage =  16, .PageForcee = false, .Broche7AvantEcriture = Broche7::Masse, .Temps = ClasseTemps::Rapide},
    {.Type = "24C08",   .Taille =  1024, .OctetsAdresse = 1, .TaillePage =  16, .PageForcee = false, .Broche7AvantEcriture = Broche7::Masse, .Temps = ClasseTemps::Rapide},
    {.Type = "24C16",   .Taille =  2048, .OctetsAdresse = 1, .TaillePage =  16, .PageForcee = false, .Broche7AvantEcriture = Broche7::Masse, .Temps = ClasseTemps::Rapide},
    {.Type = "24C32",   .Taille =  4096, .OctetsAdresse = 2, .TaillePage =  32, .PageForcee = false, .Broche7AvantEcriture = Broche7::Masse, .Temps = ClasseTemps::Rapide},
    {.Type = "24C64",   .Taille =  8192, .OctetsAdresse = 2, .TaillePage =  32, .PageForcee = false, .Broche7AvantEcriture = Broche7::Masse, .Temps = ClasseTemps::Rapide},
    {.Type = "24C128",  .Taille = 16384, .OctetsAdresse = 2, .TaillePage =  64, .PageForcee = true,  .Broche7AvantEcriture = Broche7::Masse, .Temps = ClasseTemps::Rapide},
    {.Type = "24C256",  .Taille = 32768, .OctetsAdresse = 2, .TaillePage =  64, .PageForcee = true,  .Broche7AvantEcriture = Broche7::Masse, .Temps = ClasseTemps::Rapide},
    {.Type = "24C512",  .Taille = 65536, .OctetsAdresse = 2, .TaillePage = 128, .PageForcee = true,  .Broche7AvantEcriture = Broche7::Masse, .Temps = ClasseTemps::Rapide},
    {.Type = "24CM01",  .Taille = 131072, .OctetsAdresse = 2, .TaillePage = 256, .PageForcee = true, .Broche7AvantEcriture = Broche7::Masse, .Temps = ClasseTemps::Rapide},
    {.Type = "24CM02",  .Taille = 262144, .OctetsAdresse = 2, .TaillePage = 256, .PageForcee = true, .Broche7AvantEcriture = Broche7::Masse, .Temps = ClasseTemps::Rapide},
}};
// clang-format on

static_assert(CatalogueMemoires[TypeMemoireParDefaut].Taille == TailleMemoireParDefaut,
              "the state's default size is that of its default type");

// The entry of the memory selected in etat.
inline const EntreeMemoire& MemoireChoisie(const EtatProgramme& etat) {
    return CatalogueMemoires[static_cast<std::size_t>(etat.TypeMemoire)];
}

// An address of this type as the chip takes it (bus/adresse_i2c.h).
constexpr AdresseI2c Adresser(const EntreeMemoire& entree, int adresse) {
    return DecouperAdresse(adresse, entree.OctetsAdresse);
}

// Write control byte for an address: 1010 A2 A1 A0 0, where the address bits
// above those of the address bytes take the place of A0, A1, A2 in turn: bits
// 8 to 10 for the one-byte types, bits 16 and 17 for the two-byte types past
// 64 KiB (zero for the others).
constexpr std::uint8_t OctetControleEcriture(const EntreeMemoire& entree, int adresse) {
    return Adresser(entree, adresse).Controle;
}

// The control byte's bits that carry address bits: 0x0E for a 2 KiB chip of
// one address byte, 0x06 for a 256 KiB one of two, 0 for the others.
constexpr std::uint8_t BitsBlocControle(const EntreeMemoire& entree) {
    return static_cast<std::uint8_t>(OctetControleEcriture(entree, entree.Taille - 1) & 0x0E);
}

// The bytes behind each control address those bits name: 256 for a type of
// one address byte, 64 KiB for one of two.
constexpr int TailleBlocControle(const EntreeMemoire& entree) {
    return 1 << (8 * entree.OctetsAdresse);
}

// Selects the memory of catalogue index `index` (ignored when out of range):
// TypeMemoire, and the buffer's working size (TailleMemoire) from its entry.
// The only place where they change after start-up.
void ChoisirTypeMemoire(EtatProgramme& etat, int index);

// Index of a type by its name ("24C16", case aside), or -1.
int IndexTypeMemoire(std::string_view type);

}  // namespace valdorne
