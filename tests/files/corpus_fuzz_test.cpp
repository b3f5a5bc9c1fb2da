// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz targets' seed corpora, run through the same property checks in the
// normal build: every committed input, findings included, is checked on every
// run without libFuzzer.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/proprietes_fichiers.h"

namespace valdorne {
namespace {

using fuzz::DossierTravail;

std::vector<std::uint8_t> Contenu(const std::filesystem::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

using Verification = std::string (*)(const DossierTravail&, fuzz::Octets);

struct Cible {
    const char* nom;
    Verification verifier;
};

class CorpusFuzz : public ::testing::TestWithParam<Cible> {};

TEST_P(CorpusFuzz, ChaqueEntreeVerifieLesProprietes) {
    const Cible& cible = GetParam();
    DossierTravail dossier;
    ASSERT_TRUE(dossier.Pret());
    const std::filesystem::path corpus =
        std::filesystem::path(VALDORNE_DOSSIER_TESTS) / "fuzz" / cible.nom / "corpus";
    int entrees = 0;
    for (const auto& e : std::filesystem::directory_iterator(corpus)) {
        SCOPED_TRACE(e.path().filename().string());
        EXPECT_EQ(cible.verifier(dossier, Contenu(e.path())), "");
        ++entrees;
    }
    EXPECT_GE(entrees, 5) << "the corpus at " << corpus << " is missing";
}

INSTANTIATE_TEST_SUITE_P(Cibles, CorpusFuzz,
                         ::testing::Values(Cible{"lecture_hexa", fuzz::VerifierLectureHexa},
                                           Cible{"lecture_srec", fuzz::VerifierLectureSrec},
                                           Cible{"configuration", fuzz::VerifierConfiguration},
                                           Cible{"image_binaire", fuzz::VerifierImageBinaire}),
                         [](const auto& cible) { return std::string(cible.param.nom); });

// Inputs too big to commit, through the same checks.
TEST(CorpusFuzz, GrandesEntrees) {
    DossierTravail dossier;
    ASSERT_TRUE(dossier.Pret());
    std::vector<std::uint8_t> gros(70000);
    for (std::size_t i = 0; i < gros.size(); ++i) {
        gros[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    }
    EXPECT_EQ(fuzz::VerifierImageBinaire(dossier, gros), "");
    gros.resize(65536);
    EXPECT_EQ(fuzz::VerifierImageBinaire(dossier, gros), "");
    // As an image to save in records of 16: the whole 64 KiB round trip.
    gros.insert(gros.begin(), 15);
    EXPECT_EQ(fuzz::VerifierLectureHexa(dossier, gros), "");
}

}  // namespace
}  // namespace valdorne
