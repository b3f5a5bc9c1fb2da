// SPDX-License-Identifier: GPL-3.0-or-later
// Motorola S-record: the reader's checks, each case a text, its outcome and the
// bytes it leaves; the writer; files exchanged both ways with objcopy and
// srec_cat.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "commun/etat_programme.h"
#include "files/fichier_srec.h"
#include "outils_fichiers.h"
#include "textes/fichiers.h"

namespace valdorne {
namespace {

using test::DossierTemporaire;
using test::LireOctets;
using test::LireTexte;
using test::OctetsVaries;

constexpr std::uint8_t Fond = 0xAA;

struct Bloc {
    int adresse;
    std::vector<std::uint8_t> octets;
};

struct CasSrec {
    const char* nom;
    std::optional<RefusSrec> refus;
    std::string texte;
    std::string message;  // the command line's words; empty: success
    std::vector<Bloc> stocke;
};

std::vector<std::uint8_t> Suite(int premier, int n) {
    std::vector<std::uint8_t> v;
    for (int i = 0; i < n; ++i) {
        v.push_back(static_cast<std::uint8_t>(premier + i));
    }
    return v;
}

const std::string S1 = "S107001001020304DE";  // 01 02 03 04 at 0x0010
const std::string S2 = "S206000100AABB93";    // AA BB at 0x0100
const std::string S3 = "S3060000020055A2";    // 55 at 0x0200
const std::vector<Bloc> TroisBlocs{{0x10, {1, 2, 3, 4}}, {0x100, {0xAA, 0xBB}}, {0x200, {0x55}}};

// clang-format off
const std::vector<CasSrec> Cas{
    {"TroisLargeursDAdresse", std::nullopt, "S0030000FC\n" + S1 + "\n" + S2 + "\n" + S3 + "\nS70500000000FA\n", "",
     TroisBlocs},
    {"MinusculesCrLfLignesVidesBlancsFinaux", std::nullopt,
     "\r\nS107001001020304de  \r\n\r\n\t\r\n" + S2 + "\t\r\n" + S3 + "\r\nS804000000FB\r\n\r\n", "",
     TroisBlocs},
    // srec_cat's habit: a count and no end record.
    {"CompteSansFin", std::nullopt, S1 + "\n" + S2 + "\nS5030002FA\n", "", {TroisBlocs[0], TroisBlocs[1]}},
    {"SansFinDeLigne", std::nullopt, S1, "", {TroisBlocs[0]}},
    {"Vide", std::nullopt, "", "", {}},
    {"DernierOctetsAFFFF", std::nullopt, "S113FFF0000102030405060708090A0B0C0D0E0F85\nS9030000FC\n", "",
     {{0xFFF0, Suite(0, 16)}}},
    {"CompteFaux", RefusSrec::CompteEnregistrements, S1 + "\nS5030002FA\n",
     "line 2: the S5 record counts 2 data records, the file holds 1 before it", {TroisBlocs[0]}},
    {"CompteFauxDeUn", RefusSrec::CompteEnregistrements, "S5030001FB\n",
     "line 1: the S5 record counts 1 data record, the file holds 0 before it", {}},
    {"SommeFausseApresUnBon", RefusSrec::Somme, S1 + "\nS106002009080700\n",
     "line 2: checksum 0x00, the record's bytes give 0xC1", {TroisBlocs[0]}},
    {"NombreFaux", RefusSrec::CompteFaux, "S108001001020304DE\n", "line 1: the byte count says 8 bytes, the line holds 7", {}},
    {"NombreFauxDeUn", RefusSrec::CompteFaux, "S101\n", "line 1: the byte count says 1 byte, the line holds 0", {}},
    {"PasUnEnregistrement", RefusSrec::PasEnregistrement, "\n\nbonjour\n", "line 3: not an S-record (a record starts with S and its type digit)", {}},
    {"S4", RefusSrec::TypeS4, "S4030000FC\n", "line 1: S4 is not a record type", {}},
    {"ChiffreInvalide", RefusSrec::ChiffreInvalide, "S1070010010G0304DE\n", "line 1: 'G' at column 12 is not a hexadecimal digit", {}},
    {"CaractereDeControle", RefusSrec::ChiffreInvalide, "S10700100102\x01" "0304DE\n", "line 1: byte 0x01 at column 13 is not a hexadecimal digit", {}},
    {"ChiffresImpairs", RefusSrec::ChiffresImpairs, "S107001001020304D\n", "line 1: odd number of hexadecimal digits", {}},
    {"SansNombre", RefusSrec::SansCompte, "S9\n", "line 1: no byte count", {}},
    {"TropCourtPourS2", RefusSrec::TropCourt, "S2030000FC\n", "line 1: too short for an S2 record: 3 bytes where its address and checksum take 4", {}},
    {"TropCourtPourS1", RefusSrec::TropCourt, "S101FE\n", "line 1: too short for an S1 record: 1 byte where its address and checksum take 3", {}},
    {"AuDelaDeFFFF", RefusSrec::HorsCapacite, "S21400FFF8000102030405060708090A0B0C0D0E0F7C\n",
     "line 1: data at 0xFFF8-0x10007 goes past address 0xFFFF", {}},
    {"DonneesDansUneFin", RefusSrec::FinAvecDonnees, "S904000001FA\n", "line 1: an S9 record holds an address, no data", {}},
    {"DonneesDansUnCompte", RefusSrec::CompteAvecDonnees, "S10500001122C7\nS5040001AA50\n", "line 2: an S5 record holds a count, no data",
     {{0, {0x11, 0x22}}}},
    // Two files put end to end: the second one's data would be lost silently.
    {"ApresLaFin", RefusSrec::ApresFin, S1 + "\nS9030000FC\n\n" + S2 + "\n", "line 4: text after the end record of line 2",
     {TroisBlocs[0]}},
    {"DeuxFichiersBoutABout", RefusSrec::ApresFin, "S0030000FC\n" + S1 + "\nS9030000FC\nS0030000FC\n" + S2 + "\nS9030000FC\n",
     "line 4: text after the end record of line 3", {TroisBlocs[0]}},
    {"FinDOSApresLaFin", std::nullopt, S1 + "\r\nS9030000FC\r\n\x1A", "", {TroisBlocs[0]}},
    {"MemeValeurDeuxFois", std::nullopt, S1 + "\n" + S1 + "\n", "", {TroisBlocs[0], TroisBlocs[0]}},
    {"DeuxValeursPourUneAdresse", RefusSrec::Contradiction, S1 + "\nS1040012AA3F\n",
     "line 2: address 0x0012 already holds 0x03 from an earlier record, this one gives 0xAA", {TroisBlocs[0]}},
};
// clang-format on

class LireSrec : public ::testing::TestWithParam<CasSrec> {};

TEST_P(LireSrec, IssueEtOctets) {
    const auto& c = GetParam();
    std::vector<std::uint8_t> destination(65536, Fond);
    const std::vector<std::uint8_t> texte(c.texte.begin(), c.texte.end());
    const LectureSrec l = LireTexteSrec(texte, destination.data(), 65536);
    EXPECT_EQ(l.Refus, c.refus);
    EXPECT_EQ(textes::cli::RefusSrec(l), c.message);

    std::vector<std::uint8_t> attendu(65536, Fond);
    int attendusOctets = 0;
    int attendueFin = 0;
    for (const auto& b : c.stocke) {
        std::copy(b.octets.begin(), b.octets.end(), attendu.begin() + b.adresse);
        attendusOctets += static_cast<int>(b.octets.size());
        attendueFin = std::max(attendueFin, b.adresse + static_cast<int>(b.octets.size()));
    }
    EXPECT_EQ(destination, attendu);
    EXPECT_EQ(l.Octets, attendusOctets);
    EXPECT_EQ(l.FinDonnees, attendueFin);
}

INSTANTIATE_TEST_SUITE_P(Cas, LireSrec, ::testing::ValuesIn(Cas),
                         [](const auto& cas) { return std::string(cas.param.nom); });

TEST(LireSrec, CapaciteDonnee) {
    std::vector<std::uint8_t> destination(300, Fond);
    const std::string bon = "S1130110000102030405060708090A0B0C0D0E0F63\n";   // ends at 0x011F
    const std::string trop = "S1130120000102030405060708090A0B0C0D0E0F53\n";  // to 0x012F
    EXPECT_TRUE(LireTexteSrec({reinterpret_cast<const std::uint8_t*>(bon.data()), bon.size()},
                              destination.data(), 300)
                    .Reussie());
    const LectureSrec l = LireTexteSrec(
        {reinterpret_cast<const std::uint8_t*>(trop.data()), trop.size()}, destination.data(), 300);
    EXPECT_EQ(l.Refus, RefusSrec::HorsCapacite);
    EXPECT_EQ(l.Adresse, 0x120);
    EXPECT_EQ(l.Nombre, 16);
    EXPECT_EQ(l.Capacite, 300);
}

TEST(EcritureSrec, ExempleEtAllerRetour) {
    DossierTemporaire dossier;
    std::vector<std::uint8_t> source = Suite(0, 20);
    ASSERT_TRUE(EcrireFichierSrec(20, 16, dossier / "a.srec", source.data()));
    EXPECT_EQ(LireTexte(dossier / "a.srec"),
              "S0030000FC\r\n"
              "S1130000000102030405060708090A0B0C0D0E0F74\r\n"
              "S107001010111213A2\r\n"
              "S9030000FC\r\n");

    // The whole 64 KiB, read back: same bytes, nothing else touched.
    const auto tout = OctetsVaries(65536, 8);
    ASSERT_TRUE(EcrireFichierSrec(65536, 16, dossier / "b.srec", tout.data()));
    const auto texte = LireOctets(dossier / "b.srec");
    std::vector<std::uint8_t> relu(65536, Fond);
    const LectureSrec l = LireTexteSrec(texte, relu.data(), 65536);
    ASSERT_TRUE(l.Reussie()) << textes::cli::RefusSrec(l);
    EXPECT_EQ(relu, tout);
    EXPECT_EQ(l.FinDonnees, 65536);
}

TEST(EcritureSrec, RefuseCeQueLaPlusGrandeMemoireNeTientPas) {
    DossierTemporaire dossier;
    const auto source = OctetsVaries(TailleBuffer + 1, 4);
    EXPECT_FALSE(EcrireFichierSrec(TailleBuffer + 1, 16, dossier / "x.srec", source.data()));
    EXPECT_FALSE(EcrireFichierSrec(16, 0, dossier / "x.srec", source.data()));
    EXPECT_FALSE(EcrireFichierSrec(300, 253, dossier / "x.srec", source.data()));
    EXPECT_TRUE(dossier.Noms().empty());
    ASSERT_TRUE(EcrireFichierSrec(300, 252, dossier / "x.srec", source.data()));
}

// ---- Interoperation ----

bool OutilsPresents() {
    return std::system(
               "command -v objcopy >/dev/null 2>&1 && command -v srec_cat >/dev/null 2>&1") == 0;
}

::testing::AssertionResult Executer(const std::string& commande) {
    if (std::system((commande + " 2>&1").c_str()) != 0) {
        return ::testing::AssertionFailure() << "failed: " << commande;
    }
    return ::testing::AssertionSuccess();
}

class InteroperationSrec : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!OutilsPresents()) {
            GTEST_SKIP() << "objcopy or srec_cat is not installed (scripts/install-deps.sh)";
        }
    }
    void VerifierLecture(const std::string& chemin, const std::vector<std::uint8_t>& attendu,
                         int adresse = 0) {
        SCOPED_TRACE(chemin);
        const auto texte = LireOctets(chemin);
        std::vector<std::uint8_t> relu(65536, Fond);
        const LectureSrec l = LireTexteSrec(texte, relu.data(), 65536);
        ASSERT_TRUE(l.Reussie()) << textes::cli::RefusSrec(l);
        std::vector<std::uint8_t> attenduTout(65536, Fond);
        std::copy(attendu.begin(), attendu.end(), attenduTout.begin() + adresse);
        EXPECT_EQ(relu, attenduTout);
    }
    DossierTemporaire dossier;
};

