// SPDX-License-Identifier: GPL-3.0-or-later
// What every port backend promises, checked once against each of them: a data
// latch that reads back, the status register at base + 1, and an unusable
// port that reads 0xFF, swallows writes and never crashes.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "bus/ports_directs.h"
#include "bus/ports_ppdev.h"
#include "simulation/ports_simules.h"
#include "support/noyau_factice.h"

namespace valdorne {
namespace {

// One backend with the LPT2 port usable (status 0x87) or not.
struct Banc {
    virtual ~Banc() = default;
    virtual InterfacePort& Port() = 0;
    virtual bool ExpliqueSesRefus() const = 0;
};

struct BancSimule : Banc {
    explicit BancSimule(bool utilisable) {
        if (utilisable) {
            ports.FixerStatut(0x278, 0x87);
            ports.BloquerBroche10(0x278, false);
        } else {
            ports.RetirerPort(0x278);
        }
    }
    InterfacePort& Port() override { return ports; }
    bool ExpliqueSesRefus() const override { return false; }  // an empty ISA address says nothing
    PortsSimules ports;
};

struct BancPpdev : Banc {
    explicit BancPpdev(bool utilisable) {
        arbre.Port(0, 0x278);
        noyau.Peripherique("parport0");
        noyau.registres[std::string(test::RacineDevFactice) + "/parport0"].statut = 0x87;
        if (!utilisable) {
            noyau.erreurOuverture[std::string(test::RacineDevFactice) + "/parport0"] = EACCES;
        }
        ports = std::make_unique<PortsPpdev>(test::OptionsFactices(arbre), noyau);
    }
    InterfacePort& Port() override { return *ports; }
    bool ExpliqueSesRefus() const override { return true; }
    test::ArbreProc arbre;
    test::NoyauFactice noyau;
    std::unique_ptr<PortsPpdev> ports;
};

struct BancDirect : Banc {
    explicit BancDirect(bool utilisable) : ports(Instructions(utilisable)) {}
    InstructionsPorts Instructions(bool utilisable) {
        InstructionsPorts i;
        i.Autoriser = [utilisable](std::uint16_t, int) { return utilisable ? 0 : EPERM; };
        i.Entree = [this](std::uint16_t a) { return a == 0x279 ? std::uint8_t{0x87} : memoire[a]; };
        i.Sortie = [this](std::uint16_t a, std::uint8_t v) { memoire[a] = v; };
        return i;
    }
    InterfacePort& Port() override { return ports; }
    bool ExpliqueSesRefus() const override { return true; }
    std::map<std::uint16_t, std::uint8_t> memoire;
    PortsDirects ports;
};

using Fabrique = std::function<std::unique_ptr<Banc>(bool)>;

class ContratPort : public ::testing::TestWithParam<std::pair<const char*, Fabrique>> {};

TEST_P(ContratPort, LeVerrouDeDonneesSeRelitEtLeStatutEstABasePlusUn) {
    auto banc = GetParam().second(true);
    InterfacePort& p = banc->Port();
    for (int i : {0x00, 0xF5, 0x06, 0xFF, 0x5A}) {
        const auto v = static_cast<std::uint8_t>(i);
        p.EcrirePort(0x278, v);
        EXPECT_EQ(p.LirePort(0x278), v);
    }
    EXPECT_EQ(p.LirePort(0x279), 0x87);
    EXPECT_FALSE(p.ProblemeAcces(0x278).Existe());
    EXPECT_TRUE(p.PortPresent(0x278));
}

TEST_P(ContratPort, UnPortInutilisableLitFFEtIgnoreLesEcritures) {
    auto banc = GetParam().second(false);
    InterfacePort& p = banc->Port();
    p.EcrirePort(0x278, 0x06);
    EXPECT_EQ(p.LirePort(0x278), 0xFF);
    EXPECT_EQ(p.LirePort(0x279), 0xFF);
    EXPECT_EQ(p.LirePort(0x27A), 0xFF);
    EXPECT_EQ(p.ProblemeAcces(0x278).Existe(), banc->ExpliqueSesRefus());
}

INSTANTIATE_TEST_SUITE_P(Ports, ContratPort,
                         ::testing::Values(
                             std::pair<const char*, Fabrique>{
                                 "Simules", [](bool u) { return std::make_unique<BancSimule>(u); }},
                             std::pair<const char*, Fabrique>{
                                 "Ppdev", [](bool u) { return std::make_unique<BancPpdev>(u); }},
                             std::pair<const char*, Fabrique>{
                                 "Directs",
                                 [](bool u) { return std::make_unique<BancDirect>(u); }}),
                         [](const auto& cas) { return std::string(cas.param.first); });

}  // namespace
}  // namespace valdorne
