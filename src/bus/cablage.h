// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The adapter's bit map: which register bit drives or reads which line.
// The link and the simulated adapter both read it from here.

#include <cstdint>

namespace valdorne::cablage {

// Data register (base address).
inline constexpr std::uint8_t Scl = 0x01;           // D0, pin 2: SCL, driven both ways
inline constexpr std::uint8_t SdaTireeBas = 0x02;   // D1, pin 3: transistor pulls SDA low
inline constexpr std::uint8_t Broche7Libre = 0x04;  // D2, pin 4: 1 leaves pin 7 to its RC network
inline constexpr std::uint8_t NonConnecte = 0x08;   // D3, pin 5
inline constexpr std::uint8_t Alimentation = 0xF0;  // D4-D7, pins 6-9: Vcc through four diodes

// Status register (base + 1).
inline constexpr int BitSdaStatut = 6;  // Ack, pin 10: SDA level, not inverted

inline constexpr std::uint8_t MasqueSdaStatut = 1u << BitSdaStatut;

// Whole-register values the link writes.
// Supply on, pin 7 free, SDA released, SCL high: 0xF5.
inline constexpr std::uint8_t ValeurAlimente = Alimentation | Broche7Libre | Scl;
// Supply off, SCL low, SDA pulled low, pin 7 free: 0x06.
inline constexpr std::uint8_t ValeurCoupe = SdaTireeBas | Broche7Libre;
static_assert(ValeurAlimente == 0xF5 && ValeurCoupe == 0x06);
inline constexpr int EcrituresMiseSousTension = 2000;  // settling time of the supply, in writes

}  // namespace valdorne::cablage
