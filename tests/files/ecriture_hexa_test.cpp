// SPDX-License-Identifier: GPL-3.0-or-later
// The Intel HEX writer, and files exchanged both ways with two tools nobody here
// wrote (objcopy from binutils, srec_cat from srecord).

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "commun/etat_programme.h"
#include "eeprom/catalogue.h"
#include "files/fichier_hexa.h"
#include "outils_fichiers.h"

namespace valdorne {
namespace {

using test::DossierTemporaire;
using test::LireOctets;
using test::LireTexte;
using test::OctetsVaries;

std::vector<std::string> Lignes(const std::string& texte) {
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    for (std::size_t fin; (fin = texte.find("\r\n", debut)) != std::string::npos; debut = fin + 2) {
        lignes.push_back(texte.substr(debut, fin - debut));
    }
    EXPECT_EQ(debut, texte.size()) << "text after the last CR LF";
    return lignes;
}

TEST(EcritureHexa, ExemplesDeReference) {
    DossierTemporaire dossier;
    std::vector<std::uint8_t> source(32, 0xFF);
    for (int i = 0; i < 16; ++i) {
        source[16 + i] = static_cast<std::uint8_t>(i);
    }
    ASSERT_TRUE(EcrireFichierHexa(32, 16, dossier / "a.hex", source.data()));
    EXPECT_EQ(LireTexte(dossier / "a.hex"),
              ":10000000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF00\r\n"
              ":10001000000102030405060708090A0B0C0D0E0F68\r\n"
              ":00000001FF\r\n");
}

TEST(EcritureHexa, BufferDeDemarrageChiffresMajuscules) {
    DossierTemporaire dossier;
    std::vector<std::uint8_t> ff(2048, 0xFF);
    ASSERT_TRUE(EcrireFichierHexa(2048, 16, dossier / "ff.hex", ff.data()));
    const auto lignes = Lignes(LireTexte(dossier / "ff.hex"));
    ASSERT_EQ(lignes.size(), 129U);
    EXPECT_EQ(lignes[1], ":10001000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF0");
    EXPECT_EQ(lignes[16], ":10010000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF");

    const auto varies = OctetsVaries(256, 1);
    ASSERT_TRUE(EcrireFichierHexa(256, 16, dossier / "v.hex", varies.data()));
    for (const auto& ligne : Lignes(LireTexte(dossier / "v.hex"))) {
        EXPECT_EQ(ligne.find_first_not_of(":0123456789ABCDEF"), std::string::npos) << ligne;
    }
}

// Every memory size: the exact file size, the last record at size - 16 (in
// its 64 KiB block), an extended linear address record before each block past
// the first, and the reader stores the same bytes and nothing above them.
TEST(EcritureHexa, ChaqueTypeRelu) {
    DossierTemporaire dossier;
    const auto source = OctetsVaries(TailleBuffer, 2);
    for (const auto& memoire : CatalogueMemoires) {
        SCOPED_TRACE(std::string(memoire.Type));
        const int taille = memoire.Taille;
        const int blocs = (taille - 1) / 65536;  // 04 records
        const std::string chemin = dossier / (std::string(memoire.Type) + ".hex");
        ASSERT_TRUE(EcrireFichierHexa(taille, 16, chemin, source.data()));
        const std::string texte = LireTexte(chemin);
        EXPECT_EQ(texte.size(), static_cast<std::size_t>(taille / 16 * 45 + 17 * blocs + 13));
        const auto lignes = Lignes(texte);
        ASSERT_EQ(lignes.size(), static_cast<std::size_t>(taille / 16 + blocs + 1));
        char adresse[8];
        std::snprintf(adresse, sizeof adresse, "%04X", (taille - 16) & 0xFFFF);
        EXPECT_EQ(lignes[lignes.size() - 2].substr(3, 4), adresse);
        EXPECT_EQ(lignes.back(), ":00000001FF");
        for (int b = 1; b <= blocs; ++b) {
            char extension[16];
            std::snprintf(extension, sizeof extension, ":02000004%04X%02X", b,
                          (256 - 6 - b) & 0xFF);
            EXPECT_EQ(lignes[static_cast<std::size_t>(b * 4097 - 1)], extension) << b;
        }

        std::vector<std::uint8_t> relu(TailleBuffer, 0x5A);
        const LectureFichierHexa l = LireFichierHexa(chemin, relu.data(), TailleBuffer);
        ASSERT_TRUE(l.Reussie()) << "line " << l.Texte.Ligne;
        EXPECT_EQ(l.Texte.OctetsLus, taille);
        EXPECT_TRUE(std::equal(relu.begin(), relu.begin() + taille, source.begin()));
        EXPECT_TRUE(
            std::all_of(relu.begin() + taille, relu.end(), [](auto o) { return o == 0x5A; }));
    }
}

TEST(EcritureHexa, RemplaceUnFichierPlusLongSansTrace) {
    DossierTemporaire dossier;
    const std::string chemin = dossier / "m.hex";
    test::EcrireFichier(chemin, std::string(10000, 'x'));
    const auto source = OctetsVaries(16, 3);
    ASSERT_TRUE(EcrireFichierHexa(16, 16, chemin, source.data()));
    EXPECT_EQ(LireTexte(chemin).size(), 58U);
    EXPECT_EQ(dossier.Noms(), std::vector<std::string>{"m.hex"});
}

TEST(EcritureHexa, RefuseCeQueLaPlusGrandeMemoireNeTientPas) {
    DossierTemporaire dossier;
    const auto source = OctetsVaries(TailleBuffer + 1, 4);
    EXPECT_FALSE(EcrireFichierHexa(TailleBuffer + 1, 16, dossier / "x.hex", source.data()));
    EXPECT_FALSE(EcrireFichierHexa(16, 0, dossier / "x.hex", source.data()));
    EXPECT_TRUE(dossier.Noms().empty());
}

// The reader takes at most 32 data bytes a record: a longer record would make a
// file that cannot be opened again.
TEST(EcritureHexa, EnregistrementsQueLeLecteurRelit) {
    DossierTemporaire dossier;
    const auto source = OctetsVaries(100, 5);
    EXPECT_FALSE(EcrireFichierHexa(100, 33, dossier / "x.hex", source.data()));
    EXPECT_FALSE(EcrireFichierHexa(100, 255, dossier / "x.hex", source.data()));
    EXPECT_TRUE(dossier.Noms().empty());

    ASSERT_TRUE(EcrireFichierHexa(100, 32, dossier / "x.hex", source.data()));
    std::vector<std::uint8_t> relu(TailleBuffer, 0);
    const LectureFichierHexa l = LireFichierHexa(dossier / "x.hex", relu.data(), TailleBuffer);
    ASSERT_TRUE(l.Reussie()) << "line " << l.Texte.Ligne;
    EXPECT_EQ(l.Texte.OctetsLus, 100);
    EXPECT_TRUE(std::equal(source.begin(), source.end(), relu.begin()));
    // 32 + 32 + 32 + 4 bytes: the last record is short.
    EXPECT_EQ(Lignes(LireTexte(dossier / "x.hex")).back(), ":00000001FF");
    EXPECT_EQ(Lignes(LireTexte(dossier / "x.hex")).size(), 5U);
}

// ---- Interoperation ----

bool OutilPresent(const std::string& nom) {
    return std::system(("command -v " + nom + " >/dev/null 2>&1").c_str()) == 0;
}

::testing::AssertionResult Executer(const std::string& commande) {
    if (std::system((commande + " 2>&1").c_str()) != 0) {
        return ::testing::AssertionFailure() << "failed: " << commande;
    }
    return ::testing::AssertionSuccess();
}

class Interoperation : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* outil : {"objcopy", "srec_cat"}) {
            if (!OutilPresent(outil)) {
                GTEST_SKIP() << outil << " is not installed (scripts/install-deps.sh)";
            }
        }
    }

    // Loads a file some tool made: success, and the source bytes at address 0.
    void VerifierLecture(const std::string& chemin, const std::vector<std::uint8_t>& attendu) {
        std::vector<std::uint8_t> relu(TailleBuffer, 0x5A);
        const LectureFichierHexa l = LireFichierHexa(chemin, relu.data(), TailleBuffer);
        ASSERT_TRUE(l.Reussie()) << "line " << l.Texte.Ligne;
        EXPECT_EQ(l.Texte.OctetsLus, static_cast<int>(attendu.size()));
        EXPECT_TRUE(std::equal(attendu.begin(), attendu.end(), relu.begin()));
        EXPECT_TRUE(std::all_of(relu.begin() + static_cast<std::ptrdiff_t>(attendu.size()),
                                relu.end(), [](auto o) { return o == 0x5A; }));
    }

    DossierTemporaire dossier;
};

