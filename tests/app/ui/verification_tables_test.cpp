// SPDX-License-Identifier: GPL-3.0-or-later
// The tables that describe the memories, walked against one another: the
// program's catalogue, the simulated chip's datasheet table (kept apart on
// purpose: it plays the real chip) and the window's command table.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/table_commandes.h"
#include "bus/temps_bus.h"
#include "eeprom/catalogue.h"
#include "simulation/eeprom_simulee.h"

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
        // control byte's three bits A0-A2 the rest; two bytes reach 64 KiB,
        // and past it A0 and A1 carry address bits 16 and 17.
        if (e.OctetsAdresse == 1) {
            EXPECT_LE(e.Taille, 256 * 8);
            for (int a = 0; a < e.Taille; a += 256) {
                EXPECT_EQ(OctetControleEcriture(e, a), 0xA0 | ((a >> 8) << 1)) << a;
            }
        } else {
            EXPECT_EQ(e.OctetsAdresse, 2);
            EXPECT_GT(e.Taille, 2048) << "a two-byte type that one byte would address";
            EXPECT_LE(e.Taille, 65536 * 4) << "A2 stays an address pin";
            for (int a = 0; a < e.Taille; a += 0x8000) {
                EXPECT_EQ(OctetControleEcriture(e, a), 0xA0 | ((a >> 16) << 1)) << a;
            }
            EXPECT_EQ(OctetControleEcriture(e, std::min(e.Taille, 65536) - 1), 0xA0);
        }
        // The types up to 64 KiB first, in the order the settings file counts them.
        EXPECT_EQ(i < NombreTypesJusqua64Ko, e.Taille <= 65536);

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
        // The bus is timed for a class at least as slow as the chip's, in
        // every limit: a faster one would break the chip's datasheet.
        const MinimumsBus& lien = Minimums(e.Temps);
        const MinimumsBus& puce = Minimums(m->Temps);
        EXPECT_GE(lien.Bas, puce.Bas);
        EXPECT_GE(lien.Haut, puce.Haut);
        EXPECT_GE(lien.PreparationStart, puce.PreparationStart);
        EXPECT_GE(lien.MaintienStart, puce.MaintienStart);
        EXPECT_GE(lien.PreparationStop, puce.PreparationStop);
        EXPECT_GE(lien.BusLibre, puce.BusLibre);
        EXPECT_GE(lien.PreparationDonnee, puce.PreparationDonnee);
        EXPECT_GE(lien.SortieValide, puce.SortieValide);
        EXPECT_GE(lien.Periode, puce.Periode);
        // A fast-mode type is driven at 1 us per access as it always was.
        if (e.Temps == ClasseTemps::Rapide) {
            EXPECT_FALSE(DemandeEtirement(PhasesNecessaires(lien, 1000)));
        }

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
    EXPECT_EQ(types.size(), 14u);
}

TEST(VerificationTables, ClassesDeTemps) {
    const MinimumsBus& standard = Minimums(ClasseTemps::Standard);
    const MinimumsBus& rapide = Minimums(ClasseTemps::Rapide);
    EXPECT_EQ(standard.Classe, ClasseTemps::Standard) << "each row sits at its class";
    EXPECT_EQ(rapide.Classe, ClasseTemps::Rapide) << "each row sits at its class";
    for (const MinimumsBus* c : {&standard, &rapide}) {
        SCOPED_TRACE(static_cast<int>(c->Classe));
        for (long long t :
             {c->Bas, c->Haut, c->PreparationStart, c->MaintienStart, c->PreparationStop,
              c->BusLibre, c->PreparationDonnee, c->SortieValide, c->Periode}) {
            EXPECT_GT(t, 0);
        }
        // A chip's bit, out tAA after SCL falls and set up tSU:DAT before it
        // rises, fits in the shortest low phase the class allows.
        EXPECT_LE(c->SortieValide + c->PreparationDonnee, c->Bas);
        // A whole clock holds its low and high phases.
        EXPECT_GE(c->Periode, c->Bas + c->Haut);
    }
    // The standard class is the slower in every limit.
    EXPECT_GT(standard.Bas, rapide.Bas);
    EXPECT_GT(standard.Haut, rapide.Haut);
    EXPECT_GT(standard.PreparationStart, rapide.PreparationStart);
    EXPECT_GT(standard.MaintienStart, rapide.MaintienStart);
    EXPECT_GT(standard.PreparationStop, rapide.PreparationStop);
    EXPECT_GT(standard.BusLibre, rapide.BusLibre);
    EXPECT_GT(standard.PreparationDonnee, rapide.PreparationDonnee);
    EXPECT_GT(standard.SortieValide, rapide.SortieValide);
    EXPECT_GT(standard.Periode, rapide.Periode);
}

}  // namespace
}  // namespace valdorne
