// SPDX-License-Identifier: GPL-3.0-or-later
// A memory past 64 KiB in the real main window on the simulated adapter: the
// 24CM02 chosen in the menu, read, shown with five-digit addresses, programmed
// and compared.
#include <gtest/gtest.h>
#include <QAction>
#include <QFontMetrics>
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
    ASSERT_EQ(etat.TailleMemoire(), 262144);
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

// The address and the value under the grid, each centred in its label, keep
// the four-digit design's gap between them and stay inside their sunken panel, with four
// digits and with five, at the design size and maximised.
TEST_F(GrandeMemoire, LAdresseEtLaValeurSousLaGrilleNeSeTouchentPas) {
    const auto Texte = [this](const char* nom) {
        const auto* l = fenetre.findChild<QLabel*>(QString::fromLatin1(nom));
        const int largeur = QFontMetrics(l->font()).horizontalAdvance(l->text());
        const QRect g = l->geometry();
        return std::pair{g.left() + (g.width() - largeur) / 2,
                         g.left() + (g.width() + largeur) / 2};
    };
    for (const bool agrandie : {false, true}) {
        for (const char* type : {"Option24C512", "Option24CM02"}) {
            SCOPED_TRACE(std::string(type) + (agrandie ? ", maximised" : ""));
            if (agrandie) {
                fenetre.showMaximized();
            } else {
                fenetre.showNormal();
            }
            QApplication::processEvents();
            Action(fenetre, type)->trigger();
            ASSERT_TRUE(Grille().AllerA(D::ColonneHexaDe(etat.TailleMemoire() - 1),
                                        D::LigneDe(etat.TailleMemoire() - 1)));
            etat.Buffer[static_cast<std::size_t>(etat.TailleMemoire() - 1)] = 0x88;  // "$88 = 136"
            fenetre.MontrerOctetSelectionne();
            const auto [adresseGauche, adresseDroite] = Texte("StaticText2");
            const auto [valeurGauche, valeurDroite] = Texte("StaticText1");
            const QRect cadre = fenetre.findChild<QWidget*>(QStringLiteral("Bevel6"))->geometry();
            EXPECT_GE(valeurGauche - adresseDroite, 6) << Legende() << " ends at " << adresseDroite
                                                       << ", the value starts at " << valeurGauche;
            EXPECT_GT(adresseGauche, cadre.left() + 1);
            EXPECT_LT(valeurDroite, cadre.right() - 1);
            const QRect statut =
                fenetre.findChild<QWidget*>(QStringLiteral("StaticTextInfo"))->geometry();
            EXPECT_LT(statut.right(), cadre.left()) << "the status line beside the panel";
        }
    }
    fenetre.showNormal();
}

}  // namespace
}  // namespace valdorne::test