TEST_F(InteroperationSrec, FichiersDesOutilsCharges) {
    const auto source = OctetsVaries(300, 11);
    const std::string bin = dossier / "source.bin";
    test::EcrireFichier(bin, source);
    const std::string q = "'";
    // objcopy: S0 with the file name, S1, S9; srec_cat: S0, S1, an S5 count, no end.
    ASSERT_TRUE(
        Executer("objcopy -I binary -O srec " + q + bin + q + " " + q + dossier / "o.srec" + q));
    ASSERT_TRUE(Executer("srec_cat " + q + bin + q + " -binary -o " + q + dossier / "s.srec" + q +
                         " -motorola"));
    VerifierLecture(dossier / "o.srec", source);
    VerifierLecture(dossier / "s.srec", source);
    // 24- and 32-bit records, still below 64 KiB: S2/S8 and S3/S7.
    ASSERT_TRUE(Executer("objcopy -I binary -O srec --srec-forceS3 --change-addresses 0x1000 " + q +
                         bin + q + " " + q + dossier / "o3.srec" + q));
    ASSERT_TRUE(Executer("srec_cat " + q + bin + q + " -binary -offset 0x2000 -o " + q +
                         dossier / "s2.srec" + q + " -motorola -address-length=3"));
    EXPECT_NE(LireTexte(dossier / "o3.srec").find("\nS3"), std::string::npos);
    EXPECT_NE(LireTexte(dossier / "s2.srec").find("\nS2"), std::string::npos);
    VerifierLecture(dossier / "o3.srec", source, 0x1000);
    VerifierLecture(dossier / "s2.srec", source, 0x2000);
}

