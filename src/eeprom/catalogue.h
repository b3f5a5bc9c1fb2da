#pragma once
// The twelve supported memories, as the program drives them. Behaviour is chosen
// by the values of an entry, never by testing a type name.

#include <array>
#include <cstdint>
#include <string_view>

#include "commun/etat_programme.h"

namespace valdorne {

enum class Broche7 { Haute, Masse };  // level of pin 7 set before every write

struct EntreeMemoire {
    std::string_view Type;         // "24C16"
    std::string_view TexteListe;   // combo box item
    std::string_view NomMenu;      // objectName of the menu item
    std::string_view LibelleMenu;  // menu caption, '&' marks the accelerator
    int Taille;                    // bytes
    int OctetsAdresse;             // 1 or 2
    int BitsBloc;                  // address bits 8.. carried in the control byte
    int TaillePage;                // page size for whole-memory page programming
    bool PageForcee;               // whole-memory programming always by pages
    Broche7 Broche7AvantEcriture;
};

inline constexpr int NombreTypesMemoire = 12;

// clang-format off
inline constexpr std::array<EntreeMemoire, NombreTypesMemoire> CatalogueMemoires{{
    {"PCF8582", "PCF8582 (256 o)", "OptionPCF8582", "PCF8&582 - (256 octets)",    256, 1, 0,   4, false, Broche7::Haute},
    {"24C00",   "24C00 (16 o)",    "Option24C00",   "24C0&0 - (16 octets)",        16, 1, 0,   1, false, Broche7::Masse},
    {"24C01",   "24C01 (128 o)",   "Option24C01",   "24C0&1 - (128 octets)",      128, 1, 0,   4, false, Broche7::Masse},
    {"24C02",   "24C02 (256 o)",   "Option24C02",   "24C0&2 - (256 octets)",      256, 1, 0,   4, false, Broche7::Masse},
    {"24C04",   "24C04 (512 o)",   "Option24C04",   "24C0&4 - (512 octets)",      512, 1, 1,  16, false, Broche7::Masse},
    {"24C08",   "24C08 (1 ko)",    "Option24C08",   "24C0&8 - (1024 octets)",    1024, 1, 2,  16, false, Broche7::Masse},
    {"24C16",   "24C16 (2 ko)",    "Option24C16",   "24C1&6 - (2048 octets)",    2048, 1, 3,  16, false, Broche7::Masse},
    {"24C32",   "24C32 (4 ko)",    "Option24C32",   "24C&32 - (4096 octets)",    4096, 2, 0,  32, false, Broche7::Masse},
    {"24C64",   "24C64 (8 ko)",    "Option24C64",   "24C64 - (81&92 octets)",    8192, 2, 0,  32, false, Broche7::Masse},
    {"24C128",  "24C128 (16 ko)",  "Option24C128",  "24&C128 - (16384 octets)", 16384, 2, 0,  64, true,  Broche7::Masse},
    {"24C256",  "24C256 (32 ko)",  "Option24C256",  "24C256 - (32&768 octets)", 32768, 2, 0,  64, true,  Broche7::Masse},
    {"24C512",  "24C512 (64 ko)",  "Option24C512",  "24C512 - (65536 oc&tets)", 65536, 2, 0, 128, true,  Broche7::Masse},
}};
// clang-format on

static_assert(CatalogueMemoires[TypeMemoireParDefaut].Taille == TailleMemoireParDefaut,
              "the state's default size is that of its default type");

// The entry of the memory selected in etat.
inline const EntreeMemoire& MemoireChoisie(const EtatProgramme& etat) {
    return CatalogueMemoires[static_cast<std::size_t>(etat.TypeMemoire)];
}

// Write control byte for an address: 1010 A2 A1 A0 0, where the one-address-byte
// types carry address bits 8 to 10 in A0 to A2 (zero for the small ones).
constexpr std::uint8_t OctetControleEcriture(const EntreeMemoire& entree, int adresse) {
    if (entree.OctetsAdresse == 2) {
        return 0xA0;
    }
    return static_cast<std::uint8_t>(0xA0 | ((adresse >> 7) & 0x0E));
}

// Index of a type by its name ("24C16", case-insensitive), or -1.
int IndexTypeMemoire(std::string_view type);

}  // namespace valdorne
