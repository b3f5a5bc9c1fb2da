#pragma once
// How a byte of the Buffer reads on the screen, and where its two grid cells
// are. The grid, the selection captions and the byte editor all go through
// these, so a byte always reads the same everywhere.
//
// Grid layout: row 0 and column 0 are headers; columns 1 and 18 are empty
// separators. Data row r (1 .. TailleMemoire / 16) holds addresses
// (r - 1) * 16 .. (r - 1) * 16 + 15: hexadecimal cells in columns 2 .. 17,
// character cells in columns 19 .. 34, the two cells of one byte 17 columns
// apart.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace valdorne {

inline constexpr int PremiereColonneHexa = 2;
inline constexpr int DerniereColonneHexa = 17;
inline constexpr int PremiereColonneCaractere = 19;
inline constexpr int DerniereColonneCaractere = 34;
inline constexpr int EcartColonnes = 17;  // from a byte's hexadecimal cell to its character cell
inline constexpr int OctetsParLigne = 16;

struct Cellule {
    int Colonne;
    int Ligne;
    friend bool operator==(const Cellule&, const Cellule&) = default;
};

Cellule CelluleHexa(int index);
Cellule CelluleCaractere(int index);

bool EstColonneHexa(int colonne);       // 2 .. 17
bool EstColonneCaractere(int colonne);  // 19 .. 34

// Buffer index of a byte cell of an existing data row; nothing for headers,
// separators and rows beyond the working range.
std::optional<int> IndexDeCellule(int colonne, int ligne, int tailleMemoire);

// Hexadecimal cell and Edit1: two uppercase digits, "0A".
std::string TexteHexa(std::uint8_t octet);

// Character cell and Edit2: the byte itself, untranslated; nothing (an empty
// text) for 0x00. The window draws it with GlypheAnsi or GlypheOem.
std::optional<std::uint8_t> TexteCaractere(std::uint8_t octet);

// Address column: four uppercase digits, "0FF0".
std::string TexteAdresse(int adresse);

// StaticText2: "$07FF".
std::string LegendeAdresse(int index);

// Value of a text of hexadecimal digits, kept to 8 bits ("" reads as 0).
std::uint8_t ValeurHexa(std::string_view texteHexa);

// StaticText1: "$", the digits as shown, " = ", the value in decimal: "$0A = 10".
std::string LegendeValeur(std::string_view texteHexa);

}  // namespace valdorne
