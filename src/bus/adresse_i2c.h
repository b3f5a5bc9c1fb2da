// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A memory offset as the chip takes it: the control byte's block bits and the
// address bytes. The one place that splits an offset, for every chip, and
// that finds it again from what a transaction sent.
//
// The address bytes carry the offset's low 8 or 16 bits, high byte first; the
// bits above them take the place of the control byte's A0 to A2 in turn
// (1010 A2 A1 A0 R/W): bits 8 to 10 for a chip of one address byte, bits 16
// and 17 for a chip of two past 64 KiB.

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
    // The bits above the address bytes, moved to the control byte's bits 1 to 3.
    const int decalage = 8 * octetsAdresse - 1;
    const int bloc = decalage >= 0 ? adresse >> decalage : adresse << 1;
    const auto controle = static_cast<std::uint8_t>(ControleEcriture | (bloc & 0x0E));
    if (octetsAdresse == 2) {
        return {controle,
                {static_cast<std::uint8_t>((adresse >> 8) & 0xFF),
                 static_cast<std::uint8_t>(adresse & 0xFF)},
                2};
    }
    return {controle, {static_cast<std::uint8_t>(adresse & 0xFF), 0}, 1};
}

// The offset a control byte and its address bytes name: the control byte's
// block bits above the address bytes.
constexpr int OffsetDe(std::uint8_t controle, std::span<const std::uint8_t> octets) {
    int offset = (controle >> 1) & 0x07;
    for (const std::uint8_t o : octets) {
        offset = (offset << 8) | o;
    }
    return offset;
}

}  // namespace valdorne
