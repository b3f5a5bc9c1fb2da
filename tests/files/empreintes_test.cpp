// SPDX-License-Identifier: GPL-3.0-or-later
// The digests against published vectors; the block boundaries of SHA-256's
// padding are checked against sha256sum by the command-line tests.

#include "files/empreintes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace valdorne {
namespace {

std::vector<std::uint8_t> Octets(const std::string& texte) {
    return {texte.begin(), texte.end()};
}

TEST(Empreintes, VecteursPublies) {
    struct Cas {
        std::string donnees;
        const char* crc32;
        const char* sha256;
    };
    const std::vector<Cas> cas = {
        {"", "00000000", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "352441c2", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"123456789", "cbf43926",
         "15e2b0d3c33891ebb0f1ef609ec419420c20e320ce94c65fbc8c3312448eb225"},
        // 56 bytes: the length no longer fits the block, a second one is padded.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "171a3f5f",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "dc25bfbc",
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Cas& c : cas) {
        const auto octets = Octets(c.donnees);
        EXPECT_EQ(Crc32Hexa(octets), c.crc32) << c.donnees.size() << " bytes";
        EXPECT_EQ(Sha256Hexa(octets), c.sha256) << c.donnees.size() << " bytes";
    }
    EXPECT_EQ(Crc32(Octets("123456789")), 0xCBF43926U);
}

}  // namespace
}  // namespace valdorne
