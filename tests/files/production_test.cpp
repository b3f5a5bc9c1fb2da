// SPDX-License-Identifier: GPL-3.0-or-later
// Serial numbers, their counter and the production log, without the command
// line: the text of --serial, the bytes of each format at the edges of what
// fits, a counter shared by several takers, a log appended to and never
// rewritten.

#include "files/production.h"

#include <gtest/gtest.h>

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

TEST(Serie, LectureDuTexte) {
    struct Cas {
        const char* texte;
        RefusSerie refus;
        Serie serie;
    };
    using enum FormatSerie;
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
    EXPECT_EQ(PlacerSerie({0x7FD, 4, FormatSerie::GrosBoutiste}, 2048, 0, 2048),
              RefusSerie::HorsMemoire);
    EXPECT_EQ(PlacerSerie(s, 2048, 0, 0x7FF), RefusSerie::HorsPlage);
    EXPECT_EQ(PlacerSerie(s, 2048, 0x7FD, 2048), RefusSerie::HorsPlage);
}

TEST(Serie, OptionsEtCommande) {
    using enum RefusOptionsProduction;
    struct Cas {
        OptionsProduction o;
        bool lectureOuEcriture, ecriture;
        RefusOptionsProduction refus;
    };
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
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(VerifierOptionsProduction(c.o, c.lectureOuEcriture, c.ecriture), c.refus)
            << &c - cas;
    }
}

TEST(Serie, OctetsDeChaqueFormatAuxBornes) {
    struct Cas {
        Serie serie;
        std::uint64_t valeur;
        std::optional<Octets> octets;
        const char* texte;
    };
    using enum FormatSerie;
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
    EXPECT_EQ(ValeurMaximale({0, 20, Decimal}), ~std::uint64_t{0});
    EXPECT_EQ(ValeurMaximale({0, 19, Decimal}), 9999999999999999999ULL);
}

class CompteurSerie : public ::testing::Test {
  protected:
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
    const Cas cas[] = {
        {"1000\n", {0, 4, GrosBoutiste}, 1000, "1001\n"},
        {"  7 \r\n", {0, 1, PetitBoutiste}, 7, "8\n"},
        {"0xff", {0, 2, GrosBoutiste}, 255, "0x100\n"},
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
        EXPECT_FALSE(compteur.Pris());
        EXPECT_EQ(LireTexte(Chemin()), c.apres);
    }
}

TEST_F(CompteurSerie, RefusEtFichierIntact) {
    struct Cas {
        const char* contenu;
        Serie serie;
        RefusCompteur refus;
    };
    using enum FormatSerie;
    const Cas cas[] = {
        {"", {0, 4, GrosBoutiste}, RefusCompteur::Contenu},
        {"12a\n", {0, 4, GrosBoutiste}, RefusCompteur::Contenu},
        {"-3\n", {0, 4, GrosBoutiste}, RefusCompteur::Contenu},
        {"1 2\n", {0, 4, GrosBoutiste}, RefusCompteur::Contenu},
        {"99999999999999999999\n", {0, 8, GrosBoutiste}, RefusCompteur::Contenu},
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
        EXPECT_EQ(compteur.Prendre(Chemin(), c.serie).Refus, c.refus);
        EXPECT_FALSE(compteur.Pris());
        EXPECT_EQ(LireTexte(Chemin()), c.contenu);
    }
    Compteur compteur;
    const EtatCompteur absent = compteur.Prendre(dossier / "absent", {0, 4, GrosBoutiste});
    EXPECT_EQ(absent.Refus, RefusCompteur::Ouverture);
    EXPECT_EQ(absent.Erreur, ENOENT);
    EXPECT_EQ(compteur.Prendre(dossier.Chemin(), {0, 4, GrosBoutiste}).Refus,
              RefusCompteur::Ouverture);

    // Given back without a step: unchanged.
    test::EcrireFichier(Chemin(), "5\n");
    {
        Compteur pris;
        ASSERT_EQ(pris.Prendre(Chemin(), {0, 4, GrosBoutiste}).Refus, RefusCompteur::Aucun);
    }
    EXPECT_EQ(LireTexte(Chemin()), "5\n");
}

// Takers in parallel, each stepping the file through the safe writer (which
// renames a new file over it): no value is given twice, none is skipped.
TEST_F(CompteurSerie, JamaisDeuxFoisLaMemeValeur) {
    test::EcrireFichier(Chemin(), "100\n");
    constexpr int Preneurs = 8, Tours = 10;
    std::vector<std::vector<std::uint64_t>> vus(Preneurs);
    std::vector<std::thread> fils;
    for (int p = 0; p < Preneurs; ++p) {
        fils.emplace_back([&, p] {
            for (int t = 0; t < Tours; ++t) {
                Compteur c;
                if (c.Prendre(Chemin(), {0, 4, FormatSerie::GrosBoutiste}).Refus ==
                    RefusCompteur::Aucun) {
                    vus[static_cast<std::size_t>(p)].push_back(c.Valeur());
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
    EXPECT_EQ(*valeurs.rbegin(), 100u + Preneurs * Tours - 1);
    EXPECT_EQ(LireTexte(Chemin()), std::to_string(100 + Preneurs * Tours) + "\n");
}

TEST(Journal, EnteteUneFoisLignesAjouteesJamaisReecrites) {
    DossierTemporaire dossier;
    const std::string chemin = dossier / "journal.csv";
    LigneJournal l{1798761600, "24C16", "lpt1", "1000", "cbf43926", "ok"};  // 2027-01-01
    ASSERT_EQ(AjouterAuJournal(chemin, l).Refus, RefusJournal::Aucun);
    l.Serie.clear();
    l.Crc32.clear();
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

    const EtatJournal refus = AjouterAuJournal(dossier / "absent/j.csv", l);
    EXPECT_EQ(refus.Refus, RefusJournal::Ouverture);
    EXPECT_EQ(refus.Erreur, ENOENT);
}

TEST(Journal, AjoutsSimultanesEntiers) {
    DossierTemporaire dossier;
    const std::string chemin = dossier / "journal.csv";
    std::vector<std::thread> fils;
    for (int p = 0; p < 6; ++p) {
        fils.emplace_back([&, p] {
            for (int t = 0; t < 20; ++t) {
                AjouterAuJournal(chemin, {0, "24C16", "lpt" + std::to_string(p), std::to_string(t),
                                          "00000000", "ok"});
            }
        });
    }
    for (auto& f : fils) {
        f.join();
    }
    const std::string texte = LireTexte(chemin);
    EXPECT_EQ(std::count(texte.begin(), texte.end(), '\n'), 121);
    EXPECT_EQ(texte.find("time,"), 0u);
    EXPECT_EQ(texte.find("time,", 1), std::string::npos) << "one header";
}

}  // namespace
}  // namespace valdorne
