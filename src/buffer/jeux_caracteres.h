// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two character sets the grid can draw bytes in: ANSI (Windows-1252) and
// OEM (code page 850, the DOS page of a French system). Bytes are never
// converted for display; only the glyph chosen for a byte differs.

#include <cstdint>
#include <optional>

namespace valdorne {

// Glyph (Unicode code point) shown for a byte. 0x00 has none (returns 0).
// ANSI: control codes and the five unassigned codes show a hollow box, as a
// font without the glyph does. OEM: control codes show the code page's glyphs.
char32_t GlypheAnsi(std::uint8_t octet);
char32_t GlypheOem(std::uint8_t octet);

// The byte a typed character has in each set, if it has one.
std::optional<std::uint8_t> UnicodeVersAnsi(char32_t caractere);
std::optional<std::uint8_t> UnicodeVersOem(char32_t caractere);

// ANSI byte to OEM byte, one byte in place; a character that page 850 lacks
// becomes '?'.
std::uint8_t AnsiVersOem(std::uint8_t octet);

}  // namespace valdorne
