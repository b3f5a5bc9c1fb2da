// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where each byte of the buffer stands in the grid and what every cell reads.
// Coordinates are the grid's own, fixed cells included: column 0 holds the
// row addresses, row 0 the digit headers, rows 1.. the data (16 bytes a row).

#include <cstdint>
#include <string>
#include <string_view>

namespace valdorne {

class DispositionGrille {
  public:
    static constexpr int NombreColonnes = 35;
    static constexpr int OctetsParLigne = 16;
    static constexpr int PremiereHexa = 2;
    static constexpr int DerniereHexa = 17;
    static constexpr int PremiereCarac = 19;
    static constexpr int DerniereCarac = 34;
    static constexpr int EcartHexaCarac = PremiereCarac - PremiereHexa;  // 17
    static constexpr int HauteurLigne = 17;
    static constexpr int LargeurParDefaut = 20;
    static constexpr int LargeurTrait = 1;  // grid line after every cell

    // Cell width without its grid line; the address column widens for five digits.
    static int LargeurColonne(int colonne, int chiffresAdresse = 4);
    // Rows of a memory of that size, heading row included.
    static int NombreLignes(int tailleMemoire) { return tailleMemoire / OctetsParLigne + 1; }
    // Digits of the addresses of a grid of that many rows: four up to 64 KiB,
    // five past it.
    static int ChiffresAdresse(int lignes) {
        return (lignes - 1) * OctetsParLigne > 0x10000 ? 5 : 4;
    }

    // Only byte cells may become current.
    static bool Selectionnable(int colonne);
    static bool CoteHexa(int colonne) { return colonne <= DerniereHexa; }
    // Byte shown by a byte cell (colonne selectable, ligne >= 1).
    static int Index(int colonne, int ligne);
    static int LigneDe(int index) { return index / OctetsParLigne + 1; }
    static int ColonneHexaDe(int index) { return PremiereHexa + index % OctetsParLigne; }
    static int ColonneCaracDe(int index) { return PremiereCarac + index % OctetsParLigne; }

    // Progress step of a refresh: about 64 updates whatever the size.
    static int PasProgression(int tailleMemoire) {
        return tailleMemoire < 64 ? 1 : tailleMemoire / 64;
    }

    // Cell texts. A character text is the byte itself (one byte, not UTF-8),
    // empty for 0x00.
    static std::string TexteEntete(int colonne);                   // row 0
    static std::string TexteAdresse(int ligne, int chiffres = 4);  // column 0 of a data row
    static std::string TexteHexa(std::uint8_t octet);
    static std::string TexteCaractere(std::uint8_t octet);
    // Text of any cell, given the bytes that the last refresh wrote: cells of
    // bytes at or beyond octetsEcrits are still empty.
    static std::string TexteCellule(const std::uint8_t* donnees, int octetsEcrits, int colonne,
                                    int ligne, int chiffresAdresse = 4);

    // Value of a text of hexadecimal digits (either case) kept to 8 bits; it
    // stops at the first other character ("" reads as 0).
    static std::uint8_t ValeurHexa(std::string_view texteHexa);

    // "$07FF", "$1FFFF"
    static std::string LegendeAdresse(int index, int chiffres = 4);
    // "$0A = 10": the hexadecimal text, then its value masked to 8 bits.
    static std::string LegendeValeur(std::string_view texteHexa);
};

}  // namespace valdorne