TEST_F(InteroperationSrec, DonneesAuDelaDe64KioRefusees) {
    test::EcrireFichier(dossier / "source.bin", OctetsVaries(16, 6));
    ASSERT_TRUE(Executer("srec_cat '" + dossier / "source.bin" + "' -binary -offset 0x10000 -o '" +
                         dossier / "haut.srec" + "' -motorola"));
    const auto texte = LireOctets(dossier / "haut.srec");
    std::vector<std::uint8_t> relu(65536, Fond);
    const LectureSrec l = LireTexteSrec(texte, relu.data(), 65536);
    EXPECT_EQ(l.Refus, RefusSrec::HorsCapacite);
    EXPECT_EQ(l.Ligne, 2);
    EXPECT_EQ(l.Adresse, 0x10000);
}

TEST_F(InteroperationSrec, FichiersEcritsLusParLesDeuxOutils) {
    // Past 64 KiB: S1 records below it, S2 from it on, an S8 end.
    for (const int taille : {16, 300, 65536, 131072, 262144}) {
        SCOPED_TRACE(taille);
        const auto source = OctetsVaries(static_cast<std::size_t>(taille), 7);
        const std::string srec = dossier / "ecrit.srec";
        ASSERT_TRUE(EcrireFichierSrec(taille, 16, srec, source.data()));
        const std::string texte = LireTexte(srec);
        EXPECT_EQ(texte.find("\nS2") != std::string::npos, taille > 65536);
        EXPECT_EQ(texte.ends_with("S804000000FB\r\n"), taille > 65536);
        EXPECT_NE(texte.find("\nS1130000"), std::string::npos);
        ASSERT_TRUE(
            Executer("objcopy -I srec -O binary '" + srec + "' '" + dossier / "objcopy.bin" + "'"));
        ASSERT_TRUE(Executer("srec_cat '" + srec + "' -motorola -o '" + dossier / "srec.bin" +
                             "' -binary"));
        EXPECT_EQ(LireOctets(dossier / "objcopy.bin"), source);
        EXPECT_EQ(LireOctets(dossier / "srec.bin"), source);
    }
}

}  // namespace
}  // namespace valdorne
