// SPDX-License-Identifier: GPL-3.0-or-later
// The text readers' memory of the addresses given a value: a record over
// addresses already given another value is found, across the words of 64.

#include "files/adresses_ecrites.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace valdorne {
namespace {

TEST(AdressesEcrites, TrouveLaPremiereAdresseContreditePartout) {
    const struct {
        std::int64_t premier;  // a first record of 32 bytes of 0xAA here
        std::int64_t second;   // then one of 32 bytes here
        std::uint8_t valeur;   // of this value
        int attendu;
    } cas[] = {
        {0, 32, 0x55, -1},       // beside it
        {0, 31, 0x55, 31},       // its last byte
        {50, 20, 0x55, 50},      // across the first word's end, from the left
        {50, 80, 0x55, 80},      // from the right
        {60, 60, 0xAA, -1},      // the same bytes again: no contradiction
        {100, 120, 0x55, 120},   // inside the second word
        {190, 160, 0x55, 190},   // across two word ends
        {4064, 4032, 0x55, -1},  // the last addresses, then just before them
        {4064, 4063, 0x55, 4064},
    };
    for (const auto& c : cas) {
        AdressesEcrites ecrites(4096);
        std::array<std::uint8_t, 4096> destination{};
        const std::array<std::uint8_t, 32> premier = [] {
            std::array<std::uint8_t, 32> a{};
            a.fill(0xAA);
            return a;
        }();
        std::array<std::uint8_t, 32> second{};
        second.fill(c.valeur);
        ASSERT_EQ(ecrites.Marquer(c.premier, 32, destination.data(), premier.data()), -1);
        std::copy(premier.begin(), premier.end(), destination.begin() + c.premier);
        EXPECT_EQ(ecrites.Marquer(c.second, 32, destination.data(), second.data()), c.attendu)
            << c.premier << " then " << c.second;
    }
}

}  // namespace
}  // namespace valdorne
