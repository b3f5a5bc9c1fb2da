// SPDX-License-Identifier: GPL-3.0-or-later
// The device commands on ports of every speed. Timed for the selected type's
// class, read, program and compare keep the chip's datasheet however fast the
// port; with the stretching forced off, the same runs break it, and the chip
// shows what a real one would do.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/conduite_peripherique.h"
#include "eeprom/commandes.h"
#include "eeprom/poste.h"
#include "programmer_toute.h"
#include "support/vcd.h"

namespace valdorne {
namespace {

using test::Poste;
namespace messages = test::messages;

struct Bilan {
    std::string programmation, comparaison, lecture;  // the boxes ("" when none)
    bool relu = false;                                // the read gave the programmed bytes
    bool programme = false;                           // the chip holds them
    long long violations = 0;
};

std::string DernierMessage(const Poste& p) {
    const auto m = p.ecran.Messages();
    return m.empty() ? std::string() : m.back().texte;
}

// Program the whole chip with a pattern, compare, then read it back into a
// cleared buffer.
Bilan ProgrammerComparerLire(const char* type, long long tempsAccesNs, bool etirer) {
    Poste p(type);
    p.Rapide();
    p.banc.ports.TempsAccesNs = tempsAccesNs;
    p.etat.Bus.Etirement = etirer;
    p.RemplirAuHasard(7);
    const auto motif = p.DebutBuffer();
    Bilan b;
    test::ProgrammerToute(p.etat, p.banc.ports, p.ecran);
    b.programmation = DernierMessage(p);
    b.programme = p.banc.Puce().Contenu() == motif;
    conduite::Comparer(p.etat, p.banc.ports, p.ecran);
    b.comparaison = DernierMessage(p);
    std::fill(p.etat.Buffer.begin(), p.etat.Buffer.end(), 0x00);
    const auto messages = p.ecran.Messages().size();
    conduite::LectureMemoire(p.etat, p.banc.ports, p.ecran);
    b.lecture = p.ecran.Messages().size() > messages ? DernierMessage(p) : std::string();
    b.relu = p.DebutBuffer() == motif;
    b.violations = p.banc.Puce().NombreViolations();
    return b;
}

struct CasVitesse {
    const char* type;
    long long tempsAccesNs;
};

class VitessePort : public ::testing::TestWithParam<CasVitesse> {};

TEST_P(VitessePort, LesCommandesTiennentLeTempsDeLaPuce) {
    const auto& c = GetParam();
    const Bilan b = ProgrammerComparerLire(c.type, c.tempsAccesNs, true);
    EXPECT_EQ(b.programmation, messages::Reussite);
    EXPECT_TRUE(b.programme);
    EXPECT_EQ(b.comparaison, "Aucune différence entre le buffer et l'EEPROM...");
    EXPECT_EQ(b.lecture, "");
    EXPECT_TRUE(b.relu);
    EXPECT_EQ(b.violations, 0);
}

TEST_P(VitessePort, SansEtirementLaPuceVoitSonTempsViole) {
    const auto& c = GetParam();
    const Bilan b = ProgrammerComparerLire(c.type, c.tempsAccesNs, false);
    EXPECT_GT(b.violations, 0);
    if (c.tempsAccesNs == 150) {
        // The repeated START goes unseen: the chip refuses 0xA1, and a
        // programming run that said it went well wrote nothing (each STOP is
        // missed, and the next START drops the page).
        EXPECT_EQ(b.lecture, messages::LectureImpossible);
        EXPECT_FALSE(b.relu);
        EXPECT_FALSE(b.programme);
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, VitessePort,
                         ::testing::Values(CasVitesse{"24C256", 400}, CasVitesse{"24C256", 150},
                                           CasVitesse{"PCF8582", 400}, CasVitesse{"PCF8582", 150},
                                           CasVitesse{"PCF8582", 1000}),
                         [](const auto& cas) {
                             return std::string(cas.param.type) + "_" +
                                    std::to_string(cas.param.tempsAccesNs) + "ns";
                         });

TEST(VitessePort, AUneMicrosecondeUn24C16GardeLeBusCommeIlEtaitCompte) {
    // Stretching on or off, at 1 us per access the fast-mode 24C16 gets the
    // same traffic, access for access: nothing needs holding longer.
    std::vector<std::vector<AccesPort>> traces;
    for (const bool etirer : {true, false}) {
        Poste p("24C16");
        p.banc.Puce().DureeCycleEcritureUs = 40;
        p.etat.Bus.Etirement = etirer;
        p.RemplirAuHasard(3);
        test::ProgrammerToute(p.etat, p.banc.ports, p.ecran);
        p.etat.ModePage = false;
        test::ProgrammerToute(p.etat, p.banc.ports, p.ecran);
        conduite::Comparer(p.etat, p.banc.ports, p.ecran);
        conduite::LectureMemoire(p.etat, p.banc.ports, p.ecran);
        EXPECT_EQ(p.banc.Puce().NombreViolations(), 0);
        traces.push_back(p.banc.trace.Acces());
    }
    ASSERT_EQ(traces[0].size(), traces[1].size());
    for (std::size_t i = 0; i < traces[0].size(); ++i) {
        const AccesPort &a = traces[0][i], &b = traces[1][i];
        ASSERT_TRUE(a.adresse == b.adresse && a.valeur == b.valeur && a.ecriture == b.ecriture)
            << "access " << i;
    }
}

TEST(VitessePort, LeVcdDUneSeanceA400NsMontreLesPhasesDuModeRapide) {
    // Measured in real time from the trace file, as a logic-analyser tool
    // would: SCL is low at least 1.3 us and high at least 0.6 us everywhere.
    // One file per command, each from its power-up to its power-down.
    for (const bool etirer : {true, false}) {
        Poste p("24C02");
        p.Rapide();
        p.banc.ports.TempsAccesNs = 400;
        p.etat.Bus.Etirement = etirer;
        p.RemplirAuHasard(5);
        for (const char* commande : {"programmation", "lecture"}) {
            SCOPED_TRACE(std::string(commande) + (etirer ? "" : ", not stretched"));
            p.banc.trace.Effacer();
            if (commande[0] == 'p') {
                test::ProgrammerToute(p.etat, p.banc.ports, p.ecran);
            } else {
                conduite::LectureMemoire(p.etat, p.banc.ports, p.ecran);
            }
            const std::string chemin = std::string(VALDORNE_DOSSIER_BUILD) + "/" + commande +
                                       "_400ns" + (etirer ? "" : "_comptee") + ".vcd";
            ASSERT_TRUE(p.banc.trace.ExporterVcd(chemin));
            const test::Vcd vcd = test::LireVcd(chemin);
            ASSERT_EQ(vcd.echelle, "1 ns");
            if (etirer) {
                EXPECT_GE(test::PlusCourtePhaseScl(vcd, false), 1300);
                EXPECT_GE(test::PlusCourtePhaseScl(vcd, true), 600);
            } else {
                // The bus as counted: 4 accesses of SCL low before a STOP, 2
                // between a read's bits.
                EXPECT_EQ(test::PlusCourtePhaseScl(vcd, false), commande[0] == 'p' ? 1600 : 800);
            }
        }
    }
}

}  // namespace
}  // namespace valdorne
