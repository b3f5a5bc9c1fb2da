// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hexadecimal as the user reads it: upper case, a fixed number of digits, and
// the prefix of the side that shows it ("$0A1F" in the window, "0x50" on the
// command line).

#include <string>

namespace valdorne {

enum class PrefixeHexa { Aucun, Dollar, Ox };

// At least `chiffres` digits, zero-padded, and more when the value needs them.
std::string Hexa(unsigned valeur, int chiffres, PrefixeHexa prefixe);

inline std::string Hexa0x(unsigned valeur, int chiffres) {
    return Hexa(valeur, chiffres, PrefixeHexa::Ox);
}
inline std::string HexaDollar(unsigned valeur, int chiffres) {
    return Hexa(valeur, chiffres, PrefixeHexa::Dollar);
}

}  // namespace valdorne
