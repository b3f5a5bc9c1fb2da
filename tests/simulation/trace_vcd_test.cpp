// SPDX-License-Identifier: GPL-3.0-or-later
// The bus trace of a whole 24C16 read, exported as VCD, as a third-party I2C
// decoder sees it (sigrok-cli, when installed) and as our own decoder sees it;
// the supply and pin 7 beside the bus.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "support/banc_simule.h"
#include "support/vcd.h"

namespace valdorne {
namespace {

using test::BancSimule;

void LireTout(BancSimule& banc, int taille) {
    auto& l = banc.lien;
    l.AlimenterProgrammateur();
    l.I2cStart();
    l.I2cEnvoyerOctet(0xA0);
    l.I2cEnvoyerOctet(0x00);
    l.I2cStart();
    l.I2cEnvoyerOctet(0xA1);
    for (int i = 0; i < taille; ++i) {
        l.I2cLireOctet(i + 1 < taille ? 1 : 0);
    }
    l.I2cStop();
    l.CouperProgrammateur();
}

class TraceLecture24C16 : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < 2048; ++i) {
            banc.Puce().Contenu()[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 7);
        }
        banc.trace.GarderAcces = false;
        LireTout(banc, 2048);
    }
    BancSimule banc{"24C16"};
};

TEST_F(TraceLecture24C16, NotreDecodeurVoitLaTransaction) {
    using S = EvenementBus::Sorte;
    const auto& ev = banc.trace.Evenements();
    ASSERT_EQ(ev.size(), 1u + 2u + 1u + 1u + 2048u + 1u);
    EXPECT_EQ(ev[0].sorte, S::Start);
    EXPECT_EQ(ev[1].octet, 0xA0);
    EXPECT_TRUE(ev[1].acquitte);
    EXPECT_EQ(ev[2].octet, 0x00);
    EXPECT_EQ(ev[3].sorte, S::StartRepete);
    EXPECT_EQ(ev[4].octet, 0xA1);
    for (int i = 0; i < 2048; ++i) {
        const auto& e = ev[5 + static_cast<std::size_t>(i)];
        ASSERT_TRUE(e.lecture);
        ASSERT_EQ(e.octet, static_cast<std::uint8_t>(i * 7)) << i;
        ASSERT_EQ(e.acquitte, i < 2047) << i;
    }
    EXPECT_EQ(ev.back().sorte, S::Stop);
}

// A VCD's value changes in order, as (time, signal name, level).
struct Changement {
    long long temps;
    std::string signal;
    bool niveau;
};

std::vector<Changement> Changements(const std::string& vcd) {
    std::map<char, std::string> noms;
    std::vector<Changement> r;
    std::istringstream entree(vcd);
    std::string ligne;
    long long temps = 0;
    while (std::getline(entree, ligne)) {
        if (ligne.rfind("$var wire 1 ", 0) == 0) {
            noms[ligne[12]] = ligne.substr(14, ligne.find(' ', 14) - 14);
        } else if (!ligne.empty() && ligne[0] == '#') {
            temps = std::stoll(ligne.substr(1));
        } else if (ligne.size() == 2 && (ligne[0] == '0' || ligne[0] == '1')) {
            r.push_back({temps, noms.at(ligne[1]), ligne[0] == '1'});
        }
    }
    return r;
}

std::vector<std::pair<long long, bool>> Signal(const std::vector<Changement>& changements,
                                               const std::string& nom) {
    std::vector<std::pair<long long, bool>> r;
    for (const auto& c : changements) {
        if (c.signal == nom) {
            r.emplace_back(c.temps, c.niveau);
        }
    }
    return r;
}

TEST_F(TraceLecture24C16, LeVcdMontreLAlimentationEtLaBroche7) {
    std::ostringstream vcd;
    banc.trace.ExporterVcd(vcd);
    const auto changements = Changements(vcd.str());
    ASSERT_FALSE(changements.empty());
    const long long fin = changements.back().temps;
    // Supplied from the first access, pin 7 pulled up with it (a read never
    // holds it low); both go with the power-down, the trace's last change.
    EXPECT_EQ(Signal(changements, "VCC"),
              (std::vector<std::pair<long long, bool>>{{0, true}, {fin, false}}));
    EXPECT_EQ(Signal(changements, "WP"),
              (std::vector<std::pair<long long, bool>>{{0, true}, {fin, false}}));
}

TEST(TraceEcriture, LaBroche7TombeAvantLEcritureDUn24Cxx) {
    BancSimule banc("24C02");
    auto& l = banc.lien;
    l.AlimenterProgrammateur();
    const long long avant = banc.ports.NombreAcces();
    l.Broche7Masse();
    l.I2cStart();
    l.I2cEnvoyerOctet(0xA0);
    l.I2cEnvoyerOctet(0x10);
    l.I2cEnvoyerOctet(0x55);
    l.I2cStop();
    l.CouperProgrammateur();
    std::ostringstream vcd;
    banc.trace.ExporterVcd(vcd);
    const auto changements = Changements(vcd.str());
    // Low from Broche7Masse's write (after its read of the latch) to the end.
    const long long ns = banc.ports.TempsAccesNs;
    EXPECT_EQ(Signal(changements, "WP"),
              (std::vector<std::pair<long long, bool>>{{0, true}, {(avant + 1) * ns, false}}));
    EXPECT_GT(banc.trace.Evenements().front().temps, avant + 1);
    EXPECT_FALSE(Signal(changements, "VCC").back().second);
}

