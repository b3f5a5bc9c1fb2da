// SPDX-License-Identifier: GPL-3.0-or-later
#include "buffer/jeux_caracteres.h"

#include <array>

namespace valdorne {

namespace {

constexpr char32_t Boite = U'\u25AF';  // what a font shows for a code it has no glyph for

// Windows-1252, 0x80 to 0x9F (0xA0 to 0xFF are Latin-1). 0 = unassigned.
constexpr std::array<char32_t, 32> Ansi80{
    U'\u20AC', 0,         U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', 0,         U'\u017D', 0,
    0,         U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', 0,         U'\u017E', U'\u0178'};

// Code page 850 as the screen shows it: control codes 0x01 to 0x1F with their
// glyphs, 0x7F as the house, 0x80 to 0xFF.
constexpr std::array<char32_t, 32> OemControle{
    0,         U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC'};

constexpr std::array<char32_t, 128> Oem80{
    // 0x80
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    // 0x90
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00F8', U'\u00A3', U'\u00D8', U'\u00D7', U'\u0192',
    // 0xA0
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u00AE', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    // 0xB0
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u00C1', U'\u00C2', U'\u00C0',
    U'\u00A9', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u00A2', U'\u00A5', U'\u2510',
    // 0xC0
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u00E3', U'\u00C3',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u00A4',
    // 0xD0
    U'\u00F0', U'\u00D0', U'\u00CA', U'\u00CB', U'\u00C8', U'\u0131', U'\u00CD', U'\u00CE',
    U'\u00CF', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u00A6', U'\u00CC', U'\u2580',
    // 0xE0
    U'\u00D3', U'\u00DF', U'\u00D4', U'\u00D2', U'\u00F5', U'\u00D5', U'\u00B5', U'\u00FE',
    U'\u00DE', U'\u00DA', U'\u00DB', U'\u00D9', U'\u00FD', U'\u00DD', U'\u00AF', U'\u00B4',
    // 0xF0
    U'\u00AD', U'\u00B1', U'\u2017', U'\u00BE', U'\u00B6', U'\u00A7', U'\u00F7', U'\u00B8',
    U'\u00B0', U'\u00A8', U'\u00B7', U'\u00B9', U'\u00B3', U'\u00B2', U'\u25A0', U'\u00A0'};

// The character a byte stands for (not its screen glyph): what typing produces.
char32_t CaractereAnsi(std::uint8_t b) {
    if (b < 0x80) {
        return b;
    }
    if (b < 0xA0) {
        return Ansi80[b - 0x80u];
    }
    return b;
}

char32_t CaractereOem(std::uint8_t b) {
    return b < 0x80 ? char32_t{b} : Oem80[b - 0x80u];
}

// The byte that stands for caractere in a set, by its table.
std::optional<std::uint8_t> OctetDe(char32_t caractere, char32_t (*caractereDe)(std::uint8_t)) {
    // 0 also marks the unassigned codes in the tables: NUL must not match them.
    if (caractere == 0) {
        return std::uint8_t{0};
    }
    for (int b = 1; b < 256; ++b) {
        const auto octet = static_cast<std::uint8_t>(b);
        if (caractereDe(octet) == caractere) {
            return octet;
        }
    }
    return std::nullopt;
}

}  // namespace

char32_t GlypheAnsi(std::uint8_t octet) {
    if (octet == 0) {
        return 0;
    }
    if (octet < 0x20 || octet == 0x7F) {
        return Boite;
    }
    const char32_t c = CaractereAnsi(octet);
    return c == 0 ? Boite : c;
}

char32_t GlypheOem(std::uint8_t octet) {
    if (octet < 0x20) {
        return OemControle[octet];
    }
    if (octet == 0x7F) {
        return U'\u2302';
    }
    return CaractereOem(octet);
}

std::optional<std::uint8_t> UnicodeVersAnsi(char32_t caractere) {
    return OctetDe(caractere, CaractereAnsi);
}

std::optional<std::uint8_t> UnicodeVersOem(char32_t caractere) {
    return OctetDe(caractere, CaractereOem);
}

std::uint8_t AnsiVersOem(std::uint8_t octet) {
    if (octet == 0) {
        return 0;
    }
    const char32_t c = CaractereAnsi(octet);
    if (c == 0) {
        return '?';
    }
    return UnicodeVersOem(c).value_or(static_cast<std::uint8_t>('?'));
}

}  // namespace valdorne
