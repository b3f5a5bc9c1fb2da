// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Digests of an image, so that a user can tell two images apart, or one from
// what a checksum tool says of a file: the CRC-32 of zip, gzip and PNG, and
// SHA-256. Both as the usual tools print them, in lower-case hexadecimal.

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace valdorne {

// Reflected polynomial 0xEDB88320, starting from and ending with all ones.
std::uint32_t Crc32(std::span<const std::uint8_t> octets);

std::array<std::uint8_t, 32> Sha256(std::span<const std::uint8_t> octets);

std::string Crc32Hexa(std::span<const std::uint8_t> octets);   // "cbf43926"
std::string Sha256Hexa(std::span<const std::uint8_t> octets);  // 64 digits

}  // namespace valdorne
