// The tables that describe the memories, walked against one another: the
// program's catalogue, the simulated chip's datasheet table (kept apart on
// purpose: it plays the real chip) and the window's command table.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/table_commandes.h"
#include "bus/eeprom_simulee.h"
#include "eeprom/catalogue.h"

namespace valdorne {
namespace {

TEST(VerificationTables, CatalogueFicheTechniqueEtMenus) {
    std::set<std::string> types, modeles;
    for (int i = 0; i < NombreTypesMemoire; ++i) {
        const EntreeMemoire& e = CatalogueMemoires[static_cast<std::size_t>(i)];
        SCOPED_TRACE(std::string(e.Type));
        EXPECT_TRUE(types.insert(std::string(e.Type)).second) << "listed twice";
        EXPECT_EQ(IndexTypeMemoire(e.Type), i);

        // Geometry: whole grid rows and whole pages.
        EXPECT_GE(e.Taille, 16);
        EXPECT_LE(e.Taille, TailleBuffer);
        EXPECT_EQ(e.Taille % 16, 0);
        ASSERT_GT(e.TaillePage, 0);
        EXPECT_EQ(e.Taille % e.TaillePage, 0);

        // The block bits fit the size: one address byte reaches 256 bytes, the
        // control byte's three bits A0-A2 the rest; two bytes reach 64 KiB.
        if (e.OctetsAdresse == 1) {
            EXPECT_LE(e.Taille, 256 * 8);
            for (int a = 0; a < e.Taille; a += 256) {
                EXPECT_EQ(OctetControleEcriture(e, a), 0xA0 | ((a >> 8) << 1)) << a;
            }
        } else {
            EXPECT_EQ(e.OctetsAdresse, 2);
            EXPECT_GT(e.Taille, 2048) << "a two-byte type that one byte would address";
            EXPECT_EQ(OctetControleEcriture(e, e.Taille - 1), 0xA0);
        }

        // What the program believes of the chip, against the chip's datasheet.
        const ModeleEeprom* m = TrouverModeleEeprom(e.Type);
        ASSERT_NE(m, nullptr) << "no simulated chip of this type";
        EXPECT_EQ(m->Taille, e.Taille);
        EXPECT_EQ(m->OctetsAdresse, e.OctetsAdresse);
        // The program's pages lie inside the chip's, which roll over.
        EXPECT_LE(e.TaillePage, m->PageDatasheet);
        EXPECT_EQ(m->PageDatasheet % e.TaillePage, 0);
        // Pin 7 is set before each write to the level that lets the chip write.
        EXPECT_EQ(e.Broche7AvantEcriture == Broche7::Masse, m->EcritSiBroche7Basse);

        // Exactly one menu item chooses it, named after it.
        int lignes = 0;
        for (const Commande& c : TableCommandes()) {
            if (const auto* t = std::get_if<IndexType>(&c.Argument); t && t->Valeur == i) {
                ++lignes;
                EXPECT_EQ(c.NomObjet, "Option" + std::string(e.Type));
            }
        }
        EXPECT_EQ(lignes, 1);
    }
    for (const ModeleEeprom& m : ModelesEeprom()) {
        SCOPED_TRACE(std::string(m.Type));
        EXPECT_TRUE(modeles.insert(std::string(m.Type)).second) << "listed twice";
        EXPECT_EQ(m.Taille % 16, 0);
        EXPECT_EQ(m.Taille % m.PageDatasheet, 0);
    }
    EXPECT_EQ(types, modeles) << "both tables list the same types";
    EXPECT_EQ(types.size(), 12u);
}

}  // namespace
}  // namespace valdorne
