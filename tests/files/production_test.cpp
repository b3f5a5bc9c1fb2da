// SPDX-License-Identifier: GPL-3.0-or-later
// Serial numbers, their counter and the production log, without the command
// line: the text of --serial, the bytes of each format at the edges of what
// fits, a counter shared by several takers, a log appended to and never
// rewritten.

#include "files/production.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include <algorithm>
#include <set>
#include <thread>
#include <vector>

#include "outils_fichiers.h"

namespace valdorne {
namespace {

using test::DossierTemporaire;
using test::LireTexte;
using Octets = std::vector<std::uint8_t>;

// Follows a serial number from its option text to the bytes written in memory, then tests the file
// that supplies the next value and the log that records each operation. A counter is used in a
// fixed order: Prendre reads and holds the file, Valeur gives the number, Avancer stores the next
// one and lets go; dropping the object before Avancer leaves the file unchanged. The files live in
// scratch folders, and two tests let several threads work on a single file. The log is checked for
// its exact text, for lines cut short and for simultaneous additions.
TEST(Serie, LectureDuTexte) {
    struct Cas {
        const char* texte;
        RefusSerie refus;
        Serie serie;
    };
    using enum FormatSerie;
    // The text is address:length:format, the address in decimal or after 0x. Length is refused in
    // two ways: Longueur outside 1 to 32 whatever the format, LongueurFormat when the format
    // itself cannot take it, such as 9 bytes for be or anything but 6 for mac. Format names must
    // be in lower case.
    const Cas cas[] = {
        {"0x10:4:be", RefusSerie::Aucun, {0x10, 4, GrosBoutiste}},
        {"16:2:le", RefusSerie::Aucun, {16, 2, PetitBoutiste}},
        {"0:32:dec", RefusSerie::Aucun, {0, 32, Decimal}},
        {"0x3FFFA:6:mac", RefusSerie::Aucun, {0x3FFFA, 6, Mac}},
        {"1:8:hex", RefusSerie::Aucun, {1, 8, Hexadecimal}},
        {"0x10:4", RefusSerie::Forme, {}},
        {"0x10:4:be:x", RefusSerie::Forme, {}},
        {"", RefusSerie::Forme, {}},
        {"-1:4:be", RefusSerie::Adresse, {}},
        {"0x:4:be", RefusSerie::Adresse, {}},
        {"0x10:0:be", RefusSerie::Longueur, {}},
        {"0x10:33:dec", RefusSerie::Longueur, {}},
        {"0x10:4:BE", RefusSerie::Format, {}},
        {"0x10:4:", RefusSerie::Format, {}},
        {"0x10:9:be", RefusSerie::LongueurFormat, {}},
        {"0x10:7:mac", RefusSerie::LongueurFormat, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        const LectureSerie l = LireSerie(c.texte);
        EXPECT_EQ(l.Refus, c.refus);
        if (c.refus == RefusSerie::Aucun) {
            EXPECT_EQ(l.Valeur, c.serie);
        }
    }
    // Inside the memory and the range written, its last byte included.
    const Serie s{0x7FC, 4, FormatSerie::GrosBoutiste};
    EXPECT_EQ(PlacerSerie(s, 2048, 0, 2048), RefusSerie::Aucun);
    // One address further, the last byte would fall at 0x800, just past the memory.
    EXPECT_EQ(PlacerSerie({0x7FD, 4, FormatSerie::GrosBoutiste}, 2048, 0, 2048),
              RefusSerie::HorsMemoire);
    // The end of the range is exclusive: 0x7FF leaves out the serial's last byte. The next check
    // starts the range at 0x7FD and leaves out its first.
    EXPECT_EQ(PlacerSerie(s, 2048, 0, 0x7FF), RefusSerie::HorsPlage);
    EXPECT_EQ(PlacerSerie(s, 2048, 0x7FD, 2048), RefusSerie::HorsPlage);
}

TEST(Serie, OptionsEtCommande) {
    using enum RefusOptionsProduction;
    struct Cas {
        // By the rows, the flags are in order the log, the serial, its counter, the verification
        // and the last value; the fifth is left out where it is false.
        OptionsProduction o;
        bool lectureOuEcriture, ecriture;
        RefusOptionsProduction refus;
    };
    // The order of the checks shows in the rows: a counter without a serial is reported as
    // SerieSansEcriture when nothing is written, and as CompteurSansSerie only once there is a
    // write.
    const Cas cas[] = {
        {{false, false, false, true}, false, false, Aucun},  // identify, nothing asked
        {{true, false, false, true}, true, false, Aucun},    // verify --log
        {{true, false, false, true}, false, false, JournalSansContenu},
        {{true, true, true, true}, true, true, Aucun},  // write --serial --serial-counter --log
        {{false, true, true, true}, true, false, SerieSansEcriture},
        {{false, false, true, true}, true, false, SerieSansEcriture},
        {{false, true, false, true}, true, true, SerieSansCompteur},
        {{false, false, true, true}, true, true, CompteurSansSerie},
        {{false, true, true, false}, true, true, SerieSansVerification},
        {{false, true, true, true, true}, true, true, Aucun},  // --serial-last with its two
        {{false, false, false, true, true}, true, true, DerniereSansSerie},
    };
    for (const Cas& c : cas) {
        // The pointer difference is the row's index, the only thing that names a row here.
        EXPECT_EQ(VerifierOptionsProduction(c.o, c.lectureOuEcriture, c.ecriture), c.refus)
            << &c - cas;
    }
}

// A counter's value and --serial-last's, in each format's forms.
TEST(Serie, LectureDUneValeur) {
    struct Cas {
        const char* texte;
        Serie serie;
        RefusValeur refus;
        std::uint64_t valeur;
        // The number was read correctly but the serial's field cannot hold it: 4294967296 needs 33
        // bits and the field has 32. This is a flag, not a refusal, unlike a number beyond 64
        // bits, which gives TropGrande.
        bool horsSerie;
    };
    using enum FormatSerie;
    using enum RefusValeur;
    const Serie be4{0, 4, GrosBoutiste}, be8{0, 8, GrosBoutiste}, mac{0, 6, Mac};
    // SeparateursMeles is given only when the text would otherwise be a MAC: with 5G at the end,
    // the mixed separators no longer matter and the answer is Forme. A MAC serial takes no plain
    // number.
    const Cas cas[] = {
        {"1010", be4, Aucun, 1010, false},
        {"0x3F2", be4, Aucun, 1010, false},
        {"0XFFFFFFFF", be4, Aucun, 0xFFFFFFFF, false},
        {"4294967296", be4, Aucun, 4294967296, true},
        {"18446744073709551615", be8, Aucun, ~std::uint64_t{0}, false},
        {"18446744073709551616", be8, TropGrande, 0, false},
        {"0x1FFFFFFFFFFFFFFFF", be8, TropGrande, 0, false},
        {"12a", be4, Forme, 0, false},
        {"0x", be4, Forme, 0, false},
        {"+5", be4, Forme, 0, false},
        {"", be4, Forme, 0, false},
        {"02:4B:45:00:1F:FF", mac, Aucun, 0x024B45001FFF, false},
        {"02-4b-45-00-1f-ff", mac, Aucun, 0x024B45001FFF, false},
        {"00:11-22:33:44:55", mac, SeparateursMeles, 0, false},
        {"00-11-22-33-44:55", mac, SeparateursMeles, 0, false},
        {"00:11:22:33:44", mac, Forme, 0, false},
        {"00.11.22.33.44.55", mac, Forme, 0, false},
        {"00:11-22:33:44:5G", mac, Forme, 0, false},  // not a MAC at all, mixed or not
        {"1000", mac, Forme, 0, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        const LectureDerniere l = LireDerniere(c.texte, c.serie);
        EXPECT_EQ(l.Refus, c.refus);
        if (c.refus == Aucun) {
            EXPECT_EQ(l.Valeur, c.valeur);
            EXPECT_EQ(l.HorsSerie, c.horsSerie);
        }
    }
}

TEST(Serie, OctetsDeChaqueFormatAuxBornes) {
    struct Cas {
        Serie serie;
        std::uint64_t valeur;
        // Empty when the value does not fit the field; nothing is truncated.
        std::optional<Octets> octets;
        // The text does not depend on the field's length, so a value too large to encode still has
        // one. For a MAC it shows the low 48 bits, hence zeros for 2^48.
        const char* texte;
    };
    using enum FormatSerie;
    // 1000 is 0x3E8, so the big-endian field ends in 03 E8 and the little-endian one starts with
    // E8 03. Decimal and hexadecimal fields hold characters, padded with '0' on the left: 42 in
    // five bytes gives 00042.
    const Cas cas[] = {
        {{0, 4, GrosBoutiste}, 1000, Octets{0x00, 0x00, 0x03, 0xE8}, "1000"},
        {{0, 4, PetitBoutiste}, 1000, Octets{0xE8, 0x03, 0x00, 0x00}, "1000"},
        {{0, 1, GrosBoutiste}, 255, Octets{0xFF}, "255"},
        {{0, 1, GrosBoutiste}, 256, std::nullopt, "256"},
        {{0, 8, PetitBoutiste}, ~std::uint64_t{0}, Octets(8, 0xFF), "18446744073709551615"},
        {{0, 5, Decimal}, 42, Octets{'0', '0', '0', '4', '2'}, "42"},
        {{0, 3, Decimal}, 999, Octets{'9', '9', '9'}, "999"},
        {{0, 3, Decimal}, 1000, std::nullopt, "1000"},
        {{0, 4, Hexadecimal}, 0xBEEF, Octets{'B', 'E', 'E', 'F'}, "0xBEEF"},
        {{0, 4, Hexadecimal}, 0x10000, std::nullopt, "0x10000"},
        {{0, 6, Mac},
         0x021A2B3C4D5E,
         Octets{0x02, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E},
         "02:1A:2B:3C:4D:5E"},
        {{0, 6, Mac}, std::uint64_t{1} << 48, std::nullopt, "00:00:00:00:00:00"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(CoderSerie(c.serie, c.valeur), c.octets);
        EXPECT_EQ(TexteValeur(c.serie.Format, c.valeur), c.texte);
    }
    // Twenty digits could write more than 64 bits can hold, so the integer type sets the limit.
    // With 19 digits, below, the field does: 10^19 - 1 still fits in 64 bits.
    EXPECT_EQ(ValeurMaximale({0, 20, Decimal}), ~std::uint64_t{0});
    // The counter's own next value must fit its file: one less at 64 bits and for a MAC.
    EXPECT_EQ(DerniereValeurPossible({0, 20, Decimal}), ~std::uint64_t{0} - 1);
    // The largest MAC is 2^48 - 1; stopping one lower leaves a MAC to write in the file as the
    // next value.
    EXPECT_EQ(DerniereValeurPossible({0, 6, Mac}), (std::uint64_t{1} << 48) - 2);
    // Nothing is lost here: after 65535 the file can hold 65536 as plain text, although two bytes
    // cannot.
    EXPECT_EQ(DerniereValeurPossible({0, 2, GrosBoutiste}), 65535u);
    EXPECT_EQ(ValeurMaximale({0, 19, Decimal}), 9999999999999999999ULL);
}

class CompteurSerie : public ::testing::Test {
  protected:
    // Only a path: the file does not exist until the test writes it.
    std::string Chemin() const { return dossier / "compteur"; }
    DossierTemporaire dossier;
};

TEST_F(CompteurSerie, PrisPuisAvanceDansSaForme) {
    struct Cas {
        const char* avant;
        Serie serie;
        std::uint64_t valeur;
        const char* apres;
    };
    using enum FormatSerie;
    // The step keeps the 0x, the number of digits and the kind of line end. It drops surrounding
    // blanks, adds a line feed where there was none, and writes a MAC with colons even if it was
    // read with dashes. When a carry needs one more digit than the text has, the text grows: 0xff
    // becomes 0x100.
    const Cas cas[] = {
        {"1000\n", {0, 4, GrosBoutiste}, 1000, "1001\n"},
        {"  7 \r\n", {0, 1, PetitBoutiste}, 7, "8\r\n"},  // its line end kept
        {"0xff", {0, 2, GrosBoutiste}, 255, "0x100\n"},
        {"0042\n", {0, 2, GrosBoutiste}, 42, "0043\n"},  // its width kept
        {"0x00FF\n", {0, 2, GrosBoutiste}, 255, "0x0100\n"},
        {"0999\n", {0, 2, GrosBoutiste}, 999, "1000\n"},
        {"02:00:00:00:00:ff\n", {0, 6, Mac}, 0x0200000000FF, "02:00:00:00:01:00\n"},
        {"02-00-00-00-00-01", {0, 6, Mac}, 0x020000000001, "02:00:00:00:00:02\n"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.avant);
        test::EcrireFichier(Chemin(), c.avant);
        Compteur compteur;
        ASSERT_EQ(compteur.Prendre(Chemin(), c.serie).Refus, RefusCompteur::Aucun);
        EXPECT_EQ(compteur.Valeur(), c.valeur);
        EXPECT_EQ(compteur.Avancer().Refus, RefusCompteur::Aucun);
        // Avancer also releases the counter, which is why Pris is false right after it.
        EXPECT_FALSE(compteur.Pris());
        EXPECT_EQ(LireTexte(Chemin()), c.apres);
    }
    // Through a symbolic link: the file it names steps, the link stays.
    test::EcrireFichier(Chemin(), "41\n");
    const std::string lien = dossier / "lien";
    // The target is relative, so it is resolved from the folder of the link.
    ASSERT_EQ(::symlink("compteur", lien.c_str()), 0);
    Compteur compteur;
    ASSERT_EQ(compteur.Prendre(lien, {0, 1, GrosBoutiste}).Refus, RefusCompteur::Aucun);
    EXPECT_EQ(compteur.Valeur(), 41u);
    ASSERT_EQ(compteur.Avancer().Refus, RefusCompteur::Aucun);
    // The step replaces the counter by renaming a new file over it. Done on the link's own path,
    // that would turn the link into a file and leave the real counter at 41.
    EXPECT_TRUE(std::filesystem::is_symlink(lien));
    EXPECT_EQ(LireTexte(Chemin()), "42\n");
}

TEST_F(CompteurSerie, RefusEtFichierIntact) {
    struct Cas {
        const char* contenu;
        Serie serie;
        RefusCompteur refus;
    };
    using enum FormatSerie;
    // TropGrand means the text exceeds 64 bits, whatever the serial. Epuise means a number that
    // was read but cannot be used: 65536 does not fit two bytes, while the 64-bit maximum and
    // ff:ff:ff:ff:ff:ff fit their fields but have no next value to store.
    const Cas cas[] = {
        {"", {0, 4, GrosBoutiste}, RefusCompteur::Contenu},
        {"12a\n", {0, 4, GrosBoutiste}, RefusCompteur::Contenu},
        {"-3\n", {0, 4, GrosBoutiste}, RefusCompteur::Contenu},
        {"1 2\n", {0, 4, GrosBoutiste}, RefusCompteur::Contenu},
        {"99999999999999999999\n", {0, 8, GrosBoutiste}, RefusCompteur::TropGrand},
        {"0x10000000000000000\n", {0, 32, Decimal}, RefusCompteur::TropGrand},
        {"00:11-22:33:44:55\n", {0, 6, Mac}, RefusCompteur::MacMelee},
        {"1000\n", {0, 6, Mac}, RefusCompteur::Contenu},
        {"02:00:00:00:00\n", {0, 6, Mac}, RefusCompteur::Contenu},
        {"65536\n", {0, 2, GrosBoutiste}, RefusCompteur::Epuise},
        {"18446744073709551615\n", {0, 8, GrosBoutiste}, RefusCompteur::Epuise},
        {"ff:ff:ff:ff:ff:ff\n", {0, 6, Mac}, RefusCompteur::Epuise},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.contenu);
        test::EcrireFichier(Chemin(), c.contenu);
        Compteur compteur;
        const EtatCompteur e = compteur.Prendre(Chemin(), c.serie);
        EXPECT_EQ(e.Refus, c.refus);
        EXPECT_FALSE(compteur.Pris());
        // A refused take must not rewrite the file, not even to tidy its form.
        EXPECT_EQ(LireTexte(Chemin()), c.contenu);
        if (c.refus == RefusCompteur::TropGrand || c.refus == RefusCompteur::MacMelee) {
            // The line end is not part of the text reported, so it is added back before comparing.
            EXPECT_EQ(e.Texte + "\n", c.contenu) << "the text is named as it was";
        }
    }
    // Longer than any value: its size is said, not its bytes.
    test::EcrireFichier(Chemin(), std::string(5000, '9'));
    // The same object is used for the refusals that follow: a refused take must leave it ready for
    // another.
    Compteur compteur;
    const EtatCompteur long_ = compteur.Prendre(Chemin(), {0, 8, GrosBoutiste});
    EXPECT_EQ(long_.Refus, RefusCompteur::Contenu);
    EXPECT_EQ(long_.Taille, 5000);

    const EtatCompteur absent = compteur.Prendre(dossier / "absent", {0, 4, GrosBoutiste});
    EXPECT_EQ(absent.Refus, RefusCompteur::Ouverture);
    EXPECT_EQ(absent.Erreur, ENOENT);
    // What is not a regular file is refused for what it is, without waiting on it.
    ASSERT_EQ(::mkfifo((dossier / "tube").c_str(), 0600), 0);
    for (const auto& [chemin, nature] :
         {std::pair{dossier.Chemin(), ObstacleEntree::Dossier},
          {dossier / "tube", ObstacleEntree::Fifo},
          {std::string("/dev/null"), ObstacleEntree::PeripheriqueCaracteres}}) {
        // The FIFO has no writer, so opening it in the ordinary blocking way would hang the test.
        const EtatCompteur e = compteur.Prendre(chemin, {0, 4, GrosBoutiste});
        EXPECT_EQ(e.Refus, RefusCompteur::PasFichier) << chemin;
        EXPECT_EQ(e.Nature, nature) << chemin;
    }

    // Given back without a step: unchanged.
    test::EcrireFichier(Chemin(), "5\n");
    {
        // Leaving this scope destroys the counter while it is still held, without a call to
        // Avancer.
        Compteur pris;
        ASSERT_EQ(pris.Prendre(Chemin(), {0, 4, GrosBoutiste}).Refus, RefusCompteur::Aucun);
    }
    EXPECT_EQ(LireTexte(Chemin()), "5\n");
}

// The block's last value is given, then the counter stops there, whatever its form.
TEST_F(CompteurSerie, LeBlocSArreteASaDerniereValeur) {
    struct Cas {
        const char* debut;
        Serie serie;
        std::uint64_t derniere;
        const char* apres;  // the file once the block is used up
    };
    using enum FormatSerie;
    // Each start is the last value minus one, which is what the two rounds below rely on. In the
    // one-byte row the file ends at 0x100, which the field cannot hold either, yet HorsBloc is
    // expected: the block's end takes precedence over Epuise.
    const Cas cas[] = {
        {"1009\n", {0, 4, GrosBoutiste}, 1010, "1011\n"},
        {"0xFE\n", {0, 1, GrosBoutiste}, 0xFF, "0x100\n"},
        {"02:4B:45:00:1F:FE\n", {0, 6, Mac}, 0x024B45001FFF, "02:4B:45:00:20:00\n"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.debut);
        test::EcrireFichier(Chemin(), c.debut);
        for (int i = 0; i < 2; ++i) {  // the one before the last, then the last
            // A new object for each round, as separate runs of a program would have: what passes
            // from one to the next is in the file.
            Compteur compteur;
            ASSERT_EQ(compteur.Prendre(Chemin(), c.serie, c.derniere).Refus, RefusCompteur::Aucun);
            EXPECT_EQ(compteur.Valeur(), c.derniere - 1 + static_cast<unsigned>(i));
            ASSERT_EQ(compteur.Avancer().Refus, RefusCompteur::Aucun);
        }
        Compteur compteur;
        const EtatCompteur passe = compteur.Prendre(Chemin(), c.serie, c.derniere);
        EXPECT_EQ(passe.Refus, RefusCompteur::HorsBloc);
        EXPECT_EQ(passe.Derniere, c.derniere);
        // The value stays readable after this refusal although the counter is not held.
        EXPECT_EQ(compteur.Valeur(), c.derniere + 1) << "named in the refusal";
        EXPECT_FALSE(compteur.Pris());
        EXPECT_EQ(LireTexte(Chemin()), c.apres);
    }
}

// Takers in parallel, each stepping the file through the safe writer (which
// renames a new file over it): no value is given twice, none is skipped.
TEST_F(CompteurSerie, JamaisDeuxFoisLaMemeValeur) {
    test::EcrireFichier(Chemin(), "100\n");
    // 8 takers of 10 values each must hand out exactly 100 to 179.
    constexpr int Preneurs = 8, Tours = 10;
    // One list per thread, all created before the threads start, so the lists need no lock.
    std::vector<std::vector<std::uint64_t>> vus(Preneurs);
    std::vector<std::thread> fils;
    for (int p = 0; p < Preneurs; ++p) {
        // The thread's number is copied because the loop variable moves on; the rest is shared by
        // reference and stays alive until the joins.
        fils.emplace_back([&, p] {
            for (int t = 0; t < Tours; ++t) {
                Compteur c;
                // A failed take is not recorded here, but it makes the total fall short below.
                // Reaching that total therefore requires a taker to wait for its turn instead of
                // being refused while another holds the counter.
                if (c.Prendre(Chemin(), {0, 4, FormatSerie::GrosBoutiste}).Refus ==
                    RefusCompteur::Aucun) {
                    vus[static_cast<std::size_t>(p)].push_back(c.Valeur());
                    // Called while the value is still held, so that the next taker reads the
                    // stepped file.
                    c.Avancer();
                }
            }
        });
    }
    for (auto& f : fils) {
        f.join();
    }
    std::set<std::uint64_t> valeurs;
    std::size_t total = 0;
    for (const auto& v : vus) {
        valeurs.insert(v.begin(), v.end());
        total += v.size();
    }
    EXPECT_EQ(total, std::size_t{Preneurs * Tours});
    EXPECT_EQ(valeurs.size(), total) << "a value given twice";
    EXPECT_EQ(*valeurs.begin(), 100u);
    // With as many distinct values as takes, a lowest of 100 and a highest of 179 leave no room
    // for a gap.
    EXPECT_EQ(*valeurs.rbegin(), 100u + Preneurs * Tours - 1);
    EXPECT_EQ(LireTexte(Chemin()), std::to_string(100 + Preneurs * Tours) + "\n");
}

TEST(Journal, EnteteUneFoisLignesAjouteesJamaisReecrites) {
    DossierTemporaire dossier;
    const std::string chemin = dossier / "journal.csv";
    LigneJournal l{1798761600, "24C16", "lpt1", "1000", "cbf43926", "ok"};  // 2027-01-01
    ASSERT_EQ(AjouterAuJournal(chemin, l).Refus, RefusJournal::Aucun);
    // Cleared fields keep their place: the expected line has three commas in a row between port
    // and result.
    l.Serie.clear();
    l.Crc32.clear();
    // A comma and quotes in one field: the whole field must be quoted and each inner quote
    // doubled, or the columns after it would shift.
    l.Port = "/dev/i2c-1,\"bench\"";
    l.Issue = "device-error";
    ASSERT_EQ(AjouterAuJournal(chemin, l).Refus, RefusJournal::Aucun);
    EXPECT_EQ(LireTexte(chemin),
              "time,type,port,serial,crc32,result\r\n"
              "2027-01-01T00:00:00Z,24C16,lpt1,1000,cbf43926,ok\r\n"
              "2027-01-01T00:00:00Z,24C16,\"/dev/i2c-1,\"\"bench\"\"\",,,device-error\r\n");

    // A file that already holds lines gets no header, and keeps them.
    const std::string ancien = dossier / "ancien.csv";
    test::EcrireFichier(ancien, "whatever was here\n");
    ASSERT_EQ(AjouterAuJournal(ancien, l).Refus, RefusJournal::Aucun);
    EXPECT_TRUE(LireTexte(ancien).starts_with("whatever was here\n2027-01-01T00:00:00Z,"));

    // A missing parent folder is not created; the refusal carries the system's error.
    const EtatJournal refus = AjouterAuJournal(dossier / "absent/j.csv", l);
    EXPECT_EQ(refus.Refus, RefusJournal::Ouverture);
    EXPECT_EQ(refus.Erreur, ENOENT);
}

// A disk that fills up halfway through the line (here a file size limit): the
// line is refused and the half already written taken back, so the next line
// starts on a line of its own.
TEST(Journal, UneLigneCoupeeEstRetiree) {
    DossierTemporaire dossier;
    const std::string chemin = dossier / "journal.csv";
    // The file already holds a header and a line, so the addition that fails is the line alone.
    const std::string avant = EnteteJournal() + std::string(58, 'x') + "\r\n";
    test::EcrireFichier(chemin, avant);
    const LigneJournal l{1798761600, "24C16", "lpt1", "1000", "cbf43926", "ok"};
    rlimit ancienne{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &ancienne), 0);
    // By default this signal ends the process when the limit is passed; ignored, it lets the write
    // fail with EFBIG instead.
    const auto ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = ancienne;
    // Room for ten more bytes, fewer than the line needs, so the write can start but not finish.
    // Only the soft limit is lowered, so the old one can be put back without special rights.
    limite.rlim_cur = avant.size() + 10;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
    const EtatJournal e = AjouterAuJournal(chemin, l);
    ::setrlimit(RLIMIT_FSIZE, &ancienne);
    // The limit and the signal's handling apply to the whole process, so both are restored before
    // anything is checked.
    std::signal(SIGXFSZ, ancienSignal);
    EXPECT_EQ(e.Refus, RefusJournal::Ecriture);
    EXPECT_EQ(e.Erreur, EFBIG);
    // The file must be back to its exact former content, with no part of the refused line left at
    // its end.
    EXPECT_EQ(LireTexte(chemin), avant);
    ASSERT_EQ(AjouterAuJournal(chemin, l).Refus, RefusJournal::Aucun);
    EXPECT_EQ(LireTexte(chemin), avant + TexteLigneJournal(l));
}

TEST(Journal, AjoutsSimultanesEntiers) {
    DossierTemporaire dossier;
    const std::string chemin = dossier / "journal.csv";
    std::vector<std::thread> fils;
    for (int p = 0; p < 6; ++p) {
        fils.emplace_back([&, p] {
            for (int t = 0; t < 20; ++t) {
                // The file does not exist at first, so the threads also compete to create it and
                // write its header.
                AjouterAuJournal(chemin, {0, "24C16", "lpt" + std::to_string(p), std::to_string(t),
                                          "00000000", "ok"});
            }
        });
    }
    for (auto& f : fils) {
        f.join();
    }
    const std::string texte = LireTexte(chemin);
    // 6 threads of 20 lines make 120, plus the header. Lines lost or a second header would change
    // the count.
    EXPECT_EQ(std::count(texte.begin(), texte.end(), '\n'), 121);
    EXPECT_EQ(texte.find("time,"), 0u);
    EXPECT_EQ(texte.find("time,", 1), std::string::npos) << "one header";
}

}  // namespace
}  // namespace valdorne
