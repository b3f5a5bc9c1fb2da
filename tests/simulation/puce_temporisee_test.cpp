// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated chip in time: it puts its bits out tAA after SCL falls,
// samples when SCL rises, and when the bus breaks its datasheet it fails as a
// real chip may, and says which limit was broken.

#include <gtest/gtest.h>

#include "simulation/eeprom_simulee.h"
#include "support/banc_simule.h"
#include "support/vcd.h"

namespace valdorne {
namespace {

using test::BancSimule;

// The bus as counted, never stretched, whatever the port's speed.
PilotageAdaptateur LienCompte(BancSimule& banc) {
    return PilotageAdaptateur(banc.ports, banc.base, banc.Puce().Modele().Temps,
                              ReglageBus{.Etirement = false});
}

void AdresserPuisLire(PilotageAdaptateur& l, int adresse) {
    l.I2cStart();
    l.I2cEnvoyerOctet(0xA0);
    l.I2cEnvoyerOctet(static_cast<std::uint8_t>(adresse));
    l.I2cStart();
    l.I2cEnvoyerOctet(0xA1);
}

TEST(PuceTemporisee, UnBitEnRetardEstLuCommeLAncien) {
    BancSimule banc("24C16");
    banc.Puce().Contenu()[0] = 0xA5;
    banc.Puce().Contenu()[1] = 0x3C;
    PilotageAdaptateur lien = LienCompte(banc);
    lien.AlimenterProgrammateur();
    AdresserPuisLire(lien, 0);
    EXPECT_EQ(banc.Puce().NombreViolations(), 0) << "1 us per access suits a fast-mode chip";

    // At 250 ns SCL is low for 500 ns between two bits, under the 900 ns the
    // chip may take: the master samples each bit before it is out, and reads
    // the one before it. Only a byte's first bit, after a longer low, is right.
    banc.ports.TempsAccesNs = 250;
    EXPECT_EQ(lien.I2cLireOctet(1), (0xA5 >> 1) | 0x80);
    EXPECT_EQ(lien.I2cLireOctet(0), 0x3C >> 1);
    lien.I2cStop();
    EXPECT_GT(banc.Puce().Bilan(ExigenceTemps::SortieValide).Nombre, 0);
    EXPECT_EQ(banc.Puce().Bilan(ExigenceTemps::Bas).PlusCourtNs, 500);
    ASSERT_FALSE(banc.Puce().Violations().empty());
    const ViolationTemps& v = banc.Puce().Violations().front();
    EXPECT_EQ(v.Exigence, ExigenceTemps::Bas);
    EXPECT_EQ(v.MesureNs, 500);
    EXPECT_EQ(v.LimiteNs, 1300);

    // The trace shows the chip's bits at their own time, 900 ns after SCL fell.
    const std::string chemin = std::string(VALDORNE_DOSSIER_BUILD) + "/bit_en_retard.vcd";
    ASSERT_TRUE(banc.trace.ExporterVcd(chemin));
    long long descente = -1;
    int horsAcces = 0;
    for (const auto& c : test::LireVcd(chemin).changements) {
        if (c.signal == 'C' && !c.niveau) {
            descente = c.temps;
        } else if (c.signal == 'D' && c.temps > 2001 * 1000 && c.temps % 250 != 0) {
            EXPECT_EQ(c.temps - descente, 900) << "at " << c.temps;
            ++horsAcces;
        }
    }
    EXPECT_GT(horsAcces, 8);
}

TEST(PuceTemporisee, UnStartRepeteTropTotEstManqueEtLaLectureDevientEcriture) {
    BancSimule banc("24C16");
    PilotageAdaptateur lien = LienCompte(banc);
    lien.AlimenterProgrammateur();
    lien.Broche7Masse();  // writable, as during a programming command
    // At 150 ns the repeated START comes 300 ns after SCL rose, under the
    // 600 ns of setup: the chip misses it and takes what follows as data for
    // address 5.
    banc.ports.TempsAccesNs = 150;
    AdresserPuisLire(lien, 5);
    EXPECT_GT(banc.Puce().Bilan(ExigenceTemps::PreparationStart).Nombre, 0);
    // A STOP it does see, at 1 us, then writes that data.
    banc.ports.TempsAccesNs = 1000;
    lien.I2cStop();
    EXPECT_EQ(banc.Puce().Stats().CyclesEcriture, 1);
    // The data is in once the write cycle is over, when the chip answers again.
    bool acquitte = false;
    for (int essai = 0; essai < 100 && !acquitte; ++essai) {
        lien.I2cStart();
        acquitte = lien.I2cEnvoyerOctet(0xA0);
    }
    lien.I2cStop();
    ASSERT_TRUE(acquitte);
    EXPECT_NE(banc.Puce().Contenu()[5], 0xFF) << "a read that wrote into the chip";
}

TEST(PuceTemporisee, UnStopTropTotEstManqueEtLEcritureNAPasLieu) {
    BancSimule banc("24C16");
    PilotageAdaptateur lien = LienCompte(banc);
    lien.AlimenterProgrammateur();
    lien.Broche7Masse();
    lien.I2cStart();
    for (int o : {0xA0, 0x07, 0x42}) {
        ASSERT_TRUE(lien.I2cEnvoyerOctet(static_cast<std::uint8_t>(o)));
    }
    banc.ports.TempsAccesNs = 150;
    lien.I2cStop();  // SDA rises 300 ns after SCL: no STOP for the chip
    banc.ports.TempsAccesNs = 1000;
    lien.I2cStart();  // and this START drops the bytes it had latched
    lien.I2cStop();
    EXPECT_EQ(banc.Puce().Bilan(ExigenceTemps::PreparationStop).Nombre, 1);
    EXPECT_EQ(banc.Puce().Stats().CyclesEcriture, 0);
    EXPECT_EQ(banc.Puce().Contenu()[7], 0xFF);
}

TEST(PuceTemporisee, UnePuceStandardAUneMicrosecondeParAcces) {
    // The PCF8582 needs 4.7 us of SCL low and of START setup: the bus as
    // counted breaks its datasheet even on an ISA port; the link, timed for
    // its class, does not.
    for (const bool etirer : {false, true}) {
        BancSimule banc("PCF8582");
        PilotageAdaptateur lien(banc.ports, banc.base, ClasseTemps::Standard,
                                ReglageBus{.Etirement = etirer});
        lien.AlimenterProgrammateur();
        AdresserPuisLire(lien, 0);
        lien.I2cLireOctet(0);
        lien.I2cStop();
        const EepromSimulee& puce = banc.Puce();
        EXPECT_EQ(puce.NombreViolations() == 0, etirer);
        if (!etirer) {
            // A data bit's SCL low and high, as counted.
            EXPECT_EQ(puce.Bilan(ExigenceTemps::Bas).PlusCourtNs, 2000);
            EXPECT_EQ(puce.Bilan(ExigenceTemps::Haut).PlusCourtNs, 3000);
            // The repeated START, 2 us after SCL rose, goes unseen.
            EXPECT_GT(puce.Bilan(ExigenceTemps::PreparationStart).Nombre, 0);
            EXPECT_EQ(puce.Stats().Transactions, 1);
        }
    }
}

TEST(PuceTemporisee, UneHorlogeTropRapideEstSignalee) {
    // SCL low and high each within their limits, the whole clock not: the
    // chip counts the period it was given against 1/fSCL.
    struct Cas {
        const char* puce;
        long long bas, haut;
        long long periodes;  // edges that break it: 8 rises, 9 falls (the first after the START's)
    };
    const Cas cas[] = {
        {"24C16", 1400, 700, 17},     // 2.1 us: 476 kHz
        {"24C16", 1800, 700, 0},      // 2.5 us: 400 kHz exactly
        {"PCF8582", 4800, 4100, 17},  // 8.9 us: 112 kHz on a 100 kHz part
        {"PCF8582", 5000, 5000, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.puce) + ", " + std::to_string(c.bas) + " + " +
                     std::to_string(c.haut) + " ns");
        EepromSimulee puce(*TrouverModeleEeprom(c.puce));
        long long t = 0;
        puce.Lignes(true, true, true, false, t);            // powered, bus idle
        puce.Lignes(true, true, false, false, t += 10000);  // START
        puce.Lignes(true, false, false, false, t += 10000);
        for (int i = 0; i < 9; ++i) {
            puce.Lignes(true, true, false, false, t += c.bas);
            puce.Lignes(true, false, false, false, t += c.haut);
        }
        EXPECT_EQ(puce.Bilan(ExigenceTemps::Periode).Nombre, c.periodes);
        EXPECT_EQ(puce.NombreViolations(), c.periodes) << "no other limit was broken";
        if (c.periodes > 0) {
            EXPECT_EQ(puce.Bilan(ExigenceTemps::Periode).PlusCourtNs, c.bas + c.haut);
        }
    }
}

}  // namespace
}  // namespace valdorne
