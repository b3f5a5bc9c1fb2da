// SPDX-License-Identifier: GPL-3.0-or-later
// Addresses typed for the grid to go to.
#include "buffer/saisie_adresse.h"

#include <gtest/gtest.h>

namespace valdorne {
namespace {

using R = RefusAdresse;

TEST(SaisieAdresse, FormesAccepteesEtRefus) {
    struct Cas {
        const char* texte;
        int taille;
        R refus;
        int adresse;
    };
    const Cas cas[] = {
        {"$1F00", 8192, R::Aucun, 0x1F00},
        {"1F00", 8192, R::Aucun, 0x1F00},
        {"1f00", 8192, R::Aucun, 0x1F00},
        {"0x1F00", 8192, R::Aucun, 0x1F00},
        {"  $7ff ", 2048, R::Aucun, 0x7FF},
        {"0", 16, R::Aucun, 0},
        {"000000000F", 16, R::Aucun, 15},  // leading zeros
        {"FFFF", 65536, R::Aucun, 0xFFFF},
        {"$3FFFF", 262144, R::Aucun, 0x3FFFF},  // a 256 KiB chip
        {"40000", 262144, R::HorsMemoire, 0},
        {"$0800", 2048, R::HorsMemoire, 0},  // one past the last byte
        {"10", 16, R::HorsMemoire, 0},
        {"10000", 65536, R::HorsMemoire, 0},
        {"FFFFFFFFFFFFFFFFFFFF", 65536, R::HorsMemoire, 0},  // no overflow
        {"", 2048, R::Vide, 0},
        {"   ", 2048, R::Vide, 0},
        {"$", 2048, R::Vide, 0},
        {"0x", 2048, R::Vide, 0},
        {"1G", 2048, R::PasHexadecimal, 0},
        {"$-1", 2048, R::PasHexadecimal, 0},
        {"12 34", 65536, R::PasHexadecimal, 0},
        {"$$10", 2048, R::PasHexadecimal, 0},
        {"1Fh", 8192, R::PasHexadecimal, 0},
    };
    for (const Cas& c : cas) {
        const SaisieAdresse s = LireAdresse(c.texte, c.taille);
        EXPECT_EQ(s.Refus, c.refus) << '"' << c.texte << '"';
        EXPECT_EQ(s.Acceptee(), c.refus == R::Aucun) << '"' << c.texte << '"';
        if (s.Acceptee()) {
            EXPECT_EQ(s.Adresse, c.adresse) << '"' << c.texte << '"';
        }
    }
}

}  // namespace
}  // namespace valdorne
