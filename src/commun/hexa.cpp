// SPDX-License-Identifier: GPL-3.0-or-later
#include "commun/hexa.h"

namespace valdorne {

std::string Hexa(unsigned valeur, int chiffres, PrefixeHexa prefixe) {
    static constexpr char Chiffres[] = "0123456789ABCDEF";
    std::string texte;
    for (unsigned v = valeur; v != 0 || static_cast<int>(texte.size()) < chiffres; v >>= 4) {
        texte.insert(texte.begin(), Chiffres[v & 0xF]);
    }
    switch (prefixe) {
        case PrefixeHexa::Aucun:
            return texte;
        case PrefixeHexa::Dollar:
            return "$" + texte;
        case PrefixeHexa::Ox:
            break;
    }
    return "0x" + texte;
}

}  // namespace valdorne
