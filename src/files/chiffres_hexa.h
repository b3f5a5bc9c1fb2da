// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The value of a hexadecimal digit by table: the text readers look up every
// character of a file.

#include <array>
#include <cstdint>

namespace valdorne {

inline constexpr std::array<std::int8_t, 256> ValeursChiffresHexa = [] {
    std::array<std::int8_t, 256> t{};
    t.fill(-1);
    for (int c = 0; c < 10; ++c) {
        t['0' + c] = static_cast<std::int8_t>(c);
    }
    for (int c = 0; c < 6; ++c) {
        t['A' + c] = static_cast<std::int8_t>(10 + c);
        t['a' + c] = static_cast<std::int8_t>(10 + c);
    }
    return t;
}();

// 0 to 15, or -1 for anything but a digit of either case.
inline int ValeurChiffreHexa(char c) {
    return ValeursChiffresHexa[static_cast<unsigned char>(c)];
}

}  // namespace valdorne
