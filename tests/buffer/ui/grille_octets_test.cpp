// SPDX-License-Identifier: GPL-3.0-or-later
// The grid widget on its own: the model's contract, its texts in both
// character sets, and how keys and clicks go through the selection rule.
#include "buffer/ui/grille_octets.h"

#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <vector>

#include "buffer/disposition_grille.h"

namespace valdorne {
namespace {

using D = DispositionGrille;

TEST(ModeleGrille, RespecteLeContratDesModeles) {
    BufferMemoire buffer(2048);  // outlives the model that follows it
    ModeleGrille modele;
    QAbstractItemModelTester testeur(&modele,
                                     QAbstractItemModelTester::FailureReportingMode::Fatal);
    buffer.Remplir(0, TailleBuffer, 0x5A);
    modele.Suivre(&buffer);
    modele.Montrer(2048);
    modele.ChangerNombreLignes(4097);
    modele.Montrer(65536);
    modele.ChangerNombreLignes(2);
    buffer.Ecrire(3, 0x00);
    EXPECT_EQ(modele.rowCount(), 1);
    EXPECT_EQ(modele.columnCount(), 34);
}

// A byte changed alone is drawn again at once; a wider change waits for the
// refresh, which shows the first bytes of the working size only.
TEST(ModeleGrille, SuitLeBuffer) {
    ModeleGrille modele;
    BufferMemoire buffer(2048);
    modele.Suivre(&buffer);
    modele.Montrer(16);
    QSignalSpy redessins(&modele, &QAbstractItemModel::dataChanged);
    buffer.Ecrire(5, 0x42);
    ASSERT_EQ(redessins.size(), 2);  // its hexadecimal and character cells
    EXPECT_EQ(modele.TexteCellule(D::ColonneHexaDe(5), 1), "42");
    buffer.Ecrire(16, 0x43);  // not shown
    buffer.Remplir(0, 16, 0x00);
    EXPECT_EQ(redessins.size(), 2);
    EXPECT_EQ(modele.TexteCellule(D::ColonneHexaDe(16), 2), "");
    modele.Montrer(2048);
    EXPECT_EQ(modele.TexteCellule(D::ColonneHexaDe(16), 2), "43");
    modele.Suivre(nullptr);
    buffer.Ecrire(5, 0x44);
    EXPECT_EQ(redessins.size(), 3);  // the refresh only
    EXPECT_EQ(modele.TexteCellule(D::ColonneHexaDe(5), 1), "");
}

TEST(ModeleGrille, TextesEtGlyphesSelonLeJeu) {
    BufferMemoire buffer(2048);
    ModeleGrille modele;
    const std::uint8_t debut[] = {0x82, 0x41, 0x01, 0x20, 0x00, 0xB0, 0x7F};
    buffer.Ecrire(0, debut);
    modele.Suivre(&buffer);
    EXPECT_EQ(modele.NombreLignes(), 129);
    EXPECT_EQ(modele.TexteCellule(2, 1), "");  // nothing shown yet
    modele.Montrer(2048);

    auto glyphe = [&](int colonne) {
        return modele.data(modele.IndexCellule(colonne, 1), Qt::DisplayRole).toString();
    };
    EXPECT_EQ(glyphe(2), "82");
    EXPECT_EQ(glyphe(19), QString::fromUtf8("\u201A"));
    EXPECT_EQ(glyphe(20), "A");
    EXPECT_EQ(glyphe(21), QString::fromUtf8("\u25AF"));  // a control code: the missing-glyph box
    EXPECT_EQ(glyphe(22), " ");
    EXPECT_EQ(glyphe(23), "");
    EXPECT_EQ(glyphe(24), QString::fromUtf8("\u00B0"));

    modele.ChangerJeu(JeuCarac::Oem);
    EXPECT_EQ(glyphe(2), "82");
    EXPECT_EQ(glyphe(19), QString::fromUtf8("\u00E9"));
    EXPECT_EQ(glyphe(20), "A");
    EXPECT_EQ(glyphe(21), QString::fromUtf8("\u263A"));
    EXPECT_EQ(glyphe(22), " ");
    EXPECT_EQ(glyphe(23), "");
    EXPECT_EQ(glyphe(24), QString::fromUtf8("\u2591"));
    EXPECT_EQ(glyphe(25), QString::fromUtf8("\u2302"));
    // The cell texts are the bytes, whatever the set.
    EXPECT_EQ(modele.TexteCellule(19, 1), "\x82");

    EXPECT_EQ(modele.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "");
    EXPECT_EQ(modele.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "0");
    EXPECT_EQ(modele.headerData(127, Qt::Vertical, Qt::DisplayRole).toString(), "07F0");
}

// A grid with only the column rule behind it, shown and focused.
struct GrilleSeule : ::testing::Test {
    GrilleSeule() {
        octets.Remplir(0, 2048, 0x11);
        grille.Modele().Suivre(&octets);
        grille.Modele().Montrer(2048);
        grille.resize(601, 310);
        grille.SurSelection = [this](int colonne, int ligne) {
            demandes.push_back({colonne, ligne});
            return D::Selectionnable(colonne);
        };
        grille.show();
        grille.activateWindow();
        (void)QTest::qWaitForWindowActive(&grille);
        grille.setFocus();
        EXPECT_TRUE(grille.AllerA(2, 1));
        demandes.clear();
    }
    QPoint Centre(int colonne, int ligne) {
        return grille.visualRect(grille.Modele().IndexCellule(colonne, ligne)).center();
    }
    std::pair<int, int> Courante() const { return {grille.Colonne(), grille.Ligne()}; }

