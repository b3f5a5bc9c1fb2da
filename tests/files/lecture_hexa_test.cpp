// SPDX-License-Identifier: GPL-3.0-or-later
// The Intel HEX reader: each case is a file, the outcome, the bytes it leaves in
// the destination and OctetsLus.

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

#include "files/fichier_hexa.h"
#include "outils_fichiers.h"

namespace valdorne {
namespace {

using test::DossierTemporaire;

using Refus = std::optional<RefusHexa>;
// Feeds small Intel HEX files to the reader and compares the outcome, the whole destination and
// the count of data bytes. Each row of the table is written to a scratch file, loaded over a
// buffer filled with Fond, then compared with a second buffer rebuilt from the blocks the row
// lists. The tests after it cover paths that cannot be read as files, a smaller destination, the
// facts that come with a refusal, and the decoding of a single pair of digits. In the rows, an
// empty optional stands for success and the constants here for one refusal each.
constexpr Refus Reussie;
// Covers a blank line between records, a line that does not start with ':', and an extended
// address record whose length is not two bytes.
constexpr Refus Format = RefusHexa::Format;
constexpr Refus Nombre = RefusHexa::Nombre;
// The limit is 32 data bytes: the row with a count of 21, which is 33, is refused although its
// line is complete.
constexpr Refus TropLong = RefusHexa::TropLong;
constexpr Refus Adresse = RefusHexa::Adresse;
// The record's last byte decides: 16 bytes at FFF0 end at FFFF and fit, the same 16 at FFF1 do
// not, and none of them is stored.
constexpr Refus Capacite = RefusHexa::Capacite;
// With a count of 04 and the pairs 01 02 03 F2, F2 is used up as the fourth data byte and nothing
// is left for the checksum.
constexpr Refus SommeAbsente = RefusHexa::SommeAbsente;
// Reading goes on past the bad pair: 01 G2 03 04 counts three valid bytes, not one.
constexpr Refus Donnees = RefusHexa::Donnees;
constexpr Refus Somme = RefusHexa::Somme;
// The checksum is judged first: type 06 with the right sum FA gives this refusal, with FB it gives
// Somme.
constexpr Refus TypeInconnu = RefusHexa::TypeInconnu;
constexpr Refus ApresSomme = RefusHexa::ApresSomme;
constexpr Refus ApresFin = RefusHexa::ApresFin;
// Raised when an address receives a second, different value, as 11 at 0001 over CD. Writing the
// same value again is accepted.
constexpr Refus Contradiction = RefusHexa::Contradiction;

// No expected block contains this value, so a byte that was stored cannot be mistaken for one left
// alone.
constexpr std::uint8_t Fond = 0xAA;  // what the destination holds before the load

struct Bloc {
    int adresse;
    std::vector<std::uint8_t> octets;
};

struct CasLecture {
    const char* nom;
    std::string contenu;
    Refus refus;
    // What must be in the destination even after a refusal: records accepted before the bad one
    // stay there.
    std::vector<Bloc> stocke;
    // Counts the data bytes read, not the addresses filled: a record given twice counts 4 for two
    // addresses, and a record refused for its checksum still adds its bytes, as in the row
    // expecting 12 with 8 stored.
    int octetsLus;
};

// Consecutive values from premier, wrapping past 255: Suite(0x20, 32) gives 20 to 3F.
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

// A new row needs correct checksums unless the checksum is its subject, or it will be refused for
// the wrong reason. For :02000000ABCD86 the bytes add up to 17A, and 7A + 86 = 100. For the
// address records, a linear base of 0001 means 10000, already past the buffer, while a segment of
// 0FFF is multiplied by 16 to give FFF0, which leaves room for exactly 16 bytes.
const std::vector<CasLecture> Cas{
    {"FichierVide", "", Reussie, {}, 0},
    {"SansEnregistrementDeFin", ":0400100001020304E2\n", Reussie, {{0x10, {1, 2, 3, 4}}}, 4},
    // After the end record: nothing but blanks and DOS end-of-file bytes.
    {"TexteApresLaFinRefuse",
     ":02000000ABCD86\n:00000001FF\nn'importe quoi\n:020002001122C9\n",
     ApresFin,
     {{0, {0xAB, 0xCD}}},
     2},
    {"BlancsEtFinDOSApresLaFin",
     ":02000000ABCD86\r\n:00000001FF\r\n\r\n  \t\n\x1A",
     Reussie,
     {{0, {0xAB, 0xCD}}},
     2},
    {"DeuxFichiersBoutABout",
     ":02000000ABCD86\n:00000001FF\n:020002001122C9\n:00000001FF\n",
     ApresFin,
     {{0, {0xAB, 0xCD}}},
     2},
    {"MemeValeurDeuxFois",
     ":02000000ABCD86\n:02000000ABCD86\n:00000001FF\n",
     Reussie,
     {{0, {0xAB, 0xCD}}},
     4},
    {"DeuxValeursPourUneAdresse",
     ":02000000ABCD86\n:0100010011ED\n:00000001FF\n",
     Contradiction,
     {{0, {0xAB, 0xCD}}},
     3},
    {"FinDOSSansLignesEnsuite",
     ":02000000ABCD86\r\n:00000001FF\r\n",
     Reussie,
     {{0, {0xAB, 0xCD}}},
     2},
    {"LigneVide", ":02000000ABCD86\n\n:00000001FF\n", Format, {{0, {0xAB, 0xCD}}}, 2},
    {"PasUnEnregistrement", "S1130000\n", Format, {}, 0},
    {"MinusculesPartout",
     ":04a00000abCdeF0fe6\n:00000001ff\n",
     Reussie,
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
     Reussie,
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
    // After the checksum, blanks only: a record joined to the line is not dropped unseen.
    {"DeuxEnregistrementsSurUneLigne",
     ":0400000001020304F2\n:0400040005060708DE:04000800090A0B0CCA\n:00000001FF\n",
     ApresSomme,
     {{0, {1, 2, 3, 4}}},
     8},
    {"ChiffreEnTropApresLaSomme", ":02000000ABCD860\n", ApresSomme, {}, 2},
    {"BlancsEtFinDOSApresLaSomme",
     ":02000000ABCD86 \t\r\n:00000001FF\x1A",
     Reussie,
     {{0, {0xAB, 0xCD}}},
     2},
    // A line of 79 characters is cut: its remainder is read as the next line.
    {"LigneLongueCoupee", Ligne32 + "    X\n:00000001FF\n", Format, {{0, Suite(0x20, 32)}}, 32},
    {"LigneLongueDontLaSuiteEstUnEnregistrement",
     Ligne32 + "    :00000001FF\n",
     Reussie,
     {{0, Suite(0x20, 32)}},
     32},
    // 78 characters before CR LF still fit: CR LF is one line end.
    {"SoixanteDixHuitCaracteresAvantCRLF",
     Ligne32 + "   \r\n:01002000419E\r\n:00000001FF\r\n",
     Reussie,
     {{0, Suite(0x20, 32)}, {0x20, {0x41}}},
     33},
    {"DernierEnregistrementSansFinDeLigne", ":01002000419E", Reussie, {{0x20, {0x41}}}, 1},

    // Extended address records, as other tools write them.
    {"AdresseLineaireZero",
     ":020000040000FA\n:02000000ABCD86\n:00000001FF\n",
     Reussie,
     {{0, {0xAB, 0xCD}}},
     2},
    {"AdresseLineaireAuDelaDuBuffer",
     ":020000040001F9\n:02000000ABCD86\n:00000001FF\n",
     Capacite,
     {},
     0},
    {"RetourALaBaseZero",
     ":020000040001F9\n:020000040000FA\n:02000000ABCD86\n:00000001FF\n",
     Reussie,
     {{0, {0xAB, 0xCD}}},
     2},
    {"FinApresUneBaseHaute", ":020000040002F8\n:00000001FF\n", Reussie, {}, 0},
    {"SegmentFFF0",
     ":020000020FFFEE\n:10000000000102030405060708090A0B0C0D0E0F78\n:00000001FF\n",
     Reussie,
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
     Reussie,
     {{0, {0xAB, 0xCD}}},
     2},
    // A type no reader knows is refused, not taken for the end: what follows
    // would be dropped unseen.
    {"TypeInconnuRefuse", ":00000006FA\n:02000000ABCD86\n", TypeInconnu, {}, 0},
    {"TypeInconnuMauvaiseSomme", ":00000006FB\n", Somme, {}, 0},
    {"TypeInconnuApresDesDonnees",
     ":02000000ABCD86\n:000000FF01\n:020002001122C9\n",
     TypeInconnu,
     {{0, {0xAB, 0xCD}}},
     2},
    {"FinAvecDonneesNonHexa", ":01000001GGA9\n", Somme, {}, 0},
    {"TypeNonHexaJamaisStocke", ":0100200G419E\n", Somme, {}, 1},
};

// Names the case in failure reports instead of dumping its bytes.
void PrintTo(const CasLecture& cas, std::ostream* os) {
    *os << cas.nom;
}

// The table's cases are registered under Cas/LireHexa, so the plain tests below can use the name
// LireHexa without sharing this fixture.
class LireHexa : public ::testing::TestWithParam<CasLecture> {};

TEST_P(LireHexa, ResultatOctetsStockesEtCompte) {
    const CasLecture& cas = GetParam();
    DossierTemporaire dossier;
    const std::string chemin = dossier / "cas.hex";
    test::EcrireFichier(chemin, cas.contenu);

    // The size covers every 16-bit address, so a byte stored at a wrong place anywhere in that
    // range shows up in the comparison.
    std::vector<std::uint8_t> destination(65536, Fond);
    const LectureFichierHexa lecture = LireFichierHexa(chemin, destination.data(), 65536);

    EXPECT_EQ(lecture.Reussie(), !cas.refus);
    EXPECT_EQ(lecture.Texte.Refus, cas.refus);
    EXPECT_EQ(lecture.Texte.OctetsLus, cas.octetsLus);
    std::vector<std::uint8_t> attendu(65536, Fond);
    // Blocks are copied without a bounds check, so a row's address plus its length must stay
    // within 65536.
    for (const Bloc& b : cas.stocke) {
        std::copy(b.octets.begin(), b.octets.end(), attendu.begin() + b.adresse);
    }
    // Finds the first differing address instead of letting a failed comparison print two buffers
    // of 65536 bytes.
    const auto difference = std::mismatch(destination.begin(), destination.end(), attendu.begin());
    EXPECT_TRUE(difference.first == destination.end())
        << "first difference at $" << std::hex << (difference.first - destination.begin());
}

INSTANTIATE_TEST_SUITE_P(Cas, LireHexa, ::testing::ValuesIn(Cas),
                         [](const auto& cas) { return std::string(cas.param.nom); });

TEST(LireHexa, FichierIntrouvable) {
    DossierTemporaire dossier;
    std::uint8_t destination[16] = {};
    const LectureFichierHexa lecture = LireFichierHexa(dossier / "absent.hex", destination, 16);
    EXPECT_FALSE(lecture.Reussie());
    EXPECT_EQ(lecture.Obstacle, ObstacleEntree::Introuvable);
    EXPECT_EQ(lecture.Erreur, ENOENT);
    EXPECT_EQ(lecture.Texte.OctetsLus, 0);
}

// Not an empty file read with success, and no wait on a FIFO: what it is.
TEST(LireHexa, CeQuiNEstPasUnFichierEstNomme) {
    DossierTemporaire dossier;
    // Nobody holds the other end, so a plain blocking open for reading would wait here without
    // end.
    const std::string fifo = test::CreerFifo(dossier / "tube.hex");
    // /dev/zero has no end either: reading it as a file would never finish.
    const std::vector<std::pair<std::string, ObstacleEntree>> cas = {
        {dossier.Chemin(), ObstacleEntree::Dossier},
        {fifo, ObstacleEntree::Fifo},
        {"/dev/zero", ObstacleEntree::PeripheriqueCaracteres},
    };
    for (const auto& c : cas) {
        const std::string& chemin = c.first;  // clang 14 lets no lambda take a binding
        std::uint8_t destination[16] = {};
        LectureFichierHexa lecture;
        // The FIFO is passed for every path because it is the one the helper opens to release a
        // stuck reader. The helper returns only after the call has ended, on either outcome, so
        // the lambda may write to these locals by reference.
        ASSERT_TRUE(test::TermineSansAttendre(fifo, [&] {
            lecture = LireFichierHexa(chemin, destination, 16);
        })) << chemin;
        EXPECT_FALSE(lecture.Reussie());
        EXPECT_EQ(lecture.Obstacle, c.second);
        EXPECT_EQ(lecture.Texte.OctetsLus, 0);
    }
}

TEST(LireHexa, CapaciteDuDestinataire) {
    DossierTemporaire dossier;
    const std::string chemin = dossier / "cas.hex";
    test::EcrireFichier(chemin, ":0400000001020304F2\n:0400040005060708DE\n");
    std::uint8_t destination[8] = {};
    EXPECT_TRUE(LireFichierHexa(chemin, destination, 8).Reussie());
    const LectureFichierHexa lecture = LireFichierHexa(chemin, destination, 7);
    EXPECT_EQ(lecture.Texte.Refus, Capacite);
    EXPECT_EQ(lecture.Texte.Ligne, 2);
}

// The facts a refusal across lines names, the line numbers the file's.
TEST(LireHexa, FaitsDesRefusEntreLignes) {
    struct CasFaits {
        const char* nom;
        std::string texte;
        RefusHexa refus;
        // The end record's line is set only for ApresFin, the address and its two values only for
        // Contradiction; the rows expect 0 for those that do not apply.
        int ligne, ligneFin, adresse, avant, apres;
    };
    const std::vector<CasFaits> cas = {
        {"SecondFichier", ":0100000001FE\n:00000001FF\n:0100010002FC\n:00000001FF\n",
         RefusHexa::ApresFin, 3, 2, 0, 0, 0},
        {"SRecordApresLaFin", ":0100000001FE\r\n:00000001FF\r\n\r\nS1040000FFFC\r\n",
         RefusHexa::ApresFin, 4, 2, 0, 0, 0},
        {"FinDOSPuisTexte", ":00000001FF\n\x1A\nx\n", RefusHexa::ApresFin, 3, 1, 0, 0, 0},
        {"ChevauchementAuMilieu", ":0400100001020304E2\n:02001200AA053D\n",
         RefusHexa::Contradiction, 2, 0, 0x12, 0x03, 0xAA},
        // The base of an extended address record counts.
        {"ViaAdresseLineaire", ":0100100042AD\n:020000040000FA\n:0100100043AC\n",
         RefusHexa::Contradiction, 3, 0, 0x10, 0x42, 0x43},
    };
    for (const CasFaits& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<std::uint8_t> destination(65536, Fond);
        // A view on the row's own text, not a copy: the text must outlive the call.
        const auto texte =
            std::span(reinterpret_cast<const std::uint8_t*>(c.texte.data()), c.texte.size());
        const LectureHexa l = LireTexteHexa(texte, destination.data(), 65536);
        EXPECT_EQ(l.Refus, c.refus);
        EXPECT_EQ(l.Ligne, c.ligne);
        EXPECT_EQ(l.LigneFin, c.ligneFin);
        EXPECT_EQ(l.Adresse, c.adresse);
        EXPECT_EQ(l.Avant, c.avant);
        EXPECT_EQ(l.Apres, c.apres);
    }
}

TEST(LireOctetHexa, ChiffresDesDeuxCasses) {
    EXPECT_EQ(LireOctetHexa('0', '0'), 0x00);
    EXPECT_EQ(LireOctetHexa('F', 'f'), 0xFF);
    EXPECT_EQ(LireOctetHexa('a', '9'), 0xA9);
    // These include the characters just outside the digit ranges: '/' and ':' around 0 to 9, '@'
    // and 'G' around A to F, '`' and 'g' around a to f. Each is tried as the high and as the low
    // digit.
    for (char c : {'G', 'g', ' ', '\n', '\0', '/', ':', '@', '`'}) {
        EXPECT_FALSE(LireOctetHexa(c, '0')) << int(c);
        EXPECT_FALSE(LireOctetHexa('0', c)) << int(c);
    }
}

}  // namespace
}  // namespace valdorne
