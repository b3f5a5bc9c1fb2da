// SPDX-License-Identifier: GPL-3.0-or-later
// Every type, whole chip: program (by pages, and byte by byte where the type
// allows it), compare, read back, and find the same bytes; with the bus
// traffic and the progress that each command shows on the way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/conduite_peripherique.h"
#include "eeprom/commandes.h"
#include "eeprom/poste.h"
#include "programmer_toute.h"

namespace valdorne {
namespace {

using test::Octets;
using test::Poste;
using test::Transactions;

using Deroulement = std::vector<std::string>;

// What a sequential read from address 0 must have put on the bus.
void VerifierLectureSequentielle(const EnregistreurBus& trace, const EntreeMemoire& m, int taille) {
    const auto t = Transactions(trace);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_TRUE(t[0].startRepete);
    std::vector<std::uint8_t> adressage{0xA0, 0x00};
    if (m.OctetsAdresse == 2) {
        adressage.push_back(0x00);
    }
    adressage.push_back(0xA1);
    const auto& o = t[0].octets;
    ASSERT_EQ(o.size(), adressage.size() + static_cast<std::size_t>(taille));
    const auto octets = Octets(t[0]);
    EXPECT_EQ(std::vector<std::uint8_t>(octets.begin(), octets.begin() + std::ssize(adressage)),
              adressage);
    int acquittes = 0;
    for (std::size_t i = adressage.size(); i < o.size(); ++i) {
        acquittes += o[i].acquitte;
        EXPECT_TRUE(o[i].lecture);
    }
    EXPECT_EQ(acquittes, taille - 1);
    EXPECT_FALSE(o.back().acquitte);  // the last byte, and only it
}

std::vector<int> PositionsLecture(int taille) {
    const int pas = taille >= 32 ? taille / 32 : 1;
    std::vector<int> r{0};
    for (int i = pas - 1; i < taille - 1; i += pas) {
        r.push_back(i);
    }
    r.push_back(taille);
    r.push_back(0);
    return r;
}

class AllerRetour : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(AllerRetour, ProgrammerComparerEtRelireLaPuceEntiere) {
    const auto [index, modePage] = GetParam();
    const EntreeMemoire& m = CatalogueMemoires[static_cast<std::size_t>(index)];
    const int taille = m.Taille;
    Poste poste(m.Type);
    poste.Rapide();
    poste.RemplirAuHasard(static_cast<unsigned>(index));
    poste.etat.ModePage = modePage;

    // Program.
    test::ProgrammerToute(poste.etat, poste.banc.ports, poste.ecran);
    poste.VerifierMessageUnique("La programmation s'est correctement déroulée...",
                                "Programmation de la mémoire :");
    EXPECT_EQ(poste.AuMessage().position, taille);
    EXPECT_EQ(poste.AuMessage().statut, "Programmation terminée");
    EXPECT_EQ(poste.Deroulement(),
              (Deroulement{"max " + std::to_string(taille), "statut[Programmation en cours]noir",
                           "statut[Programmation terminée]noir",
                           "message[Programmation de la mémoire :]", "statut[]repos", "focus"}));
    EXPECT_EQ(poste.banc.Puce().Contenu(), poste.DebutBuffer());
    EXPECT_EQ(poste.banc.Puce().Stats().EcrituresRefuseesProtection, 0);

    // One write per page or per byte, in address order, each polled.
    const bool parPages = modePage || m.PageForcee;
    const int parEcriture = parPages ? m.TaillePage : 1;
    std::vector<int> positions{0};
    int attendue = 0;
    int ecritures = 0;
    const int pas = taille >= 64 ? taille / 64 : 1;
    for (const auto& t : test::Ecritures(poste.banc.trace)) {
        ASSERT_EQ(std::ssize(t.octets), 1 + m.OctetsAdresse + parEcriture);
        const auto o = Octets(t);
        const int adresse = m.OctetsAdresse == 2 ? ((o[0] & 0x0E) << 15) | (o[1] << 8) | o[2]
                                                 : ((o[0] & 0x0E) << 7) | o[1];
        ASSERT_EQ(adresse, attendue);
        if (parPages || adresse % pas == pas - 1) {
            positions.push_back(adresse);
        }
        attendue += parEcriture;
        ++ecritures;
    }
    EXPECT_EQ(ecritures, taille / parEcriture);
    positions.push_back(taille);
    positions.push_back(0);
    EXPECT_EQ(poste.ecran.Positions(), positions);

