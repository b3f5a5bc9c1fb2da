// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A memory offset as the chip takes it: the control byte's block bits and the
// address bytes. The one place that splits an offset, for every chip, and
// that finds it again from what a transaction sent.
//
// A chip of two address bytes takes the offset whole in them, high byte first;
// a chip of one address byte takes its low 8 bits there and bits 8 to 10 in
// the control byte's A0 to A2 (1010 A2 A1 A0 R/W).

#include <array>
#include <cstdint>
#include <span>

namespace valdorne {

inline constexpr std::uint8_t ControleEcriture = 0xA0;  // A2 = A1 = A0 = 0, write

struct AdresseI2c {
    std::uint8_t Controle = ControleEcriture;  // the write control byte
    std::array<std::uint8_t, 2> Octets{};      // the address bytes, in the order sent
    int Nombre = 0;                            // how many of them are sent

    std::span<const std::uint8_t> Mot() const {
        return std::span<const std::uint8_t>(Octets).first(static_cast<std::size_t>(Nombre));
    }
};

constexpr AdresseI2c DecouperAdresse(int adresse, int octetsAdresse) {
    if (octetsAdresse == 2) {
        return {ControleEcriture,
                {static_cast<std::uint8_t>((adresse >> 8) & 0xFF),
                 static_cast<std::uint8_t>(adresse & 0xFF)},
                2};
    }
    return {static_cast<std::uint8_t>(ControleEcriture | ((adresse >> 7) & 0x0E)),
            {static_cast<std::uint8_t>(adresse & 0xFF), 0},
            1};
}

// The offset a control byte and its address bytes name; for one address byte,
// the block bits of the control byte above it.
constexpr int OffsetDe(std::uint8_t controle, std::span<const std::uint8_t> octets) {
    if (octets.size() >= 2) {
        return (octets[0] << 8) | octets[1];
    }
    const int bloc = ((controle >> 1) & 0x07) << 8;
    return octets.empty() ? bloc : bloc | octets[0];
}

}  // namespace valdorne