TEST_F(Interoperation, FichiersDObjcopyEtDeSrecCatCharges) {
    // A short last record, the whole 64 KiB, and past it (extended linear records).
    for (const std::size_t taille : {std::size_t{300}, std::size_t{65536}, std::size_t{262144}}) {
        SCOPED_TRACE(taille);
        const auto source = OctetsVaries(taille, static_cast<unsigned>(taille));
        const std::string bin = dossier / "source.bin";
        test::EcrireFichier(bin, source);
        ASSERT_TRUE(
            Executer("objcopy -I binary -O ihex '" + bin + "' '" + dossier / "objcopy.hex" + "'"));
        ASSERT_TRUE(
            Executer("srec_cat '" + bin + "' -binary -o '" + dossier / "srec.hex" + "' -intel"));
        // srec_cat opens with an extended linear address record.
        EXPECT_EQ(LireTexte(dossier / "srec.hex").substr(0, 15), ":020000040000FA");
        VerifierLecture(dossier / "objcopy.hex", source);
        VerifierLecture(dossier / "srec.hex", source);
    }
}

TEST_F(Interoperation, AdressesDeDemarrageDesOutilsIgnorees) {
    const auto source = OctetsVaries(300, 5);
    const std::string bin = dossier / "source.bin";
    test::EcrireFichier(bin, source);
    // objcopy gives the start as a segment address (03), srec_cat as a linear one (05).
    ASSERT_TRUE(Executer("objcopy -I binary -O ihex --set-start 0x1234 '" + bin + "' '" +
                         dossier / "objcopy.hex" + "'"));
    ASSERT_TRUE(Executer("srec_cat '" + bin + "' -binary -execution-start-address=0x1234 -o '" +
                         dossier / "srec.hex" + "' -intel"));
    EXPECT_NE(LireTexte(dossier / "objcopy.hex").find(":0400000300001234B3"), std::string::npos);
    EXPECT_NE(LireTexte(dossier / "srec.hex").find(":0400000500001234B1"), std::string::npos);
    VerifierLecture(dossier / "objcopy.hex", source);
    VerifierLecture(dossier / "srec.hex", source);
}

