// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three legacy parallel ports: data register at the base, status at base + 1.

#include <cstdint>

namespace valdorne {

inline constexpr std::uint16_t AdresseLPT1 = 0x378;
inline constexpr std::uint16_t AdresseLPT2 = 0x278;
inline constexpr std::uint16_t AdresseLPT3 = 0x3BC;

}  // namespace valdorne