TEST_F(TraceLecture24C16, UnDecodeurExterneLitLeVcd) {
    const std::string chemin = std::string(VALDORNE_DOSSIER_BUILD) + "/lecture_24C16.vcd";
    ASSERT_TRUE(banc.trace.ExporterVcd(chemin));
    if (std::system("command -v sigrok-cli >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "sigrok-cli is not installed";
    }
    const std::string commande = "sigrok-cli -i '" + chemin +
                                 "' -P i2c:scl=SCL:sda=SDA -A i2c=address-read:address-write:"
                                 "data-read:data-write:start:repeat-start:stop:ack:nack 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> tube(popen(commande.c_str(), "r"), pclose);
    ASSERT_TRUE(tube);
    std::vector<std::string> lignes;
    std::array<char, 256> tampon{};
    while (fgets(tampon.data(), tampon.size(), tube.get())) {
        std::string ligne(tampon.data());
        while (!ligne.empty() && (ligne.back() == '\n' || ligne.back() == '\r')) {
            ligne.pop_back();
        }
        // "i2c-1: Address write: 50" -> "Address write: 50"
        const auto deuxPoints = ligne.find(": ");
        lignes.push_back(deuxPoints == std::string::npos ? ligne : ligne.substr(deuxPoints + 2));
    }
    ASSERT_GE(lignes.size(), 10u) << (lignes.empty() ? "" : lignes[0]);
    std::vector<std::string> attendu = {
        "Start",        "Write", "Address write: 50", "ACK", "Data write: 00", "ACK",
        "Start repeat", "Read",  "Address read: 50",  "ACK"};
    for (int i = 0; i < 2048; ++i) {
        char octet[8];
        std::snprintf(octet, sizeof octet, "%02X", static_cast<std::uint8_t>(i * 7));
        attendu.push_back(std::string("Data read: ") + octet);
        attendu.push_back(i < 2047 ? "ACK" : "NACK");
    }
    attendu.push_back("Stop");
    EXPECT_EQ(lignes, attendu);
}

TEST(TraceVcd, EnFluxLeMemeFichierSansRienGarderEnMemoire) {
    // The same run recorded both ways: the streamed trace keeps no level,
    // no event and no access, and exports the same bytes.
    std::string vcd[2];
    for (const TraceBus mode : {TraceBus::Evenements, TraceBus::Vcd}) {
        MontageSimule m;
        m.Trace = mode;
        ProblemeImage erreur;
        auto simulation = MonterSimulation(m, erreur);
        for (int i = 0; i < 2048; ++i) {
            simulation->Puce()->Contenu()[static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(i * 13);
        }
        LienParallele bus(simulation->Ports(), AdresseLPT1);
        bus.Alimenter();
        std::array<std::uint8_t, 2048> lu{};
        const std::uint8_t zero[] = {0};
        ASSERT_TRUE(bus.LireSequentiel(0xA0, zero, lu, {}).Acquittee());
        bus.Couper();
        EnregistreurBus& trace = *simulation->Trace();
        const bool flux = mode == TraceBus::Vcd;
        EXPECT_EQ(trace.Diffuse(), flux);
        EXPECT_EQ(trace.NiveauxEnMemoire() == 0, flux);
        EXPECT_EQ(trace.Evenements().empty(), flux);
        EXPECT_TRUE(trace.Acces().empty());
        std::ostringstream sortie;
        trace.ExporterVcd(sortie);
        vcd[flux ? 1 : 0] = sortie.str();
    }
    EXPECT_GT(vcd[0].size(), 100000u);
    EXPECT_TRUE(vcd[0] == vcd[1]) << "the streamed trace differs";
}

TEST(TraceVcd, LesHorodatagesSontLeTempsReel) {
    // At 250 ns per access, the bus as counted (not stretched): every edge at
    // its access's time.
    MontageSimule m;
    m.TempsAccesNs = 250;
    m.Trace = TraceBus::Evenements;
    ProblemeImage erreur;
    auto simulation = MonterSimulation(m, erreur);
    PilotageAdaptateur lien(simulation->Ports(), AdresseLPT1, ClasseTemps::Rapide,
                            ReglageBus{.Etirement = false});
    lien.AlimenterProgrammateur();
    lien.I2cStart();  // SDA falls at access 2005, SCL at 2007, SDA released at 2009
    lien.I2cStop();   // SDA low at 2011, SCL up at 2013, SDA up at 2015; one access follows
    lien.LireSda();
    const std::string chemin = std::string(VALDORNE_DOSSIER_BUILD) + "/temps_reel.vcd";
    ASSERT_TRUE(simulation->Trace()->ExporterVcd(chemin));
    const test::Vcd vcd = test::LireVcd(chemin);
    EXPECT_EQ(vcd.echelle, "1 ns");
    const std::vector<test::ChangementVcd> attendus = {
        {0, 'C', true},           {0, 'D', true},          {2005 * 250, 'D', false},
        {2007 * 250, 'C', false}, {2009 * 250, 'D', true}, {2011 * 250, 'D', false},
        {2013 * 250, 'C', true},  {2015 * 250, 'D', true}};
    ASSERT_EQ(vcd.changements.size(), attendus.size());
    for (std::size_t i = 0; i < attendus.size(); ++i) {
        EXPECT_EQ(vcd.changements[i].temps, attendus[i].temps) << i;
        EXPECT_EQ(vcd.changements[i].signal, attendus[i].signal) << i;
        EXPECT_EQ(vcd.changements[i].niveau, attendus[i].niveau) << i;
    }
    EXPECT_EQ(vcd.fin, 2016 * 250) << "the trace lasts up to its last access";
    EXPECT_EQ(test::PlusCourtePhaseScl(vcd, false), 6 * 250);
}

}  // namespace
}  // namespace valdorne
