// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison: its counts and a chip that does not answer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eeprom/commandes.h"
#include "poste.h"

namespace valdorne {
namespace {

using test::Poste;
using test::Transactions;

const char* const Titre = "Comparaison Buffer / Mémoire :";

struct CasCompte {
    const char* type;
    std::vector<int> differentes;  // indexes changed in the Buffer; -1: all of them
    std::string texte;
};

class Compte : public ::testing::TestWithParam<CasCompte> {};

TEST_P(Compte, CompteLesOctetsDifferentsDeLaMemoireSansRienChanger) {
    const auto& c = GetParam();
    Poste poste(c.type);
    poste.banc.trace.GarderAcces = false;
    poste.RemplirAuHasard(9);
    const int taille = poste.etat.TailleMemoire;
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

    Comparer(poste.etat, poste.banc.ports, poste.ecran);

    poste.VerifierMessageUnique(c.texte, Titre);
    EXPECT_EQ(poste.etat.Buffer, avant);
    EXPECT_EQ(poste.ecran.Compte(test::Evenement::Sorte::BufferModifie), 0);
    EXPECT_EQ(poste.ecran.Positions().back(), 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Comparaison, Compte, ::testing::Values(
    CasCompte{"24C02",  {},             "Aucune différence entre le buffer et l'EEPROM..."},
    CasCompte{"24C02",  {0, 77, 255},   "3 octet(s) différent(s) sur un total de 256 !"},
    CasCompte{"24C02",  {256, 4000},    "Aucune différence entre le buffer et l'EEPROM..."},
    CasCompte{"24C512", {-1},           "65536 octet(s) différent(s) sur un total de 65536 !"}),
    [](const auto& cas) {
        return std::string(cas.param.type) + "_" + std::to_string(cas.index);
    });
// clang-format on

struct CasSilence {
    const char* puce;  // "" = empty socket
    long long acquittementsAvantSilence;
    std::string texte;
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

    Comparer(poste.etat, poste.banc.ports, poste.ecran);

    poste.VerifierMessageUnique(c.texte, Titre);
    EXPECT_EQ(poste.AuMessage().statut, "Comparaison terminée");
    if (c.texte == "Erreur de communication avec la mémoire...") {
        EXPECT_EQ(poste.ecran.Positions(), (std::vector<int>{0, 0}));
        const auto t = Transactions(poste.banc.trace);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_FALSE(t[0].octets.back().acquitte);  // nothing sent after the refused byte
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Comparaison, Silence, ::testing::Values(
    CasSilence{"",      -1, "Erreur de communication avec la mémoire..."},
    CasSilence{"24C16",  0, "Erreur de communication avec la mémoire..."},
    CasSilence{"24C16",  1, "Erreur de communication avec la mémoire..."},
    CasSilence{"24C16",  2, "Erreur de communication avec la mémoire..."},
    CasSilence{"24C32",  2, "Erreur de communication avec la mémoire..."},
    CasSilence{"24C32",  3, "Erreur de communication avec la mémoire..."},
    CasSilence{"24C16",  3, "2048 octet(s) différent(s) sur un total de 2048 !"}),
    [](const auto& cas) {
        return std::string(*cas.param.puce ? cas.param.puce : "Vide") + "_" +
               std::to_string(cas.param.acquittementsAvantSilence + 1);
    });
// clang-format on

}  // namespace
}  // namespace valdorne
