// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which format a memory image file is in, decided by what it holds rather than
// by its name, and its decoding into a buffer. For the command line: the
// window's dialogs choose the format by their filter.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "commun/etat_programme.h"

namespace valdorne {

enum class FormatImage { Binaire, Hexa, Srec };

struct NatureContenu {
    FormatImage format = FormatImage::Binaire;
    // Plainly text (printable characters, tabs and line ends, in ASCII or
    // UTF-8, or ASCII saved as UTF-16), yet neither Intel HEX nor S-record:
    // an image only if the user says it is binary. apparence then says what
    // it looks like, in English.
    bool texte = false;
    std::string apparence;
};

// Intel HEX when the first non-blank character is ':' and its line is a
// record (':' and hexadecimal digits only); S-record when it is 'S', a digit
// and hexadecimal digits only; otherwise binary, or text as above. Blanks
// that indent a line are not part of it, here and when decoding.
NatureContenu ReconnaitreContenu(std::span<const std::uint8_t> contenu);

// The format a file name asks for when written: .hex, .ihx, .ihex are Intel
// HEX; .srec, .s19, .s28, .s37, .mot S-record (any case); anything else binary.
FormatImage FormatSelonNom(std::string_view chemin);

// Decodes contenu, in the given format, into image (a binary image from
// address 0, at most 65,536 bytes). etendue receives one past the highest
// address that holds data: 0 when the file holds none. A text format starts
// at its first non-blank line (a UTF-8 byte order mark is skipped too). On
// failure erreur says why in one line, in English, with the line number for a
// text format.
bool DecoderImage(std::span<const std::uint8_t> contenu, FormatImage format, ImageMemoire& image,
                  int& etendue, std::string& erreur);

}  // namespace valdorne
