// SPDX-License-Identifier: GPL-3.0-or-later
// The Intel HEX reader: each case is a file, the outcome, the bytes it leaves in
// the destination and OctetsLus.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "files/fichier_hexa.h"
#include "outils_fichiers.h"

namespace valdorne {
namespace {

using test::DossierTemporaire;

// Runs the Intel HEX loader on files written for the occasion and checks its verdict, message,
// byte count and the memory it leaves. The table of cases feeds one parameterised test: the text
// goes to a scratch file, LireFichierHexa loads it into a 64 KiB buffer filled with Fond, and the
// whole buffer is compared with one rebuilt from the expected blocks. Plain tests then cover a
// missing path, paths that are not regular files, a smaller destination and the digit pair
// decoder. Messages are compared in full, so a change of wording in the loader must be made here
// too.
const std::string Format = "Erreur : le fichier n'est pas au format HEXA de chez Intel !";
const std::string Nombre = "Erreur : nombre d'octets de l'échantillon inconnu !";
const std::string TropLong = "Erreur : trop de données sur une même ligne (maxi : 32o) !";
const std::string Adresse = "Erreur : adresse de l'échantillon incorrecte !";
const std::string Capacite = "Erreur : le nombre de données dépasse la capacité du Buffer !";
const std::string SommeAbsente = "Erreur : absence de la somme de controle !";
const std::string Donnees = "Erreur : certaines données sont invalides (non HEXA) !";
const std::string Somme = "Erreur : mauvaise valeur de la somme de contrôle !";

// No expected block contains this value, so a byte left unwritten, or one written in the wrong
// place, shows up in the comparison.
constexpr std::uint8_t Fond = 0xAA;  // what the destination holds before the load

// Blocks are copied over the expected memory without a bounds check: adresse plus the number of
// bytes must not exceed 65536.
struct Bloc {
    int adresse;
    std::vector<std::uint8_t> octets;
};

// A failing case can still list blocks, because records accepted before the bad one stay in the
// destination. In MauvaiseSommeEnTroisiemeLigne two records store 4 + 4 bytes, and the 4 of the
// rejected one bring the count to 12.
struct CasLecture {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* nom;
    std::string contenu;
    std::string message;  // empty: success
    std::vector<Bloc> stocke;
    // Counting goes on after a bad pair: in LettreGDansLesDonnees the pairs are 01, G2, 03, 04, so
    // 3 is expected.
    int octetsLus;
};

// The cast keeps the low 8 bits, so a run going past 255 would start again at 0.
std::vector<std::uint8_t> Suite(int premier, int n) {
    std::vector<std::uint8_t> v;
    for (int i = 0; i < n; ++i) {
        v.push_back(static_cast<std::uint8_t>(premier + i));
    }
    return v;
}

// 32 bytes 20..3F at 0000: the longest valid line, 75 characters.
const std::string Ligne32 =
    ":20000000202122232425262728292A2B2C2D2E2F303132333435363738393A3B3C3D3E3FF0";

// A record's last pair is the two's complement of the sum of the others: for :02000000ABCD86, 02 +
// AB + CD = 17A, and 100 - 7A = 86. Segment bases are multiplied by 16: 0FFF gives FFF0, where 16
// bytes just fit, while the same data at offset 1 would need address 10000 and is refused. The
// long lines are cut into pieces of 79 characters: Ligne32 has 75, so four spaces fill the first
// piece and the end record behind them is read as a line of its own.
const std::vector<CasLecture> Cas{
    {"FichierVide", "", "", {}, 0},
    {"SansEnregistrementDeFin", ":0400100001020304E2\n", "", {{0x10, {1, 2, 3, 4}}}, 4},
    {"LignesApresLaFinJamaisLues",
     ":02000000ABCD86\n:00000001FF\nn'importe quoi\n:020002001122C9\n",
     "",
     {{0, {0xAB, 0xCD}}},
     2},
    {"FinDOSSansLignesEnsuite", ":02000000ABCD86\r\n:00000001FF\r\n", "", {{0, {0xAB, 0xCD}}}, 2},
    {"LigneVide", ":02000000ABCD86\n\n:00000001FF\n", Format, {{0, {0xAB, 0xCD}}}, 2},
    {"PasUnEnregistrement", "S1130000\n", Format, {}, 0},
    {"MinusculesPartout",
     ":04a00000abCdeF0fe6\n:00000001ff\n",
     "",
     {{0xA000, {0xAB, 0xCD, 0xEF, 0x0F}}},
     4},
    {"NombreNonHexa", ":G2000000ABCD86\n", Nombre, {}, 0},
    {"TrentetroisOctets",
     ":21000000000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F20CF\n",
     TropLong,
     {},
     0},
    {"AdresseNonHexa", ":0200Z000ABCD86\n", Adresse, {}, 0},
    {"SeizeOctetsEnFFF0",
     ":10FFF000000102030405060708090A0B0C0D0E0F89\n",
     "",
     {{0xFFF0, Suite(0, 16)}},
     16},
    {"SeizeOctetsEnFFF1", ":10FFF100000102030405060708090A0B0C0D0E0F88\n", Capacite, {}, 0},
    {"DonneesUnePaireTropCourtes", ":04000000010203F2\n", SommeAbsente, {}, 0},
    // The valid pairs of a rejected record are counted, never stored.
    {"LettreGDansLesDonnees", ":0400000001G20304F2\n", Donnees, {}, 3},
    {"BlancDansLesDonnees", ":0400000001 20304F2\n", Donnees, {}, 3},
    {"FinAvecFE", ":00000001FE\n", Somme, {}, 0},
    {"MauvaiseSommeEnTroisiemeLigne",
     ":0400000001020304F2\n:0400040005060708DE\n:04000800090A0B0CCB\n:00000001FF\n",
     Somme,
     {{0, {1, 2, 3, 4}}, {4, {5, 6, 7, 8}}},
     12},
    // A line of 79 characters is cut: its remainder is an empty line.
    {"LigneLongueCoupee", Ligne32 + "XXXX\n:00000001FF\n", Format, {{0, Suite(0x20, 32)}}, 32},
    {"LigneLongueDontLaSuiteEstUnEnregistrement",
     Ligne32 + "    :00000001FF\n",
     "",
     {{0, Suite(0x20, 32)}},
     32},
    // 78 characters before CR LF still fit: CR LF is one line end.
    {"SoixanteDixHuitCaracteresAvantCRLF",
     Ligne32 + "   \r\n:01002000419E\r\n:00000001FF\r\n",
     "",
     {{0, Suite(0x20, 32)}, {0x20, {0x41}}},
     33},
    {"DernierEnregistrementSansFinDeLigne", ":01002000419E", "", {{0x20, {0x41}}}, 1},

    // Extended address records, as other tools write them.
    {"AdresseLineaireZero",
     ":020000040000FA\n:02000000ABCD86\n:00000001FF\n",
     "",
     {{0, {0xAB, 0xCD}}},
     2},
    {"AdresseLineaireAuDelaDuBuffer",
     ":020000040001F9\n:02000000ABCD86\n:00000001FF\n",
     Capacite,
     {},
     0},
    {"RetourALaBaseZero",
     ":020000040001F9\n:020000040000FA\n:02000000ABCD86\n:00000001FF\n",
     "",
     {{0, {0xAB, 0xCD}}},
     2},
    {"FinApresUneBaseHaute", ":020000040002F8\n:00000001FF\n", "", {}, 0},
    {"SegmentFFF0",
     ":020000020FFFEE\n:10000000000102030405060708090A0B0C0D0E0F78\n:00000001FF\n",
     "",
     {{0xFFF0, Suite(0, 16)}},
     16},
    {"SegmentDepassant",
     ":020000020FFFEE\n:10000100000102030405060708090A0B0C0D0E0F77\n",
     Capacite,
     {},
     0},
    {"SegmentDixMille", ":020000021000EC\n:02000000ABCD86\n", Capacite, {}, 0},
    {"AdresseLineaireMauvaiseSomme", ":020000040000FB\n:02000000ABCD86\n", Somme, {}, 0},
    {"AdresseLineaireNonHexa", ":0200000400G0FA\n:02000000ABCD86\n", Donnees, {}, 0},
    {"AdresseLineaireDeTroisOctets", ":03000004000000F9\n:02000000ABCD86\n", Format, {}, 0},
    {"AdressesDeDemarrageIgnorees",
     ":0400000300001234B3\n:0400000500001234B1\n:02000000ABCD86\n:00000001FF\n",
     "",
     {{0, {0xAB, 0xCD}}},
     2},
    // A type no reader knows is refused, not taken for the end: what follows
    // would be dropped unseen.
    {"TypeInconnuRefuse", ":00000006FA\n:02000000ABCD86\n", Somme, {}, 0},
    {"TypeInconnuApresDesDonnees",
     ":02000000ABCD86\n:000000FF01\n:020002001122C9\n",
     Somme,
     {{0, {0xAB, 0xCD}}},
     2},
    {"FinAvecDonneesNonHexa", ":01000001GGA9\n", Somme, {}, 0},
    {"TypeNonHexaJamaisStocke", ":0100200G419E\n", Somme, {}, 1},
};

// Names the case in failure reports instead of dumping its bytes.
void PrintTo(const CasLecture& cas, std::ostream* os) {
    *os << cas.nom;
}

// Its instances run under the suite name Cas/LectureHexa, which lets the plain tests below use
// LectureHexa without clashing with this fixture.
class LectureHexa : public ::testing::TestWithParam<CasLecture> {};

TEST_P(LectureHexa, ResultatOctetsStockesEtCompte) {
    const CasLecture& cas = GetParam();
    DossierTemporaire dossier;
    const std::string chemin = dossier / "cas.hex";
    test::EcrireFichier(chemin, cas.contenu);

    std::vector<std::uint8_t> destination(65536, Fond);
    // Starts with stale text so that a successful load has to clear it: the expected message is
    // then empty.
    std::string message = "ancien message";
    // No case expects -1, so the count has to be written even when the load fails at once.
    int lus = -1;
    const bool ok = LireFichierHexa(chemin, destination.data(), 65536, message, lus);

    EXPECT_EQ(ok, cas.message.empty());
    EXPECT_EQ(message, cas.message);
    EXPECT_EQ(lus, cas.octetsLus);
    // Built from the same fill value, so the comparison also covers the addresses that no block
    // mentions.
    std::vector<std::uint8_t> attendu(65536, Fond);
    for (const Bloc& b : cas.stocke) {
        std::copy(b.octets.begin(), b.octets.end(), attendu.begin() + b.adresse);
    }
    // Finds the first differing address, which is shorter to report than two dumps of 65536 bytes.
    // Both vectors must have the same length, as the third argument carries no end.
    const auto difference = std::mismatch(destination.begin(), destination.end(), attendu.begin());
    EXPECT_TRUE(difference.first == destination.end())
        << "first difference at $" << std::hex << (difference.first - destination.begin());
}

// The generator replaces the default numeric suffix with the case's nom, so one case can be
// selected by name in a filter.
INSTANTIATE_TEST_SUITE_P(Cas, LectureHexa, ::testing::ValuesIn(Cas),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// The folder exists but nothing is created at the path, so the failure comes from the file alone;
// the count must go from -1 to 0.
TEST(LectureHexa, FichierIntrouvableNommeLeChemin) {
    DossierTemporaire dossier;
    const std::string chemin = dossier / "absent.hex";
    std::uint8_t destination[16] = {};
    std::string message;
    int lus = -1;
    EXPECT_FALSE(LireFichierHexa(chemin, destination, 16, message, lus));
    EXPECT_EQ(message, "Le fichier " + chemin + " est introuvable !");
    EXPECT_EQ(lus, 0);
}

// Not an empty file read with success, and no wait on a FIFO: what it is.
TEST(LectureHexa, CeQuiNEstPasUnFichierEstNomme) {
    DossierTemporaire dossier;
    const std::string fifo = test::CreerFifo(dossier / "tube.hex");
    const std::vector<std::pair<std::string, std::string>> cas = {
        {dossier.Chemin(), "Erreur : " + dossier.Chemin() + " est un dossier, pas un fichier !"},
        {fifo, "Erreur : " + fifo + " est un tube nommé (FIFO), pas un fichier ordinaire !"},
        {"/dev/zero",
         "Erreur : /dev/zero est un périphérique (mode caractère), pas un fichier ordinaire !"},
    };
    for (const auto& c : cas) {
        const std::string& chemin = c.first;  // clang 14 lets no lambda take a binding
        const std::string& attendu = c.second;
        std::uint8_t destination[16] = {};
        std::string message;
        int lus = -1;
        // Starts at true so that the later check proves the call returned false.
        bool ok = true;
        // The helper can release a blocked call by opening the FIFO, hence the same fifo argument
        // for the three paths.
        ASSERT_TRUE(test::TermineSansAttendre(fifo, [&] {
            // The call runs on another thread and writes these locals by reference. They outlive
            // it because the helper waits for that thread to finish before returning, whether in
            // time or not.
            ok = LireFichierHexa(chemin, destination, 16, message, lus);
        })) << chemin;
        EXPECT_FALSE(ok);
        EXPECT_EQ(message, attendu);
        EXPECT_EQ(lus, 0);
    }
}

// The two records fill addresses 0 to 7, so 8 is the smallest capacity that takes them; with 7,
// the second one ends one byte too far.
TEST(LectureHexa, CapaciteDuDestinataire) {
    DossierTemporaire dossier;
    const std::string chemin = dossier / "cas.hex";
    test::EcrireFichier(chemin, ":0400000001020304F2\n:0400040005060708DE\n");
    std::uint8_t destination[8] = {};
    std::string message;
    int lus = 0;
    EXPECT_TRUE(LireFichierHexa(chemin, destination, 8, message, lus));
    EXPECT_FALSE(LireFichierHexa(chemin, destination, 7, message, lus));
    EXPECT_EQ(message, Capacite);
}

TEST(LireOctetHexa, ChiffresDesDeuxCasses) {
    EXPECT_EQ(LireOctetHexa('0', '0'), 0x00);
    EXPECT_EQ(LireOctetHexa('F', 'f'), 0xFF);
    EXPECT_EQ(LireOctetHexa('a', '9'), 0xA9);
    // Neighbours of the valid ranges: '/' and ':' surround the decimal digits, '@' and '`' come
    // just before the letters, 'G' and 'g' just after the last ones. Each is tried in both
    // positions, and printed as a number since some are not visible.
    for (char c : {'G', 'g', ' ', '\n', '\0', '/', ':', '@', '`'}) {
        EXPECT_FALSE(LireOctetHexa(c, '0')) << int(c);
        EXPECT_FALSE(LireOctetHexa('0', c)) << int(c);
    }
}

}  // namespace
}  // namespace valdorne
