// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names the user types (memory types, "24c16" for "24C16"), compared the way
// every table of the program compares them.

#include <string_view>

namespace valdorne {

// Equal but for the case of ASCII letters; any other byte compares as itself.
constexpr bool MemeNom(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    auto majuscule = [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    };
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (majuscule(a[i]) != majuscule(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace valdorne
