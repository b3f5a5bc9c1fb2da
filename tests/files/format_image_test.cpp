// SPDX-License-Identifier: GPL-3.0-or-later
// The format of an input told by its content, the output format by its name,
// and the decoding of an image from bytes in memory.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/format_image.h"
#include "outils_fichiers.h"

namespace valdorne {
namespace {

std::vector<std::uint8_t> Octets(std::string_view texte) {
    return {texte.begin(), texte.end()};
}

const std::string Hexa = ":0400100001020304E2\r\n:00000001FF\r\n";
const std::string Srec = "S107001001020304DE\nS9030000FC\n";

struct CasContenu {
    const char* nom;
    std::string contenu;
    FormatImage format;
    bool texte;
    std::string apparence;  // a part of it
};

// clang-format off
const std::vector<CasContenu> Cas{
    {"Hexa", Hexa, FormatImage::Hexa, false, ""},
    {"HexaApresLignesVidesEtMarqueOrdre", "\xEF\xBB\xBF\r\n\n" + Hexa, FormatImage::Hexa, false, ""},
    {"HexaSuiviDeCorruption", ":0400100001020304E2\n\x01\x02\xFF", FormatImage::Hexa, false, ""},
    {"HexaEnRetrait", "  :0400100001020304E2\n\t:00000001FF\n", FormatImage::Hexa, false, ""},
    {"Srec", Srec, FormatImage::Srec, false, ""},
    {"SrecEnRetrait", "\t S107001001020304DE\n", FormatImage::Srec, false, ""},
    {"SrecSeulementUneFin", "S9030000FC", FormatImage::Srec, false, ""},
    {"Binaire", std::string("\x00\x01\xFF\x3A", 4), FormatImage::Binaire, false, ""},
    {"BinaireCommencantParDeuxPoints", ":10000000\xFF\xFF", FormatImage::Binaire, false, ""},
    {"Texte", "Bonjour,\nvoici le firmware.\n", FormatImage::Binaire, true, "its first line: \"Bonjour,\""},
    {"TexteUtf8", "Réglages d'usine\n", FormatImage::Binaire, true, "\"Réglages d'usine\""},
    {"DeuxPointsSansEnregistrement", "  :hello\n", FormatImage::Binaire, true, "starts with ':'"},
    {"HexaMalFormeEnTete", ":04001000010G0304E2\n", FormatImage::Binaire, true, "not a record"},
    {"SrecMalForme", "S1 07 0010\n", FormatImage::Binaire, true, "starts as an S-record does"},
    {"Vidage", "0000: 01 02 03 04 05 06 07 08\n", FormatImage::Binaire, true, "hexadecimal dump"},
    {"Blancs", " \n\t\r\n", FormatImage::Binaire, true, "only blank characters"},
    {"LongueLigneCoupee", std::string(60, 'x') + "\n", FormatImage::Binaire, true, std::string(40, 'x') + "...\""},
    {"Utf8Invalide", "caf\xC3(\n", FormatImage::Binaire, false, ""},
    // What some shells write by default: a HEX file as UTF-16.
    {"Utf16", std::string("\xFF\xFE:\x00" "0\x00" "4\x00\r\x00\n\x00", 12), FormatImage::Binaire, true, "UTF-16"},
    {"Utf16GrosBout", std::string("\xFE\xFF\x00S\x00" "1", 6), FormatImage::Binaire, true, "UTF-16"},
    // A dump that starts as the mark does, then holds bytes no text has.
    {"CommeUtf16MaisBinaire", std::string("\xFF\xFE\x41\x00\x41\x01", 6), FormatImage::Binaire, false, ""},
};
// clang-format on

class Reconnaissance : public ::testing::TestWithParam<CasContenu> {};

TEST_P(Reconnaissance, ParLeContenu) {
    const auto& c = GetParam();
    const auto n = ReconnaitreContenu(Octets(c.contenu));
    EXPECT_EQ(n.format, c.format);
    EXPECT_EQ(n.texte, c.texte);
    EXPECT_NE(n.apparence.find(c.apparence), std::string::npos) << n.apparence;
}

INSTANTIATE_TEST_SUITE_P(Cas, Reconnaissance, ::testing::ValuesIn(Cas),
                         [](const auto& cas) { return std::string(cas.param.nom); });

TEST(FormatSelonNom, Extensions) {
    for (const char* nom : {"a.hex", "A.HEX", "b.ihx", "c.ihex", "dir.srec/x.hex"}) {
        EXPECT_EQ(FormatSelonNom(nom), FormatImage::Hexa) << nom;
    }
    for (const char* nom : {"a.srec", "a.s19", "a.S28", "a.s37", "a.mot"}) {
        EXPECT_EQ(FormatSelonNom(nom), FormatImage::Srec) << nom;
    }
    for (const char* nom : {"a.bin", "a", "a.eep", "hex", ".hex.bak"}) {
        EXPECT_EQ(FormatSelonNom(nom), FormatImage::Binaire) << nom;
    }
}

TEST(DecoderImage, EtendueEtNumerosDeLigne) {
    ImageMemoire image;
    image.fill(0xFF);
    int etendue = -1;
    std::string erreur;
    ASSERT_TRUE(
        DecoderImage(Octets("\xEF\xBB\xBF\n" + Hexa), FormatImage::Hexa, image, etendue, erreur))
        << erreur;
    EXPECT_EQ(etendue, 0x14);
    EXPECT_EQ(image[0x10], 1);
    EXPECT_EQ(image[0x13], 4);

    // Indented lines decode as the same records.
    for (const FormatImage f : {FormatImage::Hexa, FormatImage::Srec}) {
        const std::string& texte = f == FormatImage::Hexa ? Hexa : Srec;
        std::string enRetrait = "  " + texte;
        for (std::size_t i = enRetrait.find('\n'); i + 1 < enRetrait.size();
             i = enRetrait.find('\n', i + 2)) {
            enRetrait.insert(i + 1, 1, '\t');
        }
        image.fill(0xFF);
        ASSERT_TRUE(DecoderImage(Octets(enRetrait), f, image, etendue, erreur)) << erreur;
        EXPECT_EQ(etendue, 0x14);
        EXPECT_EQ(image[0x13], 4);
    }

    // Line numbers count from the top of the file, blank lines included.
    EXPECT_FALSE(DecoderImage(Octets("\n\n:0400100001020304E2\n:0400100001020304E3\n"),
                              FormatImage::Hexa, image, etendue, erreur));
    EXPECT_EQ(erreur, "line 4: wrong checksum");
    // A line cut at 79 characters keeps its number.
    EXPECT_FALSE(DecoderImage(Octets(":00000000" + std::string(80, '0') + "\n"), FormatImage::Hexa,
                              image, etendue, erreur));
    EXPECT_EQ(erreur, "line 1: not an Intel HEX record");
    EXPECT_FALSE(
        DecoderImage(Octets("\xEF\xBB\xBF\nS1FFF\n"), FormatImage::Srec, image, etendue, erreur));
    EXPECT_EQ(erreur, "line 2: odd number of hexadecimal digits");

    // No data record, or an empty binary: nothing to program.
    ASSERT_TRUE(DecoderImage(Octets(":00000001FF\n"), FormatImage::Hexa, image, etendue, erreur));
    EXPECT_EQ(etendue, 0);
    ASSERT_TRUE(DecoderImage(Octets("S0030000FC\nS5030000FC\n"), FormatImage::Srec, image, etendue,
                             erreur));
    EXPECT_EQ(etendue, 0);
    ASSERT_TRUE(DecoderImage({}, FormatImage::Binaire, image, etendue, erreur));
    EXPECT_EQ(etendue, 0);

    std::vector<std::uint8_t> grand(65537, 0x42);
    EXPECT_FALSE(DecoderImage(grand, FormatImage::Binaire, image, etendue, erreur));
    EXPECT_EQ(erreur, "larger than 65536 bytes");
    grand.pop_back();
    ASSERT_TRUE(DecoderImage(grand, FormatImage::Binaire, image, etendue, erreur));
    EXPECT_EQ(etendue, 65536);
    EXPECT_EQ(image[65535], 0x42);
}

}  // namespace
}  // namespace valdorne