    BufferMemoire octets{2048};
    GrilleOctets grille;
    std::vector<std::pair<int, int>> demandes;
};

TEST_F(GrilleSeule, LesFlechesButentSurLesColonnesInterdites) {
    struct Cas {
        int colonne, ligne;
        Qt::Key touche;
        Qt::KeyboardModifiers mod;
        int colonneApres, ligneApres;
    };
    const Cas cas[] = {
        {2, 1, Qt::Key_Left, Qt::NoModifier, 2, 1},  // column 1 refused
        {2, 1, Qt::Key_Right, Qt::NoModifier, 3, 1},
        {17, 5, Qt::Key_Right, Qt::NoModifier, 17, 5},  // column 18 refused
        {19, 5, Qt::Key_Left, Qt::NoModifier, 19, 5},
        {20, 5, Qt::Key_Left, Qt::NoModifier, 19, 5},
        {5, 5, Qt::Key_Home, Qt::NoModifier, 2, 5},   // the row's first byte, as End its last
        {25, 7, Qt::Key_Home, Qt::NoModifier, 2, 7},  // from the character side too
        {5, 5, Qt::Key_End, Qt::NoModifier, 34, 5},
        {5, 5, Qt::Key_Down, Qt::NoModifier, 5, 6},
        {5, 1, Qt::Key_Up, Qt::NoModifier, 5, 1},
        {5, 5, Qt::Key_End, Qt::ControlModifier, 34, 128},
        {5, 5, Qt::Key_Home, Qt::ControlModifier, 2, 1},  // the buffer's first byte
        {30, 128, Qt::Key_Home, Qt::ControlModifier, 2, 1},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(grille.AllerA(c.colonne, c.ligne));
        QTest::keyClick(&grille, c.touche, c.mod);
        EXPECT_EQ(Courante(), std::make_pair(c.colonneApres, c.ligneApres))
            << "from " << c.colonne << "," << c.ligne << " key " << c.touche;
    }
}

TEST_F(GrilleSeule, LeClicPasseParLaRegle) {
    QTest::mouseClick(grille.viewport(), Qt::LeftButton, {}, Centre(25, 3));
    EXPECT_EQ(Courante(), std::make_pair(25, 3));
    // One click makes one request; a second one would mean the rule is consulted twice for the
    // same move.
    ASSERT_EQ(demandes.size(), 1u);
    EXPECT_EQ(demandes[0], std::make_pair(25, 3));
    for (int interdite : {1, 18}) {
        QTest::mouseClick(grille.viewport(), Qt::LeftButton, {}, Centre(interdite, 4));
        EXPECT_EQ(Courante(), std::make_pair(25, 3)) << interdite;
    }
    // The address column and the header row are fixed cells: nothing happens.
    QTest::mouseClick(grille.verticalHeader()->viewport(), Qt::LeftButton, {}, QPoint(10, 30));
    QTest::mouseClick(grille.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(100, 5));
    EXPECT_EQ(Courante(), std::make_pair(25, 3));
    // A typed letter does not jump to a matching cell.
    QTest::keyClick(&grille, Qt::Key_1);
    EXPECT_EQ(Courante(), std::make_pair(25, 3));
}

TEST_F(GrilleSeule, DoubleClicChoisitPuisSignale) {
    int doubles = 0;
    QObject::connect(&grille, &GrilleOctets::DoubleClic, [&] {
        // Checked inside the handler, because after the double click the test could no longer tell
        // whether the move came before or after the signal.
        EXPECT_EQ(Courante(), std::make_pair(9, 2));  // already moved
        ++doubles;
    });
    QTest::mouseDClick(grille.viewport(), Qt::LeftButton, {}, Centre(9, 2));
    EXPECT_EQ(doubles, 1);
}

TEST_F(GrilleSeule, RetrecirAmeneLaCelluleDansLaDerniereLigne) {
    ASSERT_TRUE(grille.AllerA(20, 100));
    // Going to (20, 100) made a request of its own, which must not be counted with the one caused
    // by shrinking.
    demandes.clear();
    grille.ChangerNombreLignes(2);
    // Two lines are the header and row 1, so row 1 is the last that remains; the column is kept.
    // Growing again does not bring the cell back to row 100.
    EXPECT_EQ(Courante(), std::make_pair(20, 1));
    ASSERT_EQ(demandes.size(), 1u);  // the move went through the rule
    EXPECT_EQ(demandes[0], std::make_pair(20, 1));
    grille.ChangerNombreLignes(4097);
    EXPECT_EQ(Courante(), std::make_pair(20, 1));
    EXPECT_EQ(grille.Modele().rowCount(), 4096);
}

}  // namespace
}  // namespace valdorne
