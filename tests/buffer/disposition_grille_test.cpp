// SPDX-License-Identifier: GPL-3.0-or-later
#include "buffer/disposition_grille.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace valdorne {
namespace {

using D = DispositionGrille;

// Assuming columns 0 to 34, the cell widths add up to 36 + 2 * 12 + 16 * 20 + 16 * 10 = 540. The
// bound below is 601 - 4 - 16 = 581, so the grid lines may add 40 at most. Widening a column can
// break that bound even when the other checks are adjusted to match.
TEST(DispositionGrille, LargeursEtColonnesSelectionnables) {
    int total = 0;
    for (int c = 0; c < D::NombreColonnes; ++c) {
        const int attendue = c == 0 ? 36 : (c == 1 || c == 18) ? 12 : c >= 19 ? 10 : 20;
        EXPECT_EQ(D::LargeurColonne(c), attendue) << c;
        EXPECT_EQ(D::Selectionnable(c), (c >= 2 && c <= 17) || (c >= 19 && c <= 34)) << c;
        total += D::LargeurColonne(c) + D::LargeurTrait;
    }
    EXPECT_LT(total, 601 - 4 - 16);  // fits beside a vertical scroll bar
}

// Row 0 holds the headings, so byte i is on row i / 16 + 1. Its hexadecimal cell is in column 2 +
// i % 16 and its character cell 17 columns further right. The loop proves that both cells lead
// back to the same index.
TEST(DispositionGrille, IndexEtCellulesSeCorrespondentPourToutLeBuffer) {
    for (int i = 0; i < 65536; ++i) {
        const int ligne = D::LigneDe(i);
        ASSERT_EQ(D::Index(D::ColonneHexaDe(i), ligne), i);
        ASSERT_EQ(D::Index(D::ColonneCaracDe(i), ligne), i);
        ASSERT_EQ(D::ColonneCaracDe(i) - D::ColonneHexaDe(i), 17);
    }
    // 0x631 is 1585 = 99 * 16 + 1, hence row 100, hexadecimal column 2 + 1 = 3 and character
    // column 20.
    EXPECT_EQ(D::LigneDe(0x631), 100);
    EXPECT_EQ(D::ColonneHexaDe(0x631), 3);
    EXPECT_EQ(D::Index(20, 100), 0x631);
}

// The row count includes the heading row: 2048 / 16 + 1 = 129. The progress step matches size / 64
// with a floor of 1, so 48 bytes still give 1 and not 0, which would never advance.
TEST(DispositionGrille, LignesEtPasDeProgression) {
    EXPECT_EQ(D::NombreLignes(16), 2);
    EXPECT_EQ(D::NombreLignes(2048), 129);
    EXPECT_EQ(D::NombreLignes(65536), 4097);
    EXPECT_EQ(D::PasProgression(16), 1);
    EXPECT_EQ(D::PasProgression(48), 1);
    EXPECT_EQ(D::PasProgression(64), 1);
    EXPECT_EQ(D::PasProgression(128), 2);
    EXPECT_EQ(D::PasProgression(2048), 32);
    EXPECT_EQ(D::PasProgression(65536), 1024);
}

TEST(DispositionGrille, TextesDesCellules) {
    EXPECT_EQ(D::TexteEntete(0), "Adr:");
    EXPECT_EQ(D::TexteEntete(1), "");
    EXPECT_EQ(D::TexteEntete(2), "0");
    EXPECT_EQ(D::TexteEntete(17), "F");
    EXPECT_EQ(D::TexteEntete(18), "");
    EXPECT_EQ(D::TexteEntete(19), "0");
    EXPECT_EQ(D::TexteEntete(34), "F");
    EXPECT_EQ(D::TexteAdresse(1), "0000");
    EXPECT_EQ(D::TexteAdresse(2), "0010");
    EXPECT_EQ(D::TexteAdresse(4096), "FFF0");

    // Row 1 shows bytes 0 to 15 and row 2 starts at byte 16, so octets[17] is read through column
    // 3 of row 2.
    std::array<std::uint8_t, 32> octets{};
    octets[0] = 0x00;
    octets[1] = 0x0A;
    octets[2] = 0x20;
    octets[3] = 0x41;
    octets[4] = 0x01;
    octets[5] = 0xE9;
    octets[17] = 0xFF;
    EXPECT_EQ(D::TexteCellule(octets.data(), 32, 2, 1), "00");
    EXPECT_EQ(D::TexteCellule(octets.data(), 32, 19, 1), "");  // 0x00: empty text
    EXPECT_EQ(D::TexteCellule(octets.data(), 32, 3, 1), "0A");
    EXPECT_EQ(D::TexteCellule(octets.data(), 32, 21, 1), " ");
    EXPECT_EQ(D::TexteCellule(octets.data(), 32, 22, 1), "A");
    EXPECT_EQ(D::TexteCellule(octets.data(), 32, 23, 1), "\x01");  // no substitution
    EXPECT_EQ(D::TexteCellule(octets.data(), 32, 24, 1), "\xE9");
    EXPECT_EQ(D::TexteCellule(octets.data(), 32, 3, 2), "FF");
    EXPECT_EQ(D::TexteCellule(octets.data(), 32, 0, 2), "0010");
    EXPECT_EQ(D::TexteCellule(octets.data(), 32, 1, 2), "");
    EXPECT_EQ(D::TexteCellule(octets.data(), 32, 18, 2), "");
    EXPECT_EQ(D::TexteCellule(octets.data(), 32, 2, 0), "0");
    // Bytes that no refresh wrote yet read empty.
    EXPECT_EQ(D::TexteCellule(octets.data(), 16, 3, 2), "");
    // With a count of 0, index 0 is already out of range, so the null pointer must not be read.
    EXPECT_EQ(D::TexteCellule(nullptr, 0, 2, 1), "");
}

TEST(DispositionGrille, Legendes) {
    EXPECT_EQ(D::LegendeAdresse(0), "$0000");
    EXPECT_EQ(D::LegendeAdresse(0x7FF), "$07FF");
    EXPECT_EQ(D::LegendeAdresse(0xFFFF), "$FFFF");
    EXPECT_EQ(D::LegendeValeur("FF"), "$FF = 255");
    EXPECT_EQ(D::LegendeValeur("0A"), "$0A = 10");
    EXPECT_EQ(D::LegendeValeur("00"), "$00 = 0");
    EXPECT_EQ(D::LegendeValeur("7"), "$7 = 7");
    // 0x123 is 291, and 291 & 0xFF is 35. The text after the dollar sign stays as it was given.
    EXPECT_EQ(D::LegendeValeur("123"), "$123 = 35");  // masked to 8 bits
}

// Either letter case is accepted, an empty text gives 0, reading stops at the first character that
// is not a hexadecimal digit ("1g" gives 1), and only the low 8 bits are kept ("123" gives 0x23).
TEST(DispositionGrille, ValeurDesChiffresHexa) {
    const std::pair<const char*, int> cas[] = {
        {"12", 0x12}, {"be", 0xBE},  {"Be", 0xBE}, {"5", 0x05},
        {"", 0x00},   {"123", 0x23}, {"1g", 0x01}, {"FF", 0xFF},
    };
    for (auto [texte, valeur] : cas) {
        EXPECT_EQ(D::ValeurHexa(texte), valeur) << '"' << texte << '"';
    }
}

}  // namespace
}  // namespace valdorne
