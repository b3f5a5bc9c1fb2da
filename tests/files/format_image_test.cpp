// SPDX-License-Identifier: GPL-3.0-or-later
// The format of an input told by its content, the output format by its name,
// and the decoding of an image from bytes in memory.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/format_image.h"
#include "outils_fichiers.h"
#include "textes/fichiers.h"

namespace valdorne {
namespace {

// Checks how the bytes of an input become a firmware image: recognition by content, choice of
// format from content and name, and decoding into memory. The Hexa and Srec samples feed the
// recognition table, the choice table and the decoding test, so changing either one changes what
// all three expect. Octets turns each sample into the byte vector that the tested functions take.
// The decoding test reuses one image and one result from step to step, so the image is refilled
// wherever an earlier load could make a later check pass.
std::vector<std::uint8_t> Octets(std::string_view texte) {
    // Each char becomes an unsigned byte, so \xFF arrives as 255 even where char is signed. The
    // length comes from the view, so zero bytes inside the text are kept.
    return {texte.begin(), texte.end()};
}

// The first record puts 01 02 03 04 at 0010. Its bytes 04 + 00 + 10 + 00 + 01 + 02 + 03 + 04 add
// up to 1E, and the checksum E2 brings the sum to 100, whose low byte is zero.
const std::string Hexa = ":0400100001020304E2\r\n:00000001FF\r\n";
// The same four bytes at the same address as Hexa. The count 07 covers two address bytes, four
// data bytes and the checksum; the sum is 21 and its complement DE. Lines end in a bare LF here,
// in CR LF above.
const std::string Srec = "S107001001020304DE\nS9030000FC\n";

struct CasContenu {
    const char* nom;
    std::string contenu;
    // Text is expected as Binaire too, so format alone does not tell text from binary data: texte
    // does, and aspect then says what kind of text it is.
    FormatImage format;
    bool texte;
    AspectTexte aspect;
    std::string apparence;  // a part of the command line's words
};

// clang-format off
const std::vector<CasContenu> Cas{
    {"Hexa", Hexa, FormatImage::Hexa, false, AspectTexte::Aucun, ""},
    {"HexaApresLignesVidesEtMarqueOrdre", "\xEF\xBB\xBF\r\n\n" + Hexa, FormatImage::Hexa, false, AspectTexte::Aucun, ""},
    {"HexaSuiviDeCorruption", ":0400100001020304E2\n\x01\x02\xFF", FormatImage::Hexa, false, AspectTexte::Aucun, ""},
    {"HexaEnRetrait", "  :0400100001020304E2\n\t:00000001FF\n", FormatImage::Hexa, false, AspectTexte::Aucun, ""},
    {"Srec", Srec, FormatImage::Srec, false, AspectTexte::Aucun, ""},
    {"SrecEnRetrait", "\t S107001001020304DE\n", FormatImage::Srec, false, AspectTexte::Aucun, ""},
    {"SrecSeulementUneFin", "S9030000FC", FormatImage::Srec, false, AspectTexte::Aucun, ""},
    {"Binaire", std::string("\x00\x01\xFF\x3A", 4), FormatImage::Binaire, false, AspectTexte::Aucun, ""},
    {"BinaireCommencantParDeuxPoints", ":10000000\xFF\xFF", FormatImage::Binaire, false, AspectTexte::Aucun, ""},
    {"Texte", "Bonjour,\nvoici le firmware.\n", FormatImage::Binaire, true, AspectTexte::Texte, "its first line: \"Bonjour,\""},
    {"TexteUtf8", "Réglages d'usine\n", FormatImage::Binaire, true, AspectTexte::Texte, "\"Réglages d'usine\""},
    {"DeuxPointsSansEnregistrement", "  :hello\n", FormatImage::Binaire, true, AspectTexte::DeuxPoints, "starts with ':'"},
    {"HexaMalFormeEnTete", ":04001000010G0304E2\n", FormatImage::Binaire, true, AspectTexte::DeuxPoints, "not a record"},
    {"SrecMalForme", "S1 07 0010\n", FormatImage::Binaire, true, AspectTexte::DebutSrec, "starts as an S-record does"},
    {"Vidage", "0000: 01 02 03 04 05 06 07 08\n", FormatImage::Binaire, true, AspectTexte::Vidage, "hexadecimal dump"},
    {"Blancs", " \n\t\r\n", FormatImage::Binaire, true, AspectTexte::Blancs, "only blank characters"},
    {"LongueLigneCoupee", std::string(60, 'x') + "\n", FormatImage::Binaire, true, AspectTexte::Texte, std::string(40, 'x') + "...\""},
    {"Utf8Invalide", "caf\xC3(\n", FormatImage::Binaire, false, AspectTexte::Aucun, ""},
    // What some shells write by default: a HEX file as UTF-16.
    {"Utf16", std::string("\xFF\xFE:\x00" "0\x00" "4\x00\r\x00\n\x00", 12), FormatImage::Binaire, true, AspectTexte::Utf16, "UTF-16"},
    {"Utf16GrosBout", std::string("\xFE\xFF\x00S\x00" "1", 6), FormatImage::Binaire, true, AspectTexte::Utf16, "UTF-16"},
    // A dump that starts as the mark does, then holds bytes no text has.
    {"CommeUtf16MaisBinaire", std::string("\xFF\xFE\x41\x00\x41\x01", 6), FormatImage::Binaire, false, AspectTexte::Aucun, ""},
};
// clang-format on

class Reconnaissance : public ::testing::TestWithParam<CasContenu> {};

TEST_P(Reconnaissance, ParLeContenu) {
    const auto& c = GetParam();
    const auto n = ReconnaitreContenu(Octets(c.contenu));
    EXPECT_EQ(n.format, c.format);
    EXPECT_EQ(n.texte, c.texte);
    EXPECT_EQ(n.aspect, c.aspect);
    const std::string mots = textes::cli::AspectTexte(n);
    // Only a part of the wording is looked for, so the rest of the sentence can change without
    // touching the table.
    EXPECT_NE(mots.find(c.apparence), std::string::npos) << mots;
}

// The names become part of the test names, so each must be unique and made of letters, digits or
// underscores. Hexa, Srec and Cas are initialised in the order they are written, so the table must
// stay above this line and below its samples.
INSTANTIATE_TEST_SUITE_P(Cas, Reconnaissance, ::testing::ValuesIn(Cas),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// The rule both programs read an input by: the content first, then the name
// only to refuse binary data it calls text.
TEST(ChoisirFormat, LeContenuPuisLeNom) {
    using R = ChoixFormat::Refus;
    // The length is given because the first byte is zero: without it the string would end there
    // and be empty.
    const std::string binaire("\x00\x01\xFF", 3);
    struct CasChoix {
        std::string contenu;
        std::string nom;
        R cause;
        FormatImage format;
        // Not simply what the extension says: the S-record named a.hex expects Binaire here. The
        // extension's format is expected only in the rows refused as NommeEnTexte, where it is the
        // name that contradicts the content.
        FormatImage formatNom;
    };
    const std::vector<CasChoix> cas = {
        {Hexa, "a.bin", R::Aucun, FormatImage::Hexa, FormatImage::Binaire},
        {Srec, "a.hex", R::Aucun, FormatImage::Srec, FormatImage::Binaire},
        {binaire, "a.bin", R::Aucun, FormatImage::Binaire, FormatImage::Binaire},
        {binaire, "", R::Aucun, FormatImage::Binaire, FormatImage::Binaire},
        {binaire, "a.HEX", R::NommeEnTexte, FormatImage::Binaire, FormatImage::Hexa},
        {binaire, "a.s19", R::NommeEnTexte, FormatImage::Binaire, FormatImage::Srec},
        {"Bonjour\n", "a.bin", R::Texte, FormatImage::Binaire, FormatImage::Binaire},
    };
    for (const CasChoix& c : cas) {
        const ChoixFormat choix = ChoisirFormat(Octets(c.contenu), c.nom);
        EXPECT_EQ(choix.Cause, c.cause) << c.nom;
        EXPECT_EQ(choix.Format, c.format) << c.nom;
        EXPECT_EQ(choix.FormatNom, c.formatNom) << c.nom;
    }
}

TEST(FormatSelonNom, Extensions) {
    // Case does not matter, and the extension is taken from the last part of the path:
    // dir.srec/x.hex is HEX despite its folder.
    for (const char* nom : {"a.hex", "A.HEX", "b.ihx", "c.ihex", "dir.srec/x.hex"}) {
        EXPECT_EQ(FormatSelonNom(nom), FormatImage::Hexa) << nom;
    }
    for (const char* nom : {"a.srec", "a.s19", "a.S28", "a.s37", "a.mot"}) {
        EXPECT_EQ(FormatSelonNom(nom), FormatImage::Srec) << nom;
    }
    // Binaire is the answer for whatever is not listed: no extension, an unknown one, the bare
    // word hex without a dot, or .hex.bak, where the last extension counts.
    for (const char* nom : {"a.bin", "a", "a.eep", "hex", ".hex.bak"}) {
        EXPECT_EQ(FormatSelonNom(nom), FormatImage::Binaire) << nom;
    }
}

TEST(DecoderImage, EtendueEtNumerosDeLigne) {
    ImageMemoire image;
    image.fill(0xFF);
    DecodageImage d = DecoderImage(Octets("\xEF\xBB\xBF\n" + Hexa), FormatImage::Hexa, image);
    ASSERT_TRUE(d.Reussi()) << textes::cli::RefusDecodage(d);
    // The extent is one past the highest address written, counted from 0 and not from the first
    // byte: 0x10 + 4 = 0x14.
    EXPECT_EQ(d.Etendue, 0x14);
    EXPECT_EQ(image[0x10], 1);
    EXPECT_EQ(image[0x13], 4);

    // Indented lines decode as the same records.
    for (const FormatImage f : {FormatImage::Hexa, FormatImage::Srec}) {
        const std::string& texte = f == FormatImage::Hexa ? Hexa : Srec;
        std::string enRetrait = "  " + texte;
        // Puts a tab after each line feed except the last. The search resumes at i + 2, past the
        // tab just inserted. The text must end in a line feed: that is where i + 1 reaches the
        // size and the loop stops, whereas a search that found nothing would give npos, and npos +
        // 1 wraps to 0.
        for (std::size_t i = enRetrait.find('\n'); i + 1 < enRetrait.size();
             i = enRetrait.find('\n', i + 2)) {
            enRetrait.insert(i + 1, 1, '\t');
        }
        // Without this the bytes of the previous load would satisfy the check on 0x13 even if
        // nothing were decoded.
        image.fill(0xFF);
        d = DecoderImage(Octets(enRetrait), f, image);
        ASSERT_TRUE(d.Reussi()) << textes::cli::RefusDecodage(d);
        EXPECT_EQ(d.Etendue, 0x14);
        EXPECT_EQ(image[0x13], 4);
    }

    // Line numbers count from the top of the file, blank lines included.
    d = DecoderImage(Octets("\n\n:0400100001020304E2\n:0400100001020304E3\n"), FormatImage::Hexa,
                     image);
    // Cause tells which of the two detailed results, Hexa or Srec, holds the reason and the line.
    EXPECT_EQ(d.Cause, DecodageImage::Refus::Hexa);
    EXPECT_EQ(d.Hexa.Refus, RefusHexa::Somme);
    EXPECT_EQ(d.Hexa.Ligne, 4);
    // And so does the end record a second file follows.
    d = DecoderImage(Octets("\n:00000001FF\n\n:0400100001020304E2\n"), FormatImage::Hexa, image);
    EXPECT_EQ(d.Hexa.Refus, RefusHexa::ApresFin);
    EXPECT_EQ(d.Hexa.Ligne, 4);
    EXPECT_EQ(d.Hexa.LigneFin, 2);
    // A line cut at 79 characters keeps its number.
    d = DecoderImage(Octets(":0000000000" + std::string(68, ' ') + "0000\n"), FormatImage::Hexa,
                     image);
    EXPECT_EQ(d.Hexa.Refus, RefusHexa::Format);
    EXPECT_EQ(d.Hexa.Ligne, 1);
    d = DecoderImage(Octets("\xEF\xBB\xBF\nS1FFF\n"), FormatImage::Srec, image);
    EXPECT_EQ(d.Cause, DecodageImage::Refus::Srec);
    // After S1 come three digits, FFF, which cannot form whole bytes.
    EXPECT_EQ(d.Srec.Refus, RefusSrec::ChiffresImpairs);
    EXPECT_EQ(d.Srec.Ligne, 2);

    // No data record, or an empty binary: nothing to program.
    for (const auto& [texte, format] : std::vector<std::pair<std::string, FormatImage>>{
             {":00000001FF\n", FormatImage::Hexa},
             {"S0030000FC\nS5030000FC\n", FormatImage::Srec},
             {"", FormatImage::Binaire}}) {
        d = DecoderImage(Octets(texte), format, image);
        EXPECT_TRUE(d.Reussi()) << texte;
        EXPECT_EQ(d.Etendue, 0) << texte;
    }

    // One byte over the buffer is refused, and Capacite names the limit rather than the size
    // received. Removing that byte gives the largest binary accepted, whose last byte must land at
    // TailleBuffer - 1.
    std::vector<std::uint8_t> grand(TailleBuffer + 1, 0x42);
    d = DecoderImage(grand, FormatImage::Binaire, image);
    EXPECT_EQ(d.Cause, DecodageImage::Refus::TropGrand);
    EXPECT_EQ(d.Capacite, static_cast<std::size_t>(TailleBuffer));
    grand.pop_back();
    d = DecoderImage(grand, FormatImage::Binaire, image);
    ASSERT_TRUE(d.Reussi());
    EXPECT_EQ(d.Etendue, TailleBuffer);
    EXPECT_EQ(image[TailleBuffer - 1], 0x42);
}

}  // namespace
}  // namespace valdorne
