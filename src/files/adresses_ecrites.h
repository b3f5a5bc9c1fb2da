// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The addresses a text file's records have given a value so far: a record
// that gives one of them another value contradicts an earlier one.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace valdorne {

class AdressesEcrites {
  public:
    explicit AdressesEcrites(int capacite)
        : bits_((static_cast<std::size_t>(capacite) + 63) / 64) {}

    // The first address of [debut, debut + n) already given another value, or -1;
    // marks them all otherwise. A record over fresh addresses, the usual case,
    // is looked at and marked a word of 64 addresses at a time.
    int Marquer(std::int64_t debut, int n, const std::uint8_t* destination,
                const std::uint8_t* donnees) {
        if (n <= 0) {
            return -1;
        }
        const auto a = static_cast<std::size_t>(debut);
        const std::size_t b = a + static_cast<std::size_t>(n);
        bool deja = false;
        for (std::size_t mot = a / 64; mot <= (b - 1) / 64 && !deja; ++mot) {
            deja = (bits_[mot] & Masque(mot, a, b)) != 0;
        }
        if (deja) {
            for (std::size_t i = a; i < b; ++i) {
                if ((bits_[i / 64] >> (i % 64) & 1U) != 0 && destination[i] != donnees[i - a]) {
                    return static_cast<int>(i);
                }
            }
        }
        for (std::size_t mot = a / 64; mot <= (b - 1) / 64; ++mot) {
            bits_[mot] |= Masque(mot, a, b);
        }
        return -1;
    }

  private:
    // The bits of word `mot` that [a, b) covers.
    static std::uint64_t Masque(std::size_t mot, std::size_t a, std::size_t b) {
        const std::size_t bas = std::max(a, mot * 64) - mot * 64;
        const std::size_t haut = std::min(b, mot * 64 + 64) - mot * 64;
        const std::uint64_t largeur =
            haut - bas == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << (haut - bas)) - 1;
        return largeur << bas;
    }

    std::vector<std::uint64_t> bits_;
};

}  // namespace valdorne
