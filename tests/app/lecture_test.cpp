// SPDX-License-Identifier: GPL-3.0-or-later
// The read command when the chip does not answer its addressing, and on
// another port.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/conduite_peripherique.h"
#include "eeprom/commandes.h"
#include "eeprom/poste.h"

namespace valdorne {
namespace {

using test::Octets;
using test::Poste;
using test::Transactions;

struct CasRefus {
    const char* puce;  // "" = empty socket
    long long acquittementsAvantSilence;
    std::vector<std::uint8_t> surLeBus;  // up to and including the refused byte
};

class LectureRefusee : public ::testing::TestWithParam<CasRefus> {};

// The chip acknowledges the first bytes, then nothing: the control byte, an
// address byte, and 0xA1 after the repeated START each in turn go unanswered.
TEST_P(LectureRefusee, EchoueBufferIntactEtAdaptateurCoupe) {
    const auto& c = GetParam();
    Poste poste(*c.puce ? c.puce : "24C16", c.puce);
    if (*c.puce) {
        poste.banc.Puce().pannes.MuetteApresAcquittements = c.acquittementsAvantSilence;
    }
    poste.RemplirAuHasard(5);
    const ImageMemoire avant = poste.etat.Buffer;

    const ResultatLecture r = conduite::LectureMemoire(poste.etat, poste.banc.ports, poste.ecran);

    EXPECT_EQ(r.Cause, CauseEchec::PuceMuette);
    EXPECT_FALSE(r.Lue);
    poste.VerifierMessageUnique(
        "Lecture impossible :\nVérifiez que l'insertion de la mémoire est correcte.\n",
        "Attention, erreur de lecture !");
    EXPECT_EQ(poste.AuMessage().statut, "Lecture de la mémoire...");
    EXPECT_EQ(poste.etat.Buffer, avant);
    const int taille = poste.etat.TailleMemoire();
    EXPECT_EQ(poste.Deroulement(),
              (std::vector<std::string>{
                  "max " + std::to_string(taille), "statut[Lecture de la mémoire...]noir",
                  "message[Attention, erreur de lecture !]", "statut[]repos", "focus"}));
    EXPECT_EQ(poste.ecran.Positions(), (std::vector<int>{0, 0}));

    const auto t = Transactions(poste.banc.trace);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(Octets(t[0]), c.surLeBus);  // no data byte clocked in
    EXPECT_FALSE(t[0].octets.back().acquitte);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lecture, LectureRefusee, ::testing::Values(
    CasRefus{"",      -1, {0xA0}},
    CasRefus{"24C16",  0, {0xA0}},
    CasRefus{"24C16",  1, {0xA0, 0x00}},
    CasRefus{"24C16",  2, {0xA0, 0x00, 0xA1}},
    CasRefus{"24C32",  1, {0xA0, 0x00}},
    CasRefus{"24C32",  2, {0xA0, 0x00, 0x00}},
    CasRefus{"24C32",  3, {0xA0, 0x00, 0x00, 0xA1}}),
    [](const auto& cas) {
        return std::string(*cas.param.puce ? cas.param.puce : "Vide") + "_" +
               std::to_string(cas.param.surLeBus.size());
    });
// clang-format on

TEST(Lecture, SurLePortChoisiSeulement) {
    Poste poste("24C02", "24C02", AdresseLPT2);
    for (std::size_t i = 0; i < 256; ++i) {
        poste.banc.Puce().Contenu()[i] = static_cast<std::uint8_t>(255 - i);
    }
    conduite::LectureMemoire(poste.etat, poste.banc.ports, poste.ecran);
    EXPECT_EQ(poste.DebutBuffer(), poste.banc.Puce().Contenu());
    for (const auto& a : poste.banc.trace.Acces()) {
        ASSERT_TRUE(a.adresse == AdresseLPT2 || a.adresse == AdresseLPT2 + 1) << a.adresse;
    }
    EXPECT_TRUE(poste.banc.AuRepos());
}

// A range comes into the same places of the Buffer, the rest untouched; a
// range outside the memory touches no port.
TEST(Lecture, UnePlageVaAuxMemesPlacesDuBuffer) {
    struct Cas {
        Plage plage;
        CauseEchec cause;
    };
    for (const Cas& c :
         {Cas{{0x100, 0x180}, CauseEchec::Aucune}, Cas{{0x7FF, 0x800}, CauseEchec::Aucune},
          Cas{{0x700, 0x801}, CauseEchec::HorsMemoire}, Cas{{-1, 4}, CauseEchec::HorsMemoire},
          Cas{{9, 9}, CauseEchec::HorsMemoire}}) {
        Poste poste("24C16");
        poste.Rapide();
        for (std::size_t i = 0; i < 2048; ++i) {
            poste.banc.Puce().Contenu()[i] = static_cast<std::uint8_t>(i * 13 + 1);
        }
        const long long avant = poste.banc.ports.NombreAcces();
        SansProgression progression;
        const ResultatLecture r = LireMemoire(poste.etat, poste.banc.ports, progression, c.plage);
        EXPECT_EQ(r.Cause, c.cause) << c.plage.Debut;
        EXPECT_EQ(r.Zone, c.plage);
        EXPECT_EQ(r.Lue, c.cause == CauseEchec::Aucune);
        for (int a = 0; a < 2048; ++a) {
            const bool dedans = r.Lue && a >= c.plage.Debut && a < c.plage.Fin;
            ASSERT_EQ(poste.etat.Buffer[static_cast<std::size_t>(a)],
                      dedans ? poste.banc.Puce().Contenu()[static_cast<std::size_t>(a)] : 0xFF)
                << a;
        }
        if (!r.Lue) {
            EXPECT_EQ(poste.banc.ports.NombreAcces(), avant);
        }
    }
}

// Only a whole read makes the buffer the chip's: a refused one leaves the
// user's changes unsaved, and the read itself is one step to undo.
TEST(LectureMemoire, UneBonneLectureRendLeBufferNonModifie) {
    Poste poste("24C16");
    poste.banc.Puce().Contenu().assign(2048, 0x3C);
    poste.etat.Buffer.Ecrire(5, 0x42);
    ASSERT_TRUE(poste.etat.Buffer.Modifie());

    poste.banc.ports.InsererPuce(AdresseLPT1, nullptr);
    EXPECT_FALSE(conduite::LectureMemoire(poste.etat, poste.banc.ports, poste.ecran).Lue);
    EXPECT_TRUE(poste.etat.Buffer.Modifie());

    Poste bonne("24C16");
    bonne.banc.Puce().Contenu().assign(2048, 0x3C);
    bonne.etat.Buffer.Ecrire(5, 0x42);
    ASSERT_TRUE(conduite::LectureMemoire(bonne.etat, bonne.banc.ports, bonne.ecran).Lue);
    EXPECT_FALSE(bonne.etat.Buffer.Modifie());
    EXPECT_EQ(bonne.ecran.Compte(test::Evenement::Sorte::BufferModifie), 2);
    ASSERT_TRUE(bonne.etat.Buffer.Annuler());
    EXPECT_EQ(bonne.etat.Buffer[5], 0x42);
    EXPECT_EQ(bonne.etat.Buffer[6], 0xFF);
    EXPECT_TRUE(bonne.etat.Buffer.Modifie());
}

}  // namespace
}  // namespace valdorne
