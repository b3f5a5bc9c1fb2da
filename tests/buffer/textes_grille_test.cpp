/*
 * Checks the conversions between bytes, addresses and grid cells that the hex and character
 * columns rely on, including the cells that stand for no byte.
 */
#include "buffer/textes_grille.h"

#include <gtest/gtest.h>

namespace valdorne {
namespace {

TEST(TextesGrille, TextesDUnOctet) {
    EXPECT_EQ(TexteHexa(0x0A), "0A");
    EXPECT_EQ(TexteHexa(0xFF), "FF");
    EXPECT_EQ(TexteCaractere(0x00), std::nullopt);
    EXPECT_EQ(TexteCaractere(0x20), std::uint8_t{0x20});
    EXPECT_EQ(TexteCaractere(0x01), std::uint8_t{0x01});  // control codes as they are
    EXPECT_EQ(TexteAdresse(0xFFF0), "FFF0");
    EXPECT_EQ(TexteAdresse(0x0010), "0010");
    EXPECT_EQ(LegendeAdresse(0x07FF), "$07FF");
    EXPECT_EQ(LegendeValeur("0A"), "$0A = 10");
    EXPECT_EQ(LegendeValeur("FF"), "$FF = 255");
    EXPECT_EQ(LegendeValeur("00"), "$00 = 0");
    EXPECT_EQ(ValeurHexa("be"), 0xBE);
    EXPECT_EQ(ValeurHexa("5"), 0x05);
}

TEST(TextesGrille, CellulesEtIndex) {
    EXPECT_EQ(CelluleHexa(0x631), (Cellule{3, 100}));
    EXPECT_EQ(CelluleCaractere(0x631), (Cellule{20, 100}));
    EXPECT_EQ(CelluleCaractere(0xFFFF), (Cellule{34, 4096}));
    EXPECT_EQ(IndexDeCellule(20, 100, 2048), 0x631);
    EXPECT_EQ(IndexDeCellule(3, 100, 2048), 0x631);
    EXPECT_EQ(IndexDeCellule(34, 4096, 65536), 0xFFFF);
    // Row 2, column 2 is index 16, the first one past a 16-byte memory.
    EXPECT_EQ(IndexDeCellule(2, 2, 16), std::nullopt);  // beyond the working range
    for (int colonne : {0, 1, 18, 35}) {
        EXPECT_EQ(IndexDeCellule(colonne, 1, 2048), std::nullopt) << "column " << colonne;
    }
    EXPECT_EQ(IndexDeCellule(5, 0, 2048), std::nullopt);
}

}  // namespace
}  // namespace valdorne
