// SPDX-License-Identifier: GPL-3.0-or-later
#include "buffer/jeux_caracteres.h"

#include <gtest/gtest.h>

namespace valdorne {
namespace {

TEST(JeuxCaracteres, AnsiVersOemDonneLeCodeDeLaPage850) {
    struct Cas {
        std::uint8_t ansi;
        std::uint8_t oem;
    };
    const Cas cas[] = {
        {0xE9, 0x82},  // é
        {0xE8, 0x8A},  // è
        {0xE0, 0x85},  // à
        {0xE7, 0x87},  // ç
        {0xF9, 0x97},  // ù
        {0xC9, 0x90},  // É
        {0xA3, 0x9C},  // £
        {0xB0, 0xF8},  // °
        {0x83, 0x9F},  // ƒ, from the 0x80 block of Windows-1252
        {0xA0, 0xFF},  // no-break space
        {'A', 'A'},   {0x20, 0x20}, {0x7F, 0x7F},
        {0x0D, 0x0D}, {0x00, 0x00}, {0x80, '?'},  // € is not in page 850
        {0x8C, '?'},                              // Œ neither
        {0x81, '?'},                              // unassigned in Windows-1252
    };
    for (const auto& c : cas) {
        EXPECT_EQ(AnsiVersOem(c.ansi), c.oem) << "ANSI " << int{c.ansi};
    }
}

TEST(JeuxCaracteres, ToutLatin1GardeSonCaractereEnPassantEnOem) {
    // Page 850 holds every printable Latin-1 character: the conversion must
    // never fall back to '?' there, and the OEM byte must show the same glyph.
    for (int b = 0x20; b <= 0xFF; ++b) {
        if (b >= 0x7F && b < 0xA0) {
            continue;
        }
        const auto ansi = static_cast<std::uint8_t>(b);
        EXPECT_EQ(GlypheOem(AnsiVersOem(ansi)), GlypheAnsi(ansi)) << "ANSI " << b;
    }
}

TEST(JeuxCaracteres, GlyphesDesDeuxJeux) {
    EXPECT_EQ(GlypheOem(0x82), U'é');
    EXPECT_EQ(GlypheAnsi(0x82), U'\u201A');  // low single quote in Windows-1252
    EXPECT_EQ(GlypheAnsi(0xE9), U'é');
    EXPECT_EQ(GlypheAnsi(0x80), U'€');
    EXPECT_EQ(GlypheAnsi('A'), U'A');
    EXPECT_EQ(GlypheOem('A'), U'A');
    // Control codes: the code page's pictures in OEM, a hollow box in ANSI.
    EXPECT_EQ(GlypheOem(0x01), U'\u263A');
    EXPECT_EQ(GlypheOem(0x0D), U'\u266A');
    EXPECT_EQ(GlypheOem(0x1F), U'\u25BC');
    EXPECT_EQ(GlypheOem(0x7F), U'\u2302');
    EXPECT_EQ(GlypheAnsi(0x01), GlypheAnsi(0x81));
    EXPECT_NE(GlypheAnsi(0x01), char32_t{0x01});
    // Box drawing in OEM.
    EXPECT_EQ(GlypheOem(0xB0), U'\u2591');
    EXPECT_EQ(GlypheOem(0xC9), U'\u2554');
    EXPECT_EQ(GlypheOem(0xDB), U'\u2588');
    // 0x00 has no glyph in either set.
    EXPECT_EQ(GlypheAnsi(0), char32_t{0});
    EXPECT_EQ(GlypheOem(0), char32_t{0});
}

TEST(JeuxCaracteres, UnicodeVersLesDeuxJeux) {
    EXPECT_EQ(UnicodeVersAnsi(U'é'), std::uint8_t{0xE9});
    EXPECT_EQ(UnicodeVersOem(U'é'), std::uint8_t{0x82});
    EXPECT_EQ(UnicodeVersAnsi(U'€'), std::uint8_t{0x80});
    EXPECT_EQ(UnicodeVersOem(U'€'), std::nullopt);
    EXPECT_EQ(UnicodeVersAnsi(U'\r'), std::uint8_t{13});
    EXPECT_EQ(UnicodeVersAnsi(U'\x1b'), std::uint8_t{27});
    EXPECT_EQ(UnicodeVersAnsi(U'ł'), std::nullopt);
    EXPECT_EQ(UnicodeVersAnsi(U'\u2591'), std::nullopt);
    EXPECT_EQ(UnicodeVersOem(U'\u2591'), std::uint8_t{0xB0});
    // NUL is NUL, not one of the unassigned codes.
    EXPECT_EQ(UnicodeVersAnsi(0), std::uint8_t{0});
    EXPECT_EQ(UnicodeVersOem(0), std::uint8_t{0});
}

TEST(JeuxCaracteres, ChaqueCaractereImprimableRetrouveSonOctet) {
    // A duplicate in a table would send two characters to one byte.
    for (int b = 0x20; b <= 0xFF; ++b) {
        const auto octet = static_cast<std::uint8_t>(b);
        if (b != 0x7F && (b < 0x80 || b >= 0xA0 || GlypheAnsi(octet) != GlypheAnsi(0x81))) {
            EXPECT_EQ(UnicodeVersAnsi(GlypheAnsi(octet)), octet) << "ANSI " << b;
        }
        if (b != 0x7F) {
            EXPECT_EQ(UnicodeVersOem(GlypheOem(octet)), octet) << "OEM " << b;
        }
    }
}

}  // namespace
}  // namespace valdorne
