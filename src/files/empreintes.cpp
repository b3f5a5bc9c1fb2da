// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/empreintes.h"

#include <bit>
#include <cstdio>

namespace valdorne {

namespace {

// Computes CRC-32 and SHA-256 over a span of bytes held in memory, and prints either as
// hexadecimal text. Crc32 takes one byte at a time through a table built at compile time. Sha256
// feeds 64-byte blocks in order to Compresser, which updates the eight running words, then adds
// one or two padded blocks. The two text functions only format these results, and nothing is kept
// between calls.
constexpr std::array<std::uint32_t, 256> TableCrc32() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            // One bit is divided out per turn, lowest first. For n = 128, seven shifts leave 1 and
            // the eighth turn gives 0xEDB88320.
            c = (c & 1U) ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    return table;
}

constexpr auto Crc32Table = TableCrc32();

// The first 32 bits of the fractional parts of the cube roots of the first 64 primes.
constexpr std::array<std::uint32_t, 64> K{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// Folds one block into h in place. bloc must point to 64 readable bytes, and the result depends on
// the order of the blocks.
void Compresser(std::array<std::uint32_t, 8>& h, const std::uint8_t* bloc) {
    std::array<std::uint32_t, 64> w{};
    for (std::size_t i = 0; i < 16; ++i) {
        w[i] = static_cast<std::uint32_t>(bloc[4 * i]) << 24 |
               static_cast<std::uint32_t>(bloc[4 * i + 1]) << 16 |
               static_cast<std::uint32_t>(bloc[4 * i + 2]) << 8 |
               static_cast<std::uint32_t>(bloc[4 * i + 3]);
    }
    for (std::size_t i = 16; i < 64; ++i) {
        const std::uint32_t s0 =
            std::rotr(w[i - 15], 7) ^ std::rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 =
            std::rotr(w[i - 2], 17) ^ std::rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    // The bindings name a copy, so h keeps its previous value for the final addition; k is the
    // eighth word.
    auto [a, b, c, d, e, f, g, k] = h;
    for (std::size_t i = 0; i < 64; ++i) {
        const std::uint32_t S1 = std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25);
        const std::uint32_t choix = (e & f) ^ (~e & g);
        const std::uint32_t t1 = k + S1 + choix + K[i] + w[i];
        const std::uint32_t S0 = std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22);
        const std::uint32_t majorite = (a & b) ^ (a & c) ^ (b & c);
        const std::uint32_t t2 = S0 + majorite;
        // The words move down from the last to the first, so each is read before it is
        // overwritten; e needs the old d, and a comes last.
        k = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    const std::array<std::uint32_t, 8> fin{a, b, c, d, e, f, g, k};
    for (std::size_t i = 0; i < 8; ++i) {
        // Added to the earlier value, not stored over it, which chains this block to those before
        // it; the sum wraps modulo 2^32.
        h[i] += fin[i];
    }
}

std::string EnHexa(std::span<const std::uint8_t> octets) {
    static constexpr char chiffres[] = "0123456789abcdef";
    std::string texte;
    for (const std::uint8_t o : octets) {
        texte += chiffres[o >> 4];
        texte += chiffres[o & 0x0F];
    }
    return texte;
}

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> octets) {
    // Starting from all ones makes leading zero bytes count. Empty input skips the loop and the
    // final inversion gives 0.
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const std::uint8_t o : octets) {
        crc = Crc32Table[(crc ^ o) & 0xFFU] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFU;
}

std::array<std::uint8_t, 32> Sha256(std::span<const std::uint8_t> octets) {
    std::array<std::uint32_t, 8> h{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                   0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::size_t i = 0;
    // Stops with i on a multiple of 64, leaving 0 to 63 bytes for the padding below.
    for (; i + 64 <= octets.size(); i += 64) {
        Compresser(h, octets.data() + i);
    }
    // The rest, a 1 bit, zeros, and the length in bits on the last 8 bytes:
    // one block, or two when the rest leaves no room for the length.
    std::array<std::uint8_t, 128> fin{};
    const std::size_t reste = octets.size() - i;
    for (std::size_t j = 0; j < reste; ++j) {
        fin[j] = octets[i + j];
    }
    fin[reste] = 0x80;
    // A rest of 55 bytes needs exactly 64 and fits one block; 56 needs 65 and takes two.
    const std::size_t blocs = reste + 1 + 8 <= 64 ? 1 : 2;
    const std::uint64_t bits = static_cast<std::uint64_t>(octets.size()) * 8;
    for (std::size_t j = 0; j < 8; ++j) {
        // Writes the length backwards from the last byte used, so it reads high byte first: 3
        // bytes are 24 bits, which puts 0x18 in fin[63].
        fin[64 * blocs - 1 - j] = static_cast<std::uint8_t>(bits >> (8 * j));
    }
    for (std::size_t b = 0; b < blocs; ++b) {
        Compresser(h, fin.data() + 64 * b);
    }
    std::array<std::uint8_t, 32> empreinte{};
    for (std::size_t j = 0; j < 8; ++j) {
        for (std::size_t k = 0; k < 4; ++k) {
            // The high byte of each word comes first, whatever the byte order of the machine.
            empreinte[4 * j + k] = static_cast<std::uint8_t>(h[j] >> (24 - 8 * k));
        }
    }
    return empreinte;
}

std::string Crc32Hexa(std::span<const std::uint8_t> octets) {
    // Eight digits and the terminating zero; %08x keeps leading zeros, so the text has a fixed
    // width.
    char texte[9];
    std::snprintf(texte, sizeof texte, "%08x", static_cast<unsigned>(Crc32(octets)));
    return texte;
}

std::string Sha256Hexa(std::span<const std::uint8_t> octets) {
    return EnHexa(Sha256(octets));
}

}  // namespace valdorne
