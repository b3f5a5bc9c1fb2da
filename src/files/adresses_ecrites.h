// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The addresses a HEX or S-record file has given a value so far, so that a
// second record giving one of them another value is seen; the values
// themselves are the destination's.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace valdorne {

class AdressesEcrites {
  public:
    explicit AdressesEcrites(int capacite)
        : bits_((static_cast<std::size_t>(capacite > 0 ? capacite : 0) + 63) / 64) {}

    // The first address of [debut, debut + n) already given a value other than
    // donnees' own, or -1; marks them all otherwise. The range lies within the
    // capacity.
    long long Marquer(long long debut, int n, const std::uint8_t* destination,
                      const std::uint8_t* donnees) {
        for (int i = 0; i < n; ++i) {
            const auto a = static_cast<std::size_t>(debut + i);
            if ((bits_[a / 64] & Bit(a)) != 0 && destination[a] != donnees[i]) {
                return static_cast<long long>(a);
            }
        }
        for (int i = 0; i < n; ++i) {
            const auto a = static_cast<std::size_t>(debut + i);
            bits_[a / 64] |= Bit(a);
        }
        return -1;
    }

  private:
    static std::uint64_t Bit(std::size_t a) { return std::uint64_t{1} << (a % 64); }
    std::vector<std::uint64_t> bits_;
};

}  // namespace valdorne
