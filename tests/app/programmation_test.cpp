// SPDX-License-Identifier: GPL-3.0-or-later
// The programming command: failures in the middle of a run, the selected
// byte, pin 7, and a chip smaller than the type selected.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include <string>
#include <vector>

#include "app/conduite_peripherique.h"
#include "eeprom/commandes.h"
#include "eeprom/poste.h"
#include "programmer_toute.h"

namespace valdorne {
namespace {

using test::Ecritures;
using namespace test::messages;
using test::Octets;
using test::Poste;
using test::Transactions;

struct CasPanne {
    const char* nom;
    const char* puce;  // "" = empty socket
    bool modePage;
    long long muetteApres;  // acknowledges given before the chip goes silent, -1: never
    bool cycleSansFin;
    const std::string* texte;
    int ecrituresTentees;  // write transactions on the bus, the failing one included
    int unitesEcrites;     // pages or bytes that reached the array
    int positionAuMessage;
    ResultatEcriture resultat;  // of the write that failed
};

class PanneProgrammation : public ::testing::TestWithParam<CasPanne> {};

// A 24C16 page costs 19 acknowledges (control, address, 16 data, the probe), a
// 24C32 page 36, a 24C02 byte 4: the counts below put the failure in the tenth.
// clang-format off
const CasPanne CasPannes[] = {
    {"SocleVide",          "",      true,  -1,              false, &Absente,     1,  0,   0,   ResultatEcriture::ControleRefuse},
    {"ControleDixiemePage", "24C16", true, 9 * 19,          false, &Absente,     10, 9,   144, ResultatEcriture::ControleRefuse},
    {"AdresseDixiemePage", "24C16", true,  9 * 19 + 1,      false, &Interrompue, 10, 9,   144, ResultatEcriture::AdresseRefusee},
    {"AdresseBasse",       "24C32", true,  9 * 36 + 2,      false, &Interrompue, 10, 9,   288, ResultatEcriture::AdresseBasseRefusee},
    {"QuatriemeDonnee",    "24C16", true,  9 * 19 + 2 + 3,  false, &Interrompue, 10, 9,   144, ResultatEcriture::DonneeRefusee},
    {"CycleSansFin",       "24C16", true,  -1,              true,  &Interrompue, 1,  0,   0,   ResultatEcriture::CycleSansFin},
    {"ControleDixiemeOctet", "24C02", false, 9 * 4,         false, &Absente,     10, 9,   7,   ResultatEcriture::ControleRefuse},
};
// clang-format on

TEST_P(PanneProgrammation, SArreteALaPanneEtLaSignaleAdaptateurCoupe) {
    const auto& c = GetParam();
    Poste poste(*c.puce ? c.puce : "24C16", c.puce);
    poste.banc.trace.GarderAcces = false;
    poste.RemplirAuHasard(7);
    poste.etat.ModePage = c.modePage;
    if (*c.puce) {
        poste.banc.Puce().pannes.MuetteApresAcquittements = c.muetteApres;
        poste.banc.Puce().pannes.CycleSansFin = c.cycleSansFin;
    }
    const ImageMemoire buffer = poste.etat.Buffer;

    const ResultatProgrammation r =
        test::ProgrammerToute(poste.etat, poste.banc.ports, poste.ecran);

    // What was written, and the page or byte under way when it failed.
    const int unite = c.modePage ? MemoireChoisie(poste.etat).TaillePage : 1;
    const int faits = c.unitesEcrites * unite;
    EXPECT_EQ(r.Cause, CauseEchec::EcritureEchouee);
    EXPECT_EQ(r.Bilan.Resultat, c.resultat);
    EXPECT_EQ(r.Bilan.OctetsProgrammes, faits);
    EXPECT_EQ(r.Bilan.OctetsAProgrammer, poste.etat.TailleMemoire());
    EXPECT_EQ(r.Bilan.Ecritures, c.unitesEcrites);
    EXPECT_EQ(r.Bilan.AdresseEchec, faits);
    // Only a write whose chip took data bytes may have changed its page.
    const bool entamee = c.resultat == ResultatEcriture::DonneeRefusee ||
                         c.resultat == ResultatEcriture::CycleSansFin;
    EXPECT_EQ(r.Bilan.EnCours, (entamee ? Plage{faits, faits + unite} : Plage{}));
    EXPECT_EQ(r.Bilan.Programmees,
              (faits == 0 ? std::vector<Plage>{} : std::vector<Plage>{{0, faits}}));

    poste.VerifierMessageUnique(*c.texte, "Programmation de la mémoire :");
    EXPECT_EQ(poste.AuMessage().position, c.positionAuMessage);
    EXPECT_EQ(poste.AuMessage().statut, "Programmation terminée");
    EXPECT_EQ(poste.ecran.Positions().back(), 0);
    EXPECT_EQ(poste.etat.Buffer, buffer);

    const auto ecritures = Ecritures(poste.banc.trace);
    ASSERT_EQ(static_cast<int>(ecritures.size()), c.ecrituresTentees);
    const auto toutes = Transactions(poste.banc.trace);
    if (c.cycleSansFin) {
        EXPECT_EQ(toutes.size(), 1u + 2500u);
    } else {
        // The failing transaction is the last on the bus and ends on its refused byte.
        EXPECT_EQ(toutes.back().debut, ecritures.back().debut);
        EXPECT_FALSE(ecritures.back().octets.back().acquitte);
    }
    if (*c.puce) {
        const auto& contenu = poste.banc.Puce().Contenu();
        auto fin = static_cast<std::size_t>(c.unitesEcrites * unite);
        EXPECT_TRUE(std::equal(contenu.begin(), contenu.begin() + fin, buffer.begin()));
        if (c.cycleSansFin) {
            // Powered down with its cycle still running: that page is undefined.
            for (std::size_t i = fin; i < fin + static_cast<std::size_t>(unite); ++i) {
                EXPECT_NE(contenu[i], 0xFF) << i;
                EXPECT_NE(contenu[i], buffer[i]) << i;
            }
            fin += static_cast<std::size_t>(unite);
        }
        EXPECT_TRUE(std::all_of(contenu.begin() + fin, contenu.end(),
                                [](std::uint8_t o) { return o == 0xFF; }));
    }
}

INSTANTIATE_TEST_SUITE_P(Memoire, PanneProgrammation, ::testing::ValuesIn(CasPannes),
                         [](const auto& cas) { return std::string(cas.param.nom); });

struct CasOctet {
    const char* puce;
    int index;
    bool modePage;
    const std::string* texte;
    std::vector<std::uint8_t> ecriture;  // the one write transaction; empty when none
};

class OctetSelectionne : public ::testing::TestWithParam<CasOctet> {};

TEST_P(OctetSelectionne, UneEcritureDOctetASonAdresseQuelQueSoitLeMode) {
    const auto& c = GetParam();
    Poste poste(*c.puce ? c.puce : "24C512", c.puce);
    poste.etat.ModePage = c.modePage;
    poste.etat.IndexSelection = c.index;
    poste.etat.Buffer[static_cast<std::size_t>(c.index)] = 0x3C;

    const ResultatProgrammation r = conduite::ProgrammerMemoire(
        poste.etat, poste.banc.ports, poste.ecran, CibleProgrammation::OctetSelectionne);

    const bool reussie = c.texte == &Reussite;
    EXPECT_EQ(r.Reussie(), reussie);
    EXPECT_EQ(r.Bilan.Programmees,
              (reussie ? std::vector<Plage>{{c.index, c.index + 1}} : std::vector<Plage>{}));
    const bool entamee = r.Bilan.Resultat == ResultatEcriture::DonneeRefusee ||
                         r.Bilan.Resultat == ResultatEcriture::CycleSansFin;
    EXPECT_EQ(r.Bilan.EnCours, (entamee ? Plage{c.index, c.index + 1} : Plage{}));
    poste.VerifierMessageUnique(*c.texte, "Programmation d'un octet :");
    const int taille = poste.etat.TailleMemoire();
    EXPECT_EQ(poste.ecran.Positions(),
              c.texte == &Reussite ? (std::vector<int>{0, taille, 0}) : (std::vector<int>{0, 0}));
    const auto ecritures = Ecritures(poste.banc.trace);
    ASSERT_EQ(ecritures.size(), 1u);
    EXPECT_EQ(Octets(ecritures[0]), c.ecriture);
    if (*c.puce) {
        std::vector<std::uint8_t> attendu(static_cast<std::size_t>(taille), 0xFF);
        attendu[static_cast<std::size_t>(c.index)] = 0x3C;
        EXPECT_EQ(poste.banc.Puce().Contenu(), attendu);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Programmation, OctetSelectionne, ::testing::Values(
    CasOctet{"24C512",  0x1F,  false, &Reussite, {0xA0, 0x00, 0x1F, 0x3C}},
    CasOctet{"24C512",  0xFFFF, true, &Reussite, {0xA0, 0xFF, 0xFF, 0x3C}},
    CasOctet{"24C16",   0x5A3, true,  &Reussite, {0xAA, 0xA3, 0x3C}},
    CasOctet{"PCF8582", 0x1F,  true,  &Reussite, {0xA0, 0x1F, 0x3C}},
    CasOctet{"",        0x1F,  true,  &Absente,  {0xA0}}));
// clang-format on

TEST(OctetSelectionne, SelectionHorsMemoireNEcritRienEtNEstPasUnSucces) {
    Poste poste("24C02");
    poste.etat.IndexSelection = 256;
    const ResultatProgrammation r = conduite::ProgrammerMemoire(
        poste.etat, poste.banc.ports, poste.ecran, CibleProgrammation::OctetSelectionne);
    EXPECT_EQ(r.Cause, CauseEchec::EcritureEchouee);
    EXPECT_EQ(r.Bilan.Resultat, ResultatEcriture::HorsMemoire);
    EXPECT_EQ(r.Bilan.AdresseEchec, -1);
    poste.VerifierMessageUnique(Interrompue, "Programmation d'un octet :");
    EXPECT_TRUE(poste.banc.trace.Evenements().empty());
    EXPECT_EQ(poste.banc.Puce().Contenu(), std::vector<std::uint8_t>(256, 0xFF));
}

// A 24Cxx writes only while pin 7 (WP) is held low, a PCF8582 only while it is
// not: the chip would acknowledge and silently keep its old bytes otherwise.
// Reads leave pin 7 as the power-up left it.
TEST(Broche7, AMasseAChaqueEcritureDUn24CxxLibrePourLePCF8582EtEnLecture) {
    for (const char* type : {"24C02", "PCF8582"}) {
        SCOPED_TRACE(type);
        Poste poste(type);
        poste.RemplirAuHasard(3);
        test::ProgrammerToute(poste.etat, poste.banc.ports, poste.ecran);
        EXPECT_EQ(poste.banc.Puce().Contenu(), poste.DebutBuffer());
        EXPECT_EQ(poste.banc.Puce().Stats().EcrituresRefuseesProtection, 0);

        const bool libre = MemoireChoisie(poste.etat).Broche7AvantEcriture == Broche7::Haute;
        const auto& acces = poste.banc.trace.Acces();
        std::size_t a = 0;
        std::uint8_t latch = 0;
        for (const auto& t : Ecritures(poste.banc.trace)) {
            for (; a < acces.size() && acces[a].temps <= t.debut; ++a) {
                if (acces[a].ecriture && acces[a].adresse == poste.banc.base) {
                    latch = acces[a].valeur;
                }
            }
            ASSERT_EQ((latch & 0x04) != 0, libre) << "write at " << t.debut;
        }

        poste.banc.trace.Effacer();
        conduite::LectureMemoire(poste.etat, poste.banc.ports, poste.ecran);
        for (const auto& x : poste.banc.trace.Acces()) {
            if (x.ecriture && x.adresse == poste.banc.base) {
                ASSERT_TRUE(x.valeur & 0x04) << "pin 7 held low during the read";
            }
        }
        EXPECT_EQ(poste.DebutBuffer(), poste.banc.Puce().Contenu());
    }
}

TEST(PuceTropPetite, Un24C04PrisPourUn24C16RefuseLeTroisiemeBloc) {
    Poste poste("24C16", "24C04");
    poste.banc.trace.GarderAcces = false;
    poste.RemplirAuHasard(11);
    const ImageMemoire buffer = poste.etat.Buffer;
    test::ProgrammerToute(poste.etat, poste.banc.ports, poste.ecran);
    poste.VerifierMessageUnique(Absente, "Programmation de la mémoire :");
    EXPECT_EQ(poste.AuMessage().position, 512);
    const auto ecritures = Ecritures(poste.banc.trace);
    ASSERT_EQ(ecritures.size(), 33u);
    EXPECT_EQ(Octets(ecritures.back()), std::vector<std::uint8_t>{0xA4});  // block 2: nobody
    EXPECT_TRUE(
        std::equal(buffer.begin(), buffer.begin() + 512, poste.banc.Puce().Contenu().begin()));

    // The read runs on past the chip's end: its 512 bytes over and over.
    int differences = 0;
    for (std::size_t i = 512; i < 2048; ++i) {
        differences += buffer[i] != buffer[i % 512];
    }
    poste.ecran.evenements.clear();
    poste.aLOuverture.clear();
    conduite::Comparer(poste.etat, poste.banc.ports, poste.ecran);
    poste.VerifierMessageUnique(
        std::to_string(differences) + " octet(s) différent(s) sur un total de 2048 !",
        "Comparaison Buffer / Mémoire :");

    conduite::LectureMemoire(poste.etat, poste.banc.ports, poste.ecran);
    for (std::size_t i = 0; i < 2048; ++i) {
        ASSERT_EQ(poste.etat.Buffer[i], buffer[i % 512]) << i;
    }
}

// The window's whole-memory programming reads the chip first, in the same
// power-up: a chip that repeats below the type's size takes no data byte.
TEST(PuceTropPetite, LaFenetreLitDAbordEtRefuseSansRienEcrire) {
    struct Cas {
        const char* type;
        const char* puce;
        const char* texte;
    };
    const Cas cas[] = {
        {"24C64", "24C32",
         "Programmation refusée : \nle contenu de la mémoire se répète tous les 4096 octets,\n"
         "alors qu'une 24C64 en compte 8192 : la mémoire présente est plus petite (sans doute : "
         "24C32).\n\nRien n'a été écrit : sélectionnez le type de la mémoire présente..."},
        {"24C16", "24C04",
         "Programmation refusée : \nle contenu de la mémoire se répète tous les 512 octets,\n"
         "alors qu'une 24C16 en compte 2048 : la mémoire présente est plus petite (sans doute : "
         "24C04).\n\nRien n'a été écrit : sélectionnez le type de la mémoire présente..."},
        {"24C02", "24C00",
         "Programmation refusée : \nle contenu de la mémoire se répète tous les 16 octets,\n"
         "alors qu'une 24C02 en compte 256 : la mémoire présente est plus petite (sans doute : "
         "24C00).\n\nRien n'a été écrit : sélectionnez le type de la mémoire présente..."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.puce);
        Poste poste(c.type, c.puce);
        poste.Rapide();
        poste.RemplirAuHasard(13);
        std::mt19937 alea(14);
        for (auto& o : poste.banc.Puce().Contenu()) {
            o = static_cast<std::uint8_t>(alea());
        }
        const auto avant = poste.banc.Puce().Contenu();
        const ResultatProgrammation r = conduite::ProgrammerMemoire(
            poste.etat, poste.banc.ports, poste.ecran, CibleProgrammation::Memoire);
        EXPECT_EQ(r.Cause, CauseEchec::PuceTropPetite);
        EXPECT_EQ(r.Vue.Periode, poste.banc.Puce().Modele().Taille);
        poste.VerifierMessageUnique(c.texte, "Programmation de la mémoire :");
        EXPECT_EQ(poste.banc.Puce().Contenu(), avant);
        EXPECT_EQ(poste.banc.Puce().Stats().CyclesEcriture, 0);
        EXPECT_TRUE(poste.banc.AuRepos());
    }
    // The right type reads and programs as before.
    Poste poste("24C32");
    poste.Rapide();
    poste.RemplirAuHasard(15);
    const ResultatProgrammation r = conduite::ProgrammerMemoire(
        poste.etat, poste.banc.ports, poste.ecran, CibleProgrammation::Memoire);
    EXPECT_TRUE(r.Reussie());
    EXPECT_TRUE(std::equal(poste.banc.Puce().Contenu().begin(), poste.banc.Puce().Contenu().end(),
                           poste.etat.Buffer.begin()));
}

// The whole-memory programming's read is a part of its own on the screen:
// named, counted on the bar, then the writes from 0 again with their own
// name and clock (the time left must not count the read's pace).
TEST(ProgrammationMemoire, LaLectureDAbordPuisLesEcrituresChacuneSurLaBarre) {
    Poste poste("24C16");
    poste.Rapide();
    poste.RemplirAuHasard(21);
    const ResultatProgrammation r = conduite::ProgrammerMemoire(
        poste.etat, poste.banc.ports, poste.ecran, CibleProgrammation::Memoire);
    ASSERT_TRUE(r.Reussie());

    // Each start of the bar opens a part; its steps go under the status shown.
    using S = test::Evenement::Sorte;
    struct Partie {
        int maximum;
        std::string statut;
        std::vector<int> positions;
    };
    std::vector<Partie> parties;
    std::string statut;
    for (const test::Evenement& e : poste.ecran.evenements) {
        if (e.sorte == S::Statut) {
            statut = e.texte;
            if (statut == "Programmation terminée") {
                break;
            }
        } else if (e.sorte == S::ProgressionMaximum) {
            parties.push_back({e.valeur, "", {}});
        } else if (e.sorte == S::ProgressionPosition && e.valeur > 0 && !parties.empty()) {
            parties.back().statut = statut;
            parties.back().positions.push_back(e.valeur);
        }
    }
    std::erase_if(parties, [](const Partie& p) { return p.positions.empty(); });
    ASSERT_EQ(parties.size(), 2u) << "the read, then the writes";
    for (const Partie& p : parties) {
        SCOPED_TRACE(p.statut);
        EXPECT_EQ(p.maximum, 2048);
        ASSERT_GE(p.positions.size(), 16u) << "the bar moves all along";
        EXPECT_TRUE(std::is_sorted(p.positions.begin(), p.positions.end()));
        EXPECT_GT(p.positions.back(), 2048 * 9 / 10) << "to its end";
    }
    EXPECT_EQ(parties[0].statut, "Lecture avant écriture...");
    EXPECT_EQ(parties[1].statut, "Programmation en cours");
    EXPECT_EQ(poste.banc.Puce().Contenu(), poste.DebutBuffer());
}

TEST(PuceTropPetite, Un24C32PrisPourUn24C64BoucleEtSeuleLaComparaisonLeDit) {
    Poste poste("24C64", "24C32");
    poste.Rapide();
    poste.RemplirAuHasard(12);
    const ImageMemoire buffer = poste.etat.Buffer;
    test::ProgrammerToute(poste.etat, poste.banc.ports, poste.ecran);
    poste.VerifierMessageUnique(Reussite, "Programmation de la mémoire :");
    // The second half overwrote the first.
    EXPECT_TRUE(std::equal(buffer.begin() + 4096, buffer.begin() + 8192,
                           poste.banc.Puce().Contenu().begin()));

    int differences = 0;
    for (std::size_t i = 0; i < 4096; ++i) {
        differences += buffer[i] != buffer[i + 4096];
    }
    ASSERT_GT(differences, 0);
    poste.ecran.evenements.clear();
    poste.aLOuverture.clear();
    conduite::Comparer(poste.etat, poste.banc.ports, poste.ecran);
    poste.VerifierMessageUnique(
        std::to_string(differences) + " octet(s) différent(s) sur un total de 8192 !",
        "Comparaison Buffer / Mémoire :");
}

TEST(OptionModePage, LItemCliqueFixeModePage) {
    EtatProgramme etat;
    EXPECT_FALSE(OptionModePageClick(etat, ChoixModeEcriture::OctetParOctet));
    EXPECT_FALSE(etat.ModePage);
    EXPECT_TRUE(OptionModePageClick(etat, ChoixModeEcriture::Page));
    EXPECT_TRUE(etat.ModePage);
}

}  // namespace
}  // namespace valdorne
