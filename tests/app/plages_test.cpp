// SPDX-License-Identifier: GPL-3.0-or-later
// Programming address ranges: where the writes fall, what reaches the chip,
// the bar, a failure inside a range; and finding the units that changed.

#include "eeprom/plages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/conduite_peripherique.h"
#include "eeprom/commandes.h"
#include "eeprom/poste.h"
#include "programmer_toute.h"

namespace valdorne {
namespace {

using test::Ecritures;
using test::Poste;

// A write transaction as (first address, data bytes), from its address bytes.
struct Ecriture {
    int adresse;
    int nombre;
    friend bool operator==(const Ecriture&, const Ecriture&) = default;
};

std::vector<Ecriture> EcrituresVues(const Poste& poste) {
    const EntreeMemoire& m = MemoireChoisie(poste.etat);
    std::vector<Ecriture> r;
    for (const auto& t : Ecritures(poste.banc.trace)) {
        const auto& o = t.octets;
        const int adresse = m.OctetsAdresse == 2 ? (o[1].octet << 8) | o[2].octet
                                                 : ((o[0].octet & 0x0E) << 7) | o[1].octet;
        r.push_back({adresse, static_cast<int>(o.size()) - 1 - m.OctetsAdresse});
    }
    return r;
}

struct CasPlages {
    const char* nom;
    const char* type;
    bool modePage;
    std::vector<Plage> plages;
    std::vector<Ecriture> ecritures;
};

class ProgrammationPlages : public ::testing::TestWithParam<CasPlages> {};

TEST_P(ProgrammationPlages, CoupeAuxPagesEtNEcritQueLesPlages) {
    const auto& c = GetParam();
    Poste poste(c.type);
    poste.Rapide();
    poste.RemplirAuHasard(5);
    poste.etat.ModePage = c.modePage;

    const BilanPlages bilan =
        conduite::ProgrammerPlagesMemoire(poste.etat, poste.banc.ports, poste.ecran, c.plages)
            .Bilan;

    EXPECT_EQ(bilan.Resultat, ResultatEcriture::Reussie);
    EXPECT_EQ(bilan.Programmees, c.plages) << "each range written whole, its pages joined";
    EXPECT_EQ(bilan.EnCours, Plage{});
    EXPECT_EQ(EcrituresVues(poste), c.ecritures);
    EXPECT_EQ(bilan.Ecritures, static_cast<int>(c.ecritures.size()));
    int total = 0;
    std::vector<bool> dedans(static_cast<std::size_t>(poste.etat.TailleMemoire()), false);
    for (const Plage& p : c.plages) {
        total += p.Longueur();
        for (int a = p.Debut; a < p.Fin; ++a) {
            dedans[static_cast<std::size_t>(a)] = true;
        }
    }
    EXPECT_EQ(bilan.OctetsAProgrammer, total);
    EXPECT_EQ(bilan.OctetsProgrammes, total);
    const auto& contenu = poste.banc.Puce().Contenu();
    for (std::size_t a = 0; a < contenu.size(); ++a) {
        ASSERT_EQ(contenu[a], dedans[a] ? poste.etat.Buffer[a] : 0xFF) << "address " << a;
    }
    // The bar counts the bytes to program, then shows them all before the box.
    EXPECT_EQ(poste.ecran.Compte(test::Evenement::Sorte::ProgressionMaximum), 1);
    const auto positions = poste.ecran.Positions();
    ASSERT_GE(positions.size(), 2u);
    EXPECT_EQ(positions[positions.size() - 2], total);
    poste.VerifierMessageUnique(test::messages::Reussite, "Programmation de la mémoire :");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Plages, ProgrammationPlages, ::testing::Values(
    // Partial pages at both ends, a whole one between.
    CasPlages{"PagesPartielles", "24C16", true, {{5, 40}}, {{5, 11}, {16, 16}, {32, 8}}},
    // Two ranges in one page: two writes, each inside it.
    CasPlages{"DeuxPlagesUnePage", "24C16", true, {{1, 3}, {10, 12}}, {{1, 2}, {10, 2}}},
    // Block bits in the control byte, across the 256-byte boundary.
    CasPlages{"ChangementDeBloc", "24C16", true, {{250, 262}}, {{250, 6}, {256, 6}}},
    CasPlages{"DeuxOctetsDAdresse", "24C64", true, {{0x1FF0, 0x2000}}, {{0x1FF0, 16}}},
    CasPlages{"OctetParOctet", "24C02", false, {{6, 9}, {200, 201}}, {{6, 1}, {7, 1}, {8, 1}, {200, 1}}},
    // The largest types are written by pages whatever the mode.
    CasPlages{"PagesForcees", "24C512", false, {{100, 300}}, {{100, 28}, {128, 128}, {256, 44}}}),
    [](const auto& cas) { return std::string(cas.param.nom); });
// clang-format on

TEST(ProgrammationPlages, LaMemoireEntiereEstLaProgrammationDeLaFenetre) {
    // Same writes, same bar as "Programmer la Mémoire", page by page and byte by byte.
    for (const bool modePage : {true, false}) {
        SCOPED_TRACE(modePage ? "page" : "octet");
        Poste fenetre("24C02"), plages("24C02");
        for (Poste* p : {&fenetre, &plages}) {
            p->Rapide();
            p->RemplirAuHasard(9);
            p->etat.ModePage = modePage;
        }
        test::ProgrammerToute(fenetre.etat, fenetre.banc.ports, fenetre.ecran);
        const Plage tout{0, 256};
        conduite::ProgrammerPlagesMemoire(plages.etat, plages.banc.ports, plages.ecran, {&tout, 1});
        EXPECT_EQ(plages.ecran.Positions(), fenetre.ecran.Positions());
        EXPECT_EQ(plages.banc.trace.Octets(), fenetre.banc.trace.Octets());
        EXPECT_EQ(plages.Deroulement(), fenetre.Deroulement());
    }
}

TEST(ProgrammationPlages, UnePanneArreteLaPlageEtDitOu) {
    Poste poste("24C16");
    poste.Rapide();
    poste.RemplirAuHasard(2);
    // Two writes go through (19 acknowledges for 16 bytes, 8 for 5), the third
    // loses its control byte.
    poste.banc.Puce().pannes.MuetteApresAcquittements = 19 + 8;
    const Plage plages[] = {{11, 32}, {40, 60}};
    const BilanPlages bilan =
        conduite::ProgrammerPlagesMemoire(poste.etat, poste.banc.ports, poste.ecran, plages).Bilan;
    EXPECT_EQ(bilan.Resultat, ResultatEcriture::ControleRefuse);
    EXPECT_EQ(bilan.AdresseEchec, 40);
    EXPECT_EQ(bilan.OctetsProgrammes, 21);
    EXPECT_EQ(bilan.OctetsAProgrammer, 41);
    EXPECT_EQ(bilan.Ecritures, 2);
    poste.VerifierMessageUnique(test::messages::Absente, "Programmation de la mémoire :");
    EXPECT_EQ(poste.AuMessage().position, 21);
}

struct CasModifiees {
    const char* nom;
    int unite;
    std::vector<int> changes;  // addresses changed in a 64-byte image
    std::vector<Plage> attendu;
};

class Modifiees : public ::testing::TestWithParam<CasModifiees> {};

TEST_P(Modifiees, UnitesQuiDifferentJointesQuandEllesSeTouchent) {
    const auto& c = GetParam();
    std::vector<std::uint8_t> ancien(64), nouveau;
    for (std::size_t i = 0; i < ancien.size(); ++i) {
        ancien[i] = static_cast<std::uint8_t>(i * 13);
    }
    nouveau = ancien;
    for (int a : c.changes) {
        nouveau[static_cast<std::size_t>(a)] ^= 0x40;
    }
    EXPECT_EQ(PlagesModifiees(ancien.data(), nouveau.data(), 64, c.unite), c.attendu);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Plages, Modifiees, ::testing::Values(
    CasModifiees{"Aucune", 16, {}, {}},
    CasModifiees{"UnOctet", 16, {37}, {{32, 48}}},
    CasModifiees{"PagesVoisinesJointes", 16, {15, 16, 63}, {{0, 32}, {48, 64}}},
    CasModifiees{"OctetsSeuls", 1, {0, 1, 2, 9, 63}, {{0, 3}, {9, 10}, {63, 64}}}),
    [](const auto& cas) { return std::string(cas.param.nom); });
// clang-format on

TEST(Plages, NombreDePagesTouchees) {
    const Plage plages[] = {{5, 40}, {40, 41}, {64, 65}};
    EXPECT_EQ(NombrePages(plages, 16), 4);  // pages 0, 1, 2 and 4; page 2 shared
    EXPECT_EQ(NombrePages(plages, 1), 37);
}

}  // namespace
}  // namespace valdorne
