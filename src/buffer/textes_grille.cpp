/*
 * Maps a buffer index to its two grid cells and back, and turns bytes and addresses into
 * hexadecimal text and captions. Nothing is stored between calls. Fixed-width texts share one
 * formatter, and the captions are built from the same conversions as the cells and the edit box,
 * so they agree.
 */
#include "buffer/textes_grille.h"

namespace valdorne {

namespace {

constexpr char Chiffres[] = "0123456789ABCDEF";

// Any other character counts as 0 rather than failing, so "G1" reads as 1.
int ValeurChiffre(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return 0;
}

// Fills from the right, one digit per 4 bits. Short values keep leading zeros and bits beyond the
// requested width are dropped.
std::string Hexa(unsigned valeur, int chiffres) {
    std::string texte(static_cast<std::size_t>(chiffres), '0');
    for (int i = chiffres - 1; i >= 0; --i) {
        texte[static_cast<std::size_t>(i)] = Chiffres[valeur & 0xFu];
        valeur >>= 4;
    }
    return texte;
}

}  // namespace

// Index 37 is offset 5 of the third row: column 7, row 3.
Cellule CelluleHexa(int index) {
    return {PremiereColonneHexa + index % OctetsParLigne, index / OctetsParLigne + 1};
}

Cellule CelluleCaractere(int index) {
    return {PremiereColonneCaractere + index % OctetsParLigne, index / OctetsParLigne + 1};
}

bool EstColonneHexa(int colonne) {
    return colonne >= PremiereColonneHexa && colonne <= DerniereColonneHexa;
}

bool EstColonneCaractere(int colonne) {
    return colonne >= PremiereColonneCaractere && colonne <= DerniereColonneCaractere;
}

std::optional<int> IndexDeCellule(int colonne, int ligne, int tailleMemoire) {
    // A partial last row does not count: with 40 bytes only rows 1 and 2 are accepted.
    if (ligne < 1 || ligne > tailleMemoire / OctetsParLigne) {
        return std::nullopt;
    }
    int d;
    if (EstColonneHexa(colonne)) {
        d = colonne - PremiereColonneHexa;
    } else if (EstColonneCaractere(colonne)) {
        d = colonne - PremiereColonneCaractere;
    } else {
        return std::nullopt;
    }
    // Inverse of the two cell functions: column 7 or 24 on row 3 gives 37.
    return (ligne - 1) * OctetsParLigne + d;
}

std::string TexteHexa(std::uint8_t octet) {
    return Hexa(octet, 2);
}

std::optional<std::uint8_t> TexteCaractere(std::uint8_t octet) {
    if (octet == 0) {
        return std::nullopt;
    }
    return octet;
}

std::string TexteAdresse(int adresse) {
    // Wraps at 16 bits, so 65536 would read "0000".
    return Hexa(static_cast<unsigned>(adresse) & 0xFFFFu, 4);
}

std::string LegendeAdresse(int index) {
    return "$" + TexteAdresse(index);
}

std::uint8_t ValeurHexa(std::string_view texteHexa) {
    unsigned valeur = 0;
    for (char c : texteHexa) {
        // Masking at each step keeps the last two digits: "123" gives 0x23.
        valeur = ((valeur << 4) | static_cast<unsigned>(ValeurChiffre(c))) & 0xFFu;
    }
    return static_cast<std::uint8_t>(valeur & 0xFFu);
}

std::string LegendeValeur(std::string_view texteHexa) {
    return "$" + std::string(texteHexa) + " = " + std::to_string(ValeurHexa(texteHexa));
}

}  // namespace valdorne
