// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison: every differing address, and a chip that does not answer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/conduite_peripherique.h"
#include "eeprom/commandes.h"
#include "eeprom/poste.h"
#include "textes/peripherique.h"

namespace valdorne {
namespace {

using test::Poste;
using test::Transactions;

const char* const Titre = "Comparaison Buffer / Mémoire :";

struct CasCompte {
    const char* type;
    std::vector<int> differentes;  // indexes changed in the Buffer; -1: all of them
    int nombre;                    // the differences found, inside the memory
};

class Compte : public ::testing::TestWithParam<CasCompte> {};

TEST_P(Compte, TrouveChaqueOctetDifferentDeLaMemoireSansRienChanger) {
    const auto& c = GetParam();
    Poste poste(c.type);
    poste.banc.trace.GarderAcces = false;
    poste.RemplirAuHasard(9);
    const int taille = poste.etat.TailleMemoire();
    std::copy(poste.etat.Buffer.begin(), poste.etat.Buffer.begin() + taille,
              poste.banc.Puce().Contenu().begin());
    for (int i : c.differentes) {
        if (i < 0) {
            for (int j = 0; j < taille; ++j) {
                poste.etat.Buffer[static_cast<std::size_t>(j)] ^= 0x01;
            }
        } else {
            poste.etat.Buffer[static_cast<std::size_t>(i)] ^= 0x80;
        }
    }
    const ImageMemoire avant = poste.etat.Buffer;

    SansProgression progression;
    const ResultatComparaison r = ComparerMemoire(poste.etat, poste.banc.ports, progression);

    EXPECT_TRUE(r.Reussie());
    EXPECT_EQ(r.Zone, (Plage{0, taille}));
    ASSERT_EQ(static_cast<int>(r.Differences.size()), c.nombre);
    EXPECT_EQ(r.Identiques(), c.nombre == 0);
    const auto& puce = poste.banc.Puce().Contenu();
    EXPECT_TRUE(std::equal(r.Lus.begin(), r.Lus.end(), puce.begin()));
    for (std::size_t k = 0; k < r.Differences.size(); ++k) {
        const Difference& d = r.Differences[k];
        const int attendue = c.differentes[0] < 0 ? static_cast<int>(k) : c.differentes[k];
        EXPECT_EQ(d.Adresse, attendue);
        EXPECT_EQ(d.Attendu, poste.etat.Buffer[static_cast<std::size_t>(d.Adresse)]);
        EXPECT_EQ(d.Lu, puce[static_cast<std::size_t>(d.Adresse)]);
    }
    EXPECT_EQ(poste.etat.Buffer, avant);
}

// The window says the count in its box, once the adapter is off, and redraws nothing.
TEST(Compte, LaFenetreDitLeCompteDansSaBoite) {
    Poste poste("24C02");
    poste.Rapide();
    std::copy(poste.etat.Buffer.begin(), poste.etat.Buffer.begin() + 256,
              poste.banc.Puce().Contenu().begin());
    poste.etat.Buffer[3] ^= 0x40;
    conduite::Comparer(poste.etat, poste.banc.ports, poste.ecran);
    poste.VerifierMessageUnique("1 octet(s) différent(s) sur un total de 256 !", Titre);
    EXPECT_EQ(poste.ecran.Compte(test::Evenement::Sorte::BufferModifie), 0);
    EXPECT_EQ(poste.ecran.Positions().back(), 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Comparaison, Compte, ::testing::Values(
    CasCompte{"24C02",  {},             0},
    CasCompte{"24C02",  {0, 77, 255},   3},
    CasCompte{"24C02",  {256, 4000},    0},
    CasCompte{"24C512", {-1},           65536}),
    [](const auto& cas) {
        return std::string(cas.param.type) + "_" + std::to_string(cas.index);
    });
// clang-format on

struct CasSilence {
    const char* puce;  // "" = empty socket
    long long acquittementsAvantSilence;
    CauseEchec cause;
    int differences;
};

class Silence : public ::testing::TestWithParam<CasSilence> {};

// Any addressing byte unanswered is a communication error; a chip that falls
// silent once the data flows gives 0xFF bytes, counted as differences.
TEST_P(Silence, AdressageSansReponseEstUneErreurDeCommunication) {
    const auto& c = GetParam();
    Poste poste(*c.puce ? c.puce : "24C16", c.puce);
    poste.etat.Buffer.fill(0x00);
    if (*c.puce) {
        std::fill(poste.banc.Puce().Contenu().begin(), poste.banc.Puce().Contenu().end(), 0x00);
        poste.banc.Puce().pannes.MuetteApresAcquittements = c.acquittementsAvantSilence;
    }

    const ResultatComparaison r = conduite::Comparer(poste.etat, poste.banc.ports, poste.ecran);

    EXPECT_EQ(r.Cause, c.cause);
    EXPECT_EQ(static_cast<int>(r.Differences.size()), c.differences);
    poste.VerifierMessageUnique(textes::fenetre::TexteComparaison(r), Titre);
    EXPECT_EQ(poste.AuMessage().statut, "Comparaison terminée");
    if (c.cause == CauseEchec::PuceMuette) {
        EXPECT_TRUE(r.Lus.empty());
        EXPECT_EQ(poste.ecran.Positions(), (std::vector<int>{0, 0}));
        const auto t = Transactions(poste.banc.trace);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_FALSE(t[0].octets.back().acquitte);  // nothing sent after the refused byte
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Comparaison, Silence, ::testing::Values(
    CasSilence{"",      -1, CauseEchec::PuceMuette, 0},
    CasSilence{"24C16",  0, CauseEchec::PuceMuette, 0},
    CasSilence{"24C16",  1, CauseEchec::PuceMuette, 0},
    CasSilence{"24C16",  2, CauseEchec::PuceMuette, 0},
    CasSilence{"24C32",  2, CauseEchec::PuceMuette, 0},
    CasSilence{"24C32",  3, CauseEchec::PuceMuette, 0},
    CasSilence{"24C16",  3, CauseEchec::Aucune, 2048}),
    [](const auto& cas) {
        return std::string(*cas.param.puce ? cas.param.puce : "Vide") + "_" +
               std::to_string(cas.param.acquittementsAvantSilence + 1);
    });
// clang-format on

}  // namespace
}  // namespace valdorne
