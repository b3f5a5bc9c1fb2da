// SPDX-License-Identifier: GPL-3.0-or-later
// A memory past 64 KiB in the real main window on the simulated adapter: the
// 24CM02 chosen in the menu, read, shown with five-digit addresses, programmed
// and compared.
#include <gtest/gtest.h>
#include <QAction>
#include <QLabel>

#include <cstdio>
#include <random>

#include "buffer/disposition_grille.h"
#include "poste_fenetre.h"

namespace valdorne::test {
namespace {

using D = DispositionGrille;

struct GrandeMemoire : ::testing::Test, PosteFenetre {
    GrandeMemoire() : PosteFenetre(AdresseLPT1, "24CM02") {}
    std::string Legende() const {
        return fenetre.findChild<QLabel*>(QStringLiteral("StaticText2"))->text().toStdString();
    }
    static std::string Hexa2(std::uint8_t o) {
        char t[3];
        std::snprintf(t, sizeof t, "%02X", o);
        return t;
    }
};

TEST_F(GrandeMemoire, LitMontreProgrammeEtCompareUne24CM02) {
    std::mt19937 hasard(12);
    for (auto& o : banc.Puce().Contenu()) {
        o = static_cast<std::uint8_t>(hasard());
    }
    Action(fenetre, "Option24CM02")->trigger();
    ASSERT_EQ(etat.TailleMemoire, 262144);
    EXPECT_EQ(Grille().Modele().NombreLignes(), 16385);
    EXPECT_EQ(Legende(), "$00000");

    // Read: every byte, the last 64 KiB block too, and five digits in the grid.
    Touche(Qt::Key_L);
    EXPECT_TRUE(repondeur.boites.empty());
    ASSERT_TRUE(std::equal(etat.Buffer.begin(), etat.Buffer.end(), banc.Puce().Contenu().begin()));
    EXPECT_EQ(fenetre.TexteCellule(0, 1), "00000");
    EXPECT_EQ(fenetre.TexteCellule(0, D::LigneDe(0x2ABC0)), "2ABC0");
    EXPECT_EQ(fenetre.TexteCellule(0, 16384), "3FFF0");
    for (const int i : {0x0FFFF, 0x10000, 0x2ABCD, 0x3FFFF}) {
        EXPECT_EQ(fenetre.TexteCellule(D::ColonneHexaDe(i), D::LigneDe(i)),
                  Hexa2(banc.Puce().Contenu()[static_cast<std::size_t>(i)]))
            << i;
    }
    ASSERT_TRUE(Grille().AllerA(D::ColonneHexaDe(0x2ABCD), D::LigneDe(0x2ABCD)));
    EXPECT_EQ(Legende(), "$2ABCD");
    // The grid is as wide as ever: the fifth digit took the gap after it.
    EXPECT_EQ(Grille().verticalHeader()->width() + Grille().columnWidth(0),
              D::LargeurColonne(0) + D::LargeurColonne(1) + 2 * D::LargeurTrait);

    // Program the whole chip, by pages of 256, then compare.
    RemplirBuffer([](int i) { return (i >> 8) ^ i; });
    Oublier();
    const long long avant = banc.Puce().Stats().CyclesEcriture;
    Touche(Qt::Key_M);
    EXPECT_EQ(banc.Puce().Stats().CyclesEcriture - avant, 1024);
    EXPECT_TRUE(std::equal(etat.Buffer.begin(), etat.Buffer.end(), banc.Puce().Contenu().begin()));
    ASSERT_EQ(repondeur.boites.size(), 1u);
    EXPECT_EQ(repondeur.boites[0].texte, "La programmation s'est correctement déroulée...");
    Oublier();
    banc.Puce().Contenu()[0x3FFFE] ^= 0x01;  // one bit off in the last block
    Touche(Qt::Key_C);
    ASSERT_EQ(repondeur.boites.size(), 1u);
    EXPECT_EQ(repondeur.boites[0].texte, "1 octet(s) différent(s) sur un total de 262144 !");

    // Back to a 24C512: four digits again.
    Action(fenetre, "Option24C512")->trigger();
    EXPECT_EQ(fenetre.TexteCellule(0, 4096), "FFF0");
    EXPECT_EQ(Grille().verticalHeader()->width(), D::LargeurColonne(0) + D::LargeurTrait);
}

}  // namespace
}  // namespace valdorne::test