    // Compare.
    poste.ecran.evenements.clear();
    poste.aLOuverture.clear();
    conduite::Comparer(poste.etat, poste.banc.ports, poste.ecran);
    poste.VerifierMessageUnique("Aucune différence entre le buffer et l'EEPROM...",
                                "Comparaison Buffer / Mémoire :");
    EXPECT_EQ(poste.AuMessage().statut, "Comparaison terminée");
    EXPECT_EQ(poste.Deroulement(),
              (Deroulement{"max " + std::to_string(taille), "statut[Comparaison en cours...]noir",
                           "statut[Comparaison terminée]noir",
                           "message[Comparaison Buffer / Mémoire :]", "statut[]repos", "focus"}));
    EXPECT_EQ(poste.ecran.Positions(), PositionsLecture(taille));

    // Read back into a scrambled Buffer: the first TailleMemoire bytes come
    // from the chip, the others stay.
    const auto image = poste.banc.Puce().Contenu();
    poste.RemplirAuHasard(100u + static_cast<unsigned>(index));
    const ImageMemoire avant = poste.etat.Buffer;
    poste.ecran.evenements.clear();
    poste.banc.trace.Effacer();
    conduite::LectureMemoire(poste.etat, poste.banc.ports, poste.ecran);
    EXPECT_TRUE(poste.ecran.Messages().empty());
    EXPECT_EQ(poste.Deroulement(),
              (Deroulement{"max " + std::to_string(taille), "statut[Lecture de la mémoire...]noir",
                           "afficher", "statut[]repos", "focus"}));
    EXPECT_EQ(poste.DebutBuffer(), image);
    EXPECT_TRUE(
        std::equal(avant.begin() + taille, avant.end(), poste.etat.Buffer.begin() + taille));
    EXPECT_EQ(poste.ecran.Positions(), PositionsLecture(taille));
    VerifierLectureSequentielle(poste.banc.trace, m, taille);
    EXPECT_TRUE(poste.banc.AuRepos());
}

std::string NomCas(const ::testing::TestParamInfo<std::tuple<int, bool>>& cas) {
    const auto& m = CatalogueMemoires[static_cast<std::size_t>(std::get<0>(cas.param))];
    return std::string(m.Type) + (std::get<1>(cas.param) ? "_Pages" : "_Octets");
}

INSTANTIATE_TEST_SUITE_P(Catalogue, AllerRetour,
                         ::testing::Combine(::testing::Range(0, NombreTypesMemoire),
                                            ::testing::Bool()),
                         NomCas);

// The progress examples, written out.
TEST(Progression, ModeOctetSur24C02EtLectureDu24C512) {
    Poste petit("24C02");
    petit.Rapide();
    petit.etat.ModePage = false;
    test::ProgrammerToute(petit.etat, petit.banc.ports, petit.ecran);
    const auto p = petit.ecran.Positions();
    ASSERT_EQ(p.size(), 1u + 64u + 2u);
    EXPECT_EQ((std::vector<int>(p.begin(), p.begin() + 4)), (std::vector<int>{0, 3, 7, 11}));
    EXPECT_EQ((std::vector<int>(p.end() - 3, p.end())), (std::vector<int>{255, 256, 0}));

    Poste grand("24C512");
    grand.banc.trace.GarderAcces = false;
    conduite::LectureMemoire(grand.etat, grand.banc.ports, grand.ecran);
    const auto q = grand.ecran.Positions();
    ASSERT_EQ(q.size(), 1u + 31u + 2u);
    EXPECT_EQ(q[1], 2047);
    EXPECT_EQ(q[2], 4095);
    EXPECT_EQ(q[31], 63487);
    EXPECT_EQ(q[32], 65536);
}

}  // namespace
}  // namespace valdorne
