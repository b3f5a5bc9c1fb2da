// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which format a memory image file is in, decided by what it holds rather than
// by its name, and its decoding into a buffer, for both programs.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "commun/etat_programme.h"
#include "commun/lecture_sure.h"
#include "files/fichier_hexa.h"
#include "files/fichier_srec.h"

namespace valdorne {

enum class FormatImage { Binaire, Hexa, Srec };

// What a text that is no image looks like.
enum class AspectTexte : std::uint8_t {
    Aucun,       // not text, or an image format
    Utf16,       // text saved as UTF-16, which no image format uses
    Blancs,      // only blank characters
    DeuxPoints,  // starts with ':' as Intel HEX does, but its first line is no record
    DebutSrec,   // starts as an S-record does, but its first line is no record
    Vidage,      // a hexadecimal dump printed as text
    Texte,       // any other text
};

struct NatureContenu {
    FormatImage format = FormatImage::Binaire;
    // Plainly text (printable characters, tabs and line ends, in ASCII or
    // UTF-8, or ASCII saved as UTF-16), yet neither Intel HEX nor S-record:
    // an image only if the user says it is binary. aspect then says what it
    // looks like and premiereLigne quotes its first line (the first 40
    // characters, then "..." when it goes on).
    bool texte = false;
    AspectTexte aspect = AspectTexte::Aucun;
    std::string premiereLigne;
};

// Intel HEX when the first non-blank character is ':' and its line is a
// record (':' and hexadecimal digits only); S-record when it is 'S', a digit
// and hexadecimal digits only; otherwise binary, or text as above. Blanks
// that indent a line are not part of it, here and when decoding.
NatureContenu ReconnaitreContenu(std::span<const std::uint8_t> contenu);

// The rule both programs read an input by: its content's format, unless the
// content is text that is neither (Texte) or binary data under a name that
// says a text format (NommeEnTexte, nomFormat then that format): the wrong
// file, or one saved wrongly, that would reach the chip as garbage. nom is
// the file's path, empty for a stream (no name to go by).
struct ChoixFormat {
    enum class Refus : std::uint8_t { Aucun, Texte, NommeEnTexte };
    Refus Cause = Refus::Aucun;
    FormatImage Format = FormatImage::Binaire;
    FormatImage FormatNom = FormatImage::Binaire;
    NatureContenu Nature;
};
ChoixFormat ChoisirFormat(std::span<const std::uint8_t> contenu, std::string_view nom);

// The format a file name asks for when written: .hex, .ihx, .ihex are Intel
// HEX; .srec, .s19, .s28, .s37, .mot S-record (any case); anything else binary.
FormatImage FormatSelonNom(std::string_view chemin);

// What decoding found: on failure the cause, with the reader's facts, its
// line numbers counted in the file.
struct DecodageImage {
    enum class Refus : std::uint8_t { Aucun, TropGrand, Hexa, Srec };
    Refus Cause = Refus::Aucun;
    std::size_t Capacite = 0;  // TropGrand: the image's size
    int Etendue = 0;           // one past the highest address that holds data
    LectureHexa Hexa;
    LectureSrec Srec;

    bool Reussi() const { return Cause == Refus::Aucun; }
};

// Decodes contenu, in the given format, into image (a binary image from
// address 0, at most TailleBuffer bytes). Etendue is 0 when the file holds no data.
// A text format starts at its first non-blank line (a UTF-8 byte order mark
// is skipped too).
DecodageImage DecoderImage(std::span<const std::uint8_t> contenu, FormatImage format,
                           ImageMemoire& image);

// Why a file named as input was not taken as an image (the command line reads
// and tells it; its standard input is one of them).
enum class RefusImage : std::uint8_t {
    Aucun,
    Entree,        // the file could not be read: Obstacle, Erreur
    TropGrand,     // larger than any image file
    Terminal,      // standard input is a terminal
    Interrompue,   // a signal came while standard input was awaited
    Flux,          // standard input could not be read: Erreur
    Vide,          // no byte at all
    PasUneImage,   // text, neither Intel HEX nor S-record: Nature
    NommeEnTexte,  // named as Format (a text format) but holds binary data
    Decodage,      // the reader refused it: Decodage
    SansDonnees,   // a text file of Format without a data record
};

struct ChargementImage {
    std::string Chemin;
    RefusImage Refus = RefusImage::Aucun;
    ObstacleEntree Obstacle = ObstacleEntree::Aucun;
    int Erreur = 0;
    FormatImage Format = FormatImage::Binaire;
    NatureContenu Nature;
    DecodageImage Decodage;

    bool Reussi() const { return Refus == RefusImage::Aucun; }
};

}  // namespace valdorne
