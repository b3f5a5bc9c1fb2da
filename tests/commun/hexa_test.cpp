// SPDX-License-Identifier: GPL-3.0-or-later
// Hexadecimal as both programs show it.

#include "commun/hexa.h"

#include <gtest/gtest.h>

namespace valdorne {
namespace {

TEST(Hexa, MajusculesChiffresFixesEtPrefixeDuCote) {
    struct Cas {
        unsigned valeur;
        int chiffres;
        PrefixeHexa prefixe;
        const char* attendu;
    };
    for (const Cas& c : {
             Cas{0x378, 3, PrefixeHexa::Dollar, "$378"},
             Cas{0x0A1F, 4, PrefixeHexa::Dollar, "$0A1F"},
             Cas{0x50, 2, PrefixeHexa::Ox, "0x50"},
             Cas{0, 4, PrefixeHexa::Ox, "0x0000"},
             Cas{0xFFFF, 4, PrefixeHexa::Aucun, "FFFF"},
             Cas{0x12345, 4, PrefixeHexa::Ox, "0x12345"},  // never cut
             Cas{0xab, 0, PrefixeHexa::Aucun, "AB"},
             Cas{0, 0, PrefixeHexa::Aucun, ""},
         }) {
        EXPECT_EQ(Hexa(c.valeur, c.chiffres, c.prefixe), c.attendu) << c.attendu;
    }
    EXPECT_EQ(Hexa0x(0x7FF, 4), "0x07FF");
    EXPECT_EQ(HexaDollar(0x3BC, 3), "$3BC");
}

}  // namespace
}  // namespace valdorne
