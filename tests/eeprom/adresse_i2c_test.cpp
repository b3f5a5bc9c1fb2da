// SPDX-License-Identifier: GPL-3.0-or-later
// An offset as the chip takes it, and found back from what was sent, for
// every type of the catalogue.

#include "bus/adresse_i2c.h"

#include <gtest/gtest.h>

#include <vector>

#include "eeprom/catalogue.h"

namespace valdorne {
namespace {

TEST(AdresseI2c, BlocsDansLOctetDeControleOuDeuxOctetsDAdresse) {
    struct Cas {
        int adresse;
        int octets;
        std::uint8_t controle;
        std::vector<std::uint8_t> mot;
    };
    for (const Cas& c : {
             Cas{0x000, 1, 0xA0, {0x00}},
             Cas{0x0FF, 1, 0xA0, {0xFF}},
             Cas{0x134, 1, 0xA2, {0x34}},
             Cas{0x5A3, 1, 0xAA, {0xA3}},
             Cas{0x7FF, 1, 0xAE, {0xFF}},
             Cas{0x0000, 2, 0xA0, {0x00, 0x00}},
             Cas{0x1F20, 2, 0xA0, {0x1F, 0x20}},
             Cas{0xFFFF, 2, 0xA0, {0xFF, 0xFF}},
         }) {
        const AdresseI2c a = DecouperAdresse(c.adresse, c.octets);
        EXPECT_EQ(a.Controle, c.controle) << c.adresse;
        EXPECT_EQ(std::vector<std::uint8_t>(a.Mot().begin(), a.Mot().end()), c.mot) << c.adresse;
        EXPECT_EQ(OffsetDe(a.Controle, a.Mot()), c.adresse) << c.adresse;
    }
}

// Every address of every type goes out and comes back the same; the block
// bits never reach past the type's size.
TEST(AdresseI2c, AllerRetourPourChaqueType) {
    for (const EntreeMemoire& e : CatalogueMemoires) {
        SCOPED_TRACE(std::string(e.Type));
        for (int adresse = 0; adresse < e.Taille; ++adresse) {
            const AdresseI2c a = Adresser(e, adresse);
            ASSERT_EQ(a.Nombre, e.OctetsAdresse);
            ASSERT_EQ(OffsetDe(a.Controle, a.Mot()), adresse);
            ASSERT_EQ(a.Controle & ~BitsBlocControle(e) & 0xFF, 0xA0) << adresse;
        }
    }
}

}  // namespace
}  // namespace valdorne
