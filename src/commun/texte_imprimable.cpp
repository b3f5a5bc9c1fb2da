// SPDX-License-Identifier: GPL-3.0-or-later
#include "commun/texte_imprimable.h"

#include <cstdint>
#include <cstdio>

namespace valdorne {

namespace {

// Characters that show nothing of their own, or change how what follows is shown.
bool Invisible(char32_t c) {
    return (c >= 0x80 && c <= 0x9F) ||      // C1 controls, CSI (0x9B) included
           c == 0xAD || c == 0x061C ||      // soft hyphen, Arabic letter mark
           c == 0x180E ||                   // Mongolian vowel separator
           (c >= 0x200B && c <= 0x200F) ||  // zero widths, LRM, RLM
           (c >= 0x2028 && c <= 0x202E) ||  // separators, embeddings, overrides
           (c >= 0x2060 && c <= 0x206F) ||  // word joiner, isolates, deprecated formats
           c == 0xFEFF ||                   // zero-width no-break space
           (c >= 0xFFF9 && c <= 0xFFFB) ||  // interlinear annotations
           (c >= 0xE0000 && c <= 0xE007F);  // tags
}

void Echapper(std::string& sortie, const char* format, unsigned valeur) {
    char texte[16];
    std::snprintf(texte, sizeof texte, format, valeur);
    sortie += texte;
}

// Length of the UTF-8 sequence at texte[i] and its character; 0 when the
// bytes there are none (truncated, overlong, a surrogate, past U+10FFFF).
std::size_t Sequence(std::string_view texte, std::size_t i, char32_t& c) {
    const auto octet = [&](std::size_t k) { return static_cast<std::uint8_t>(texte[k]); };
    const std::uint8_t premier = octet(i);
    std::size_t longueur = 0;
    char32_t minimum = 0;
    if ((premier & 0xE0) == 0xC0) {
        longueur = 2, c = premier & 0x1F, minimum = 0x80;
    } else if ((premier & 0xF0) == 0xE0) {
        longueur = 3, c = premier & 0x0F, minimum = 0x800;
    } else if ((premier & 0xF8) == 0xF0) {
        longueur = 4, c = premier & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + longueur > texte.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < longueur; ++k) {
        if ((octet(i + k) & 0xC0) != 0x80) {
            return 0;
        }
        c = (c << 6) | (octet(i + k) & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return 0;
    }
    return longueur;
}

std::string Imprimable(std::string_view texte, bool barres, bool lignes) {
    std::string sortie;
    sortie.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size();) {
        const auto octet = static_cast<std::uint8_t>(texte[i]);
        if (octet < 0x80) {
            if ((octet < 0x20 && !(lignes && octet == '\n')) || octet == 0x7F) {
                Echapper(sortie, "\\x%02x", octet);
            } else if (octet == '\\' && barres) {
                sortie += "\\\\";
            } else {
                sortie += static_cast<char>(octet);
            }
            ++i;
            continue;
        }
        char32_t c = 0;
        const std::size_t longueur = Sequence(texte, i, c);
        if (longueur == 0) {
            Echapper(sortie, "\\x%02x", octet);
            ++i;
        } else if (Invisible(c)) {
            Echapper(sortie, c > 0xFFFF ? "\\U%08x" : "\\u%04x", static_cast<unsigned>(c));
            i += longueur;
        } else {
            sortie.append(texte.substr(i, longueur));
            i += longueur;
        }
    }
    return sortie;
}

}  // namespace

std::string TexteImprimable(std::string_view texte) {
    return Imprimable(texte, true, false);
}

std::string MessageImprimable(std::string_view texte, bool lignes) {
    return Imprimable(texte, false, lignes);
}

}  // namespace valdorne