TEST_F(Interoperation, DonneesAuDelaDe64KioRefusees) {
    test::EcrireFichier(dossier / "source.bin", OctetsVaries(16, 6));
    ASSERT_TRUE(Executer("srec_cat '" + dossier / "source.bin" + "' -binary -offset 0x10000 -o '" +
                         dossier / "haut.hex" + "' -intel"));
    std::vector<std::uint8_t> relu(65536, 0x5A);
    const LectureFichierHexa l = LireFichierHexa(dossier / "haut.hex", relu.data(), 65536);
    EXPECT_EQ(l.Texte.Refus, RefusHexa::Capacite);
    EXPECT_TRUE(std::all_of(relu.begin(), relu.end(), [](auto o) { return o == 0x5A; }));
}

TEST_F(Interoperation, FichiersEcritsLusParLesDeuxOutils) {
    for (const int taille : {16, 2048, 65536, 131072, 262144}) {
        SCOPED_TRACE(taille);
        const auto source = OctetsVaries(static_cast<std::size_t>(taille), 7);
        const std::string hex = dossier / "ecrit.hex";
        ASSERT_TRUE(EcrireFichierHexa(taille, 16, hex, source.data()));
        ASSERT_TRUE(
            Executer("objcopy -I ihex -O binary '" + hex + "' '" + dossier / "objcopy.bin" + "'"));
        ASSERT_TRUE(
            Executer("srec_cat '" + hex + "' -intel -o '" + dossier / "srec.bin" + "' -binary"));
        EXPECT_EQ(LireOctets(dossier / "objcopy.bin"), source);
        EXPECT_EQ(LireOctets(dossier / "srec.bin"), source);
    }
}

}  // namespace
}  // namespace valdorne
