// SPDX-License-Identifier: GPL-3.0-or-later
#include "buffer/disposition_grille.h"

#include "commun/hexa.h"

#include "commun/traduisible.h"

namespace valdorne {

namespace {

// Turns grid coordinates into byte indexes and bytes into cell texts, and reads typed hexadecimal
// back into a value. The functions keep no state: each result depends only on the arguments and
// the fixed column layout. TexteCellule is the central path: it settles headings, addresses and
// gap columns first, and only then calls Index and picks the hexadecimal or character form of the
// byte. Because of that order, Index is reached there only with a byte column. LegendeValeur
// relies on ValeurHexa, so the caption shows the same number that parsing the text gives. The
// digit table below serves both the headings and the byte texts, which keeps them in upper case.
constexpr char Chiffres[] = "0123456789ABCDEF";

}  // namespace

int DispositionGrille::LargeurColonne(int colonne, int chiffresAdresse) {
    // A fifth digit takes its width from the gap after the addresses: the
    // grid keeps its width.
    if (colonne == 0) {
        return chiffresAdresse > 4 ? 44 : 36;
    }
    if (colonne == 1) {
        return chiffresAdresse > 4 ? 4 : 12;
    }
    if (colonne == 18) {
        return 12;
    }
    if (colonne >= PremiereCarac) {
        return 10;
    }
    return LargeurParDefaut;
}

// Rejects the address column, both gaps and anything outside the grid. Only the column is judged:
// a heading cell above a byte column passes too, so the caller has to exclude row 0 itself.
bool DispositionGrille::Selectionnable(int colonne) {
    return (colonne >= PremiereHexa && colonne <= DerniereHexa) ||
           (colonne >= PremiereCarac && colonne <= DerniereCarac);
}

// A byte has two cells, and both give the same index: in row 3, column 12 gives 2 x 16 + 10 = 42
// and column 29 gives 2 x 16 + 10 = 42 as well. LigneDe and ColonneHexaDe undo it: 42 / 16 + 1 = 3
// and 2 + 42 % 16 = 12. Nothing is checked here; a gap column would give the offset -1 and so
// point at the last byte of the row above.
int DispositionGrille::Index(int colonne, int ligne) {
    // CoteHexa only compares with the last hexadecimal column, so this choice is meaningful only
    // once the column is known to be selectable.
    const int d = CoteHexa(colonne) ? colonne - PremiereHexa : colonne - PremiereCarac;
    return (ligne - 1) * OctetsParLigne + d;
}

std::string DispositionGrille::TexteEntete(int colonne) {
    if (colonne == 0) {
        return QT_TRANSLATE_NOOP("Grille", "Adr:");
    }
    if (colonne >= PremiereHexa && colonne <= DerniereHexa) {
        return std::string(1, Chiffres[colonne - PremiereHexa]);
    }
    if (colonne >= PremiereCarac && colonne <= DerniereCarac) {
        return std::string(1, Chiffres[colonne - PremiereCarac]);
    }
    return {};
}

std::string DispositionGrille::TexteAdresse(int ligne, int chiffres) {
    const int masque = chiffres > 4 ? 0xFFFFF : 0xFFFF;
    return Hexa(static_cast<unsigned>(((ligne - 1) * OctetsParLigne) & masque), chiffres,
                PrefixeHexa::Aucun);
}

// The high half of the byte comes first and leading zeros are kept, so 0x0A gives "0A" and the
// text is two characters long for any value.
std::string DispositionGrille::TexteHexa(std::uint8_t octet) {
    return {Chiffres[octet >> 4], Chiffres[octet & 0x0F]};
}

// The byte is passed on without conversion. A value such as 0xE9 becomes a lone byte that is not
// valid UTF-8, so the text has to be decoded with the chosen character set before it is handled as
// Unicode.
std::string DispositionGrille::TexteCaractere(std::uint8_t octet) {
    // An empty character cell can therefore mean either a zero byte or a byte not yet written; the
    // hexadecimal cell tells them apart, "00" against an empty text. A space, 0x20, is not empty:
    // it gives a one-character text.
    if (octet == 0) {
        return {};
    }
    return std::string(1, static_cast<char>(octet));
}

std::string DispositionGrille::TexteCellule(const std::uint8_t* donnees, int octetsEcrits,
                                            int colonne, int ligne, int chiffresAdresse) {
    if (ligne == 0) {
        return TexteEntete(colonne);
    }
    if (colonne == 0) {
        return TexteAdresse(ligne, chiffresAdresse);
    }
    if (!Selectionnable(colonne)) {
        return {};
    }
    const int index = Index(colonne, ligne);
    if (donnees == nullptr || index >= octetsEcrits) {
        return {};
    }
    return CoteHexa(colonne) ? TexteHexa(donnees[index]) : TexteCaractere(donnees[index]);
}

// Digits are taken from left to right, each one pushing the earlier ones up by four bits: "1F"
// goes 1, then 1 x 16 + 15 = 31. With more than two digits the last two win: "123" goes 1, 18,
// then 291 masked to 35, which is 0x23.
std::uint8_t DispositionGrille::ValeurHexa(std::string_view texteHexa) {
    unsigned valeur = 0;
    for (char c : texteHexa) {
        unsigned chiffre = 0;
        if (c >= '0' && c <= '9') {
            chiffre = static_cast<unsigned>(c - '0');
        } else if (c >= 'A' && c <= 'F') {
            chiffre = static_cast<unsigned>(c - 'A' + 10);
        } else if (c >= 'a' && c <= 'f') {
            chiffre = static_cast<unsigned>(c - 'a' + 10);
        } else {
            // The value read so far is kept, and no error is reported: "4G7" gives 4, and "0x1F"
            // gives 0 because the x ends the reading. A caller that must refuse bad input has to
            // check the text itself.
            break;
        }
        // Masking at each step gives the same result as masking once at the end, since the dropped
        // bits could only move further up. It also keeps the value small, at most 255 x 16 + 15 =
        // 4095 before the mask, however long the text is.
        valeur = (valeur * 16 + chiffre) & 0xFFu;
    }
    return static_cast<std::uint8_t>(valeur);
}

std::string DispositionGrille::LegendeAdresse(int index, int chiffres) {
    return HexaDollar(static_cast<unsigned>(index & (chiffres > 4 ? 0xFFFFF : 0xFFFF)), chiffres);
}

std::string DispositionGrille::LegendeValeur(std::string_view texteHexa) {
    // Appended rather than "$" + string: GCC 12 sees a false overlap in the
    // latter (its bug 105329).
    std::string legende = "$";
    legende.append(texteHexa).append(" = ").append(std::to_string(ValeurHexa(texteHexa)));
    return legende;
}

}  // namespace valdorne
