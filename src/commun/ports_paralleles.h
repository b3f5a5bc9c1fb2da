// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three legacy parallel ports: data register at the base, status at
// base + 1, control at base + 2.

#include <array>
#include <cstddef>
#include <cstdint>

namespace valdorne {

inline constexpr std::array<std::uint16_t, 3> AdressesLPT{0x378, 0x278, 0x3BC};
inline constexpr std::uint16_t AdresseLPT1 = AdressesLPT[0];
inline constexpr std::uint16_t AdresseLPT2 = AdressesLPT[1];
inline constexpr std::uint16_t AdresseLPT3 = AdressesLPT[2];

// 1..3 -> 0x378, 0x278, 0x3BC; 0 for anything else.
constexpr std::uint16_t AdresseDuLPT(int numero) {
    return numero >= 1 && numero <= 3 ? AdressesLPT[static_cast<std::size_t>(numero - 1)] : 0;
}

// 0x378, 0x278, 0x3BC -> 1..3; 0 for anything else.
constexpr int NumeroDuLPT(std::uint16_t adresse) {
    for (std::size_t i = 0; i < AdressesLPT.size(); ++i) {
        if (AdressesLPT[i] == adresse) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// The LPT (1..3) one of whose three registers is at this address; 0 for none.
constexpr int LptDuRegistre(std::uint16_t adresse) {
    for (std::size_t i = 0; i < AdressesLPT.size(); ++i) {
        if (adresse >= AdressesLPT[i] && adresse <= AdressesLPT[i] + 2) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

}  // namespace valdorne
