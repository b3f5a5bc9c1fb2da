// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated chip against its datasheet, driven through the real link.

#include "simulation/eeprom_simulee.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "support/banc_simule.h"

namespace valdorne {
namespace {

using test::BancSimule;

struct Geometrie {
    const char* type;
    int taille;
    int octetsAdresse;
    int page;  // the datasheet's
};

// clang-format off
const Geometrie Types[] = {
    {"PCF8582", 256, 1, 8}, {"24C00", 16, 1, 1},     {"24C01", 128, 1, 8},     {"24C02", 256, 1, 8},
    {"24C04", 512, 1, 16},  {"24C08", 1024, 1, 16},  {"24C16", 2048, 1, 16},   {"24C32", 4096, 2, 32},
    {"24C64", 8192, 2, 32}, {"24C128", 16384, 2, 64}, {"24C256", 32768, 2, 64}, {"24C512", 65536, 2, 128},
    {"24CM01", 131072, 2, 256}, {"24CM02", 262144, 2, 256},
};
// clang-format on

// Raw transactions, built from the primitives only.
struct Maitre {
    BancSimule& banc;
    const Geometrie& g;

    PilotageAdaptateur& l() { return banc.lien; }
    bool PCF() const { return std::string_view(g.type) == "PCF8582"; }

    bool Adresser(int adresse) {
        // Address bits past the address bytes go where A0, A1, A2 would.
        const auto controle =
            static_cast<std::uint8_t>(0xA0 | ((adresse >> (g.octetsAdresse == 2 ? 15 : 7)) & 0x0E));
        l().I2cStart();
        if (!l().I2cEnvoyerOctet(controle)) {
            return false;
        }
        if (g.octetsAdresse == 2 && !l().I2cEnvoyerOctet(static_cast<std::uint8_t>(adresse >> 8))) {
            return false;
        }
        return l().I2cEnvoyerOctet(static_cast<std::uint8_t>(adresse & 0xFF));
    }
    int Sonder() {  // probes until acknowledged, returns how many
        for (int n = 1; n <= 2500; ++n) {
            l().I2cStart();
            const bool ack = l().I2cEnvoyerOctet(0xA0);
            l().I2cStop();
            if (ack) {
                return n;
            }
        }
        return -1;
    }
    bool Ecrire(int adresse, const std::vector<std::uint8_t>& octets, bool broche7Correcte = true) {
        if (PCF() == broche7Correcte) {
            l().Broche7Haute();
        } else {
            l().Broche7Masse();
        }
        bool ok = Adresser(adresse);
        for (auto o : octets) {
            ok = ok && l().I2cEnvoyerOctet(o);
        }
        l().I2cStop();
        return ok && Sonder() > 0;
    }
    std::vector<std::uint8_t> Lire(int adresse, int n) {
        std::vector<std::uint8_t> r;
        if (!Adresser(adresse)) {
            l().I2cStop();
            return r;
        }
        l().I2cStart();
        l().I2cEnvoyerOctet(0xA1);
        for (int i = 0; i < n; ++i) {
            r.push_back(l().I2cLireOctet(i + 1 < n ? 1 : 0));
        }
        l().I2cStop();
        return r;
    }
};

class ParType : public ::testing::TestWithParam<Geometrie> {};

TEST_P(ParType, EcritureDOctetPuisLectureSequentielleQuiBoucleALaFin) {
    const auto& g = GetParam();
    BancSimule banc(g.type);
    Maitre m{banc, g};
    banc.lien.AlimenterProgrammateur();
    ASSERT_TRUE(m.Ecrire(g.taille - 1, {0x5A}));
    ASSERT_TRUE(m.Ecrire(0, {0xC3}));
    // From the last address, the counter runs on to 0.
    EXPECT_EQ(m.Lire(g.taille - 1, 3), (std::vector<std::uint8_t>{0x5A, 0xC3, 0xFF}));
    EXPECT_EQ(banc.Puce().Stats().CyclesEcriture, 2);
}

TEST_P(ParType, EcritureDePageQuiBoucleDansLaPageDeLaPuce) {
    const auto& g = GetParam();
    BancSimule banc(g.type);
    Maitre m{banc, g};
    banc.lien.AlimenterProgrammateur();
    // Start two bytes before the end of the second page, write page + 1 bytes.
    const int debut = 2 * g.page - 2 < g.taille ? 2 * g.page - 2 : 0;
    std::vector<std::uint8_t> octets(static_cast<std::size_t>(g.page + 1));
    std::iota(octets.begin(), octets.end(), std::uint8_t{1});
    ASSERT_TRUE(m.Ecrire(debut, octets));
    std::vector<std::uint8_t> attendu(static_cast<std::size_t>(g.taille), 0xFF);
    const int base = debut & ~(g.page - 1);
    for (int i = 0; i <= g.page; ++i) {
        attendu[static_cast<std::size_t>(base + (debut + i - base) % g.page)] =
            octets[static_cast<std::size_t>(i)];
    }
    EXPECT_EQ(banc.Puce().Contenu(), attendu);
    EXPECT_EQ(banc.Puce().Stats().CyclesEcriture, 1);
}

TEST_P(ParType, OccupeePendantLeCycleDEcriture) {
    const auto& g = GetParam();
    BancSimule banc(g.type);
    Maitre m{banc, g};
    banc.lien.AlimenterProgrammateur();
    m.Ecrire(0, {0x00});  // polls until the end
    if (m.PCF()) {
        banc.lien.Broche7Haute();
    } else {
        banc.lien.Broche7Masse();
    }
    ASSERT_TRUE(m.Adresser(1));
    banc.lien.I2cEnvoyerOctet(0x11);
    banc.lien.I2cStop();
    // 5 ms at 1 us per access, 141 accesses per probe decided 122 in: the 36th
    // probe is the first after it. The PCF8582's standard-mode START and STOP
    // are held 8 accesses longer (149, decided 125 in): the 34th.
    EXPECT_EQ(m.Sonder(), m.PCF() ? 34 : 36);
}

TEST_P(ParType, LesEcrituresDemandentLeBonNiveauSurLaBroche7) {
    const auto& g = GetParam();
    BancSimule banc(g.type);
    Maitre m{banc, g};
    banc.lien.AlimenterProgrammateur();
    EXPECT_TRUE(m.Ecrire(4, {0x12}, /*broche7Correcte=*/false));  // acknowledged, not written
    EXPECT_EQ(banc.Puce().Contenu()[4], 0xFF);
    EXPECT_EQ(banc.Puce().Stats().EcrituresRefuseesProtection, 1);
    EXPECT_TRUE(m.Ecrire(4, {0x12}));
    EXPECT_EQ(banc.Puce().Contenu()[4], 0x12);
}

TEST_P(ParType, UneCoupureReinitialiseLeBusEtGardeLeContenu) {
    const auto& g = GetParam();
    BancSimule banc(g.type);
    Maitre m{banc, g};
    banc.lien.AlimenterProgrammateur();
    ASSERT_TRUE(m.Ecrire(3, {0x77}));
    ASSERT_TRUE(m.Adresser(5));  // a write left half-way
    banc.lien.I2cEnvoyerOctet(0x99);
    banc.lien.CouperProgrammateur();
    banc.lien.AlimenterProgrammateur();
    EXPECT_EQ(m.Lire(3, 3), (std::vector<std::uint8_t>{0x77, 0xFF, 0xFF}));
}

TEST_P(ParType, LaPageNEstEcriteQuALaFinDuCycleEtUneCoupurePendantLaBrouille) {
    const auto& g = GetParam();
    const int n = g.page < 4 ? g.page : 4;  // bytes written, at the start of the second page
    const int debut = g.page < g.taille ? g.page : 0;
    std::vector<std::uint8_t> neufs(static_cast<std::size_t>(n));
    std::iota(neufs.begin(), neufs.end(), std::uint8_t{0x40});
    for (const bool attendre : {false, true}) {
        SCOPED_TRACE(attendre ? "cut after the cycle" : "cut during the cycle");
        BancSimule banc(g.type);
        Maitre m{banc, g};
        auto& contenu = banc.Puce().Contenu();
        for (std::size_t i = 0; i < contenu.size(); ++i) {
            contenu[i] = static_cast<std::uint8_t>(i * 3);
        }
        const std::vector<std::uint8_t> anciens = contenu;
        banc.lien.AlimenterProgrammateur();
        if (m.PCF()) {
            banc.lien.Broche7Haute();
        } else {
            banc.lien.Broche7Masse();
        }
        ASSERT_TRUE(m.Adresser(debut));
        for (auto o : neufs) {
            ASSERT_TRUE(banc.lien.I2cEnvoyerOctet(o));
        }
        banc.lien.I2cStop();
        // The write cycle runs: the array does not hold the new bytes yet.
        EXPECT_TRUE(banc.Puce().EnCycleEcriture());
        EXPECT_EQ(contenu, anciens);
        if (attendre) {
            // 5 ms pass without a probe: the cycle ends all the same.
            for (int i = 0; i < 5000; ++i) {
                (void)banc.lien.LireSda();
            }
        }
        banc.lien.CouperProgrammateur();
        EXPECT_FALSE(banc.Puce().EnCycleEcriture());
        EXPECT_EQ(banc.Puce().Stats().CyclesInterrompus, attendre ? 0 : 1);
        for (std::size_t i = 0; i < contenu.size(); ++i) {
            const auto a = static_cast<int>(i);
            if (a < debut || a >= debut + n) {
                ASSERT_EQ(contenu[i], anciens[i]) << "address " << a << " was not written";
            } else if (attendre) {
                EXPECT_EQ(contenu[i], neufs[i - static_cast<std::size_t>(debut)]);
            } else {
                EXPECT_NE(contenu[i], anciens[i]) << "address " << a;
                EXPECT_NE(contenu[i], neufs[i - static_cast<std::size_t>(debut)])
                    << "address " << a;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ParType, ::testing::ValuesIn(Types),
                         [](const auto& cas) { return std::string(cas.param.type); });

TEST(BlocBits, LesTypesAUnOctetPrennentLesBitsHautsDansLOctetDeControle) {
    BancSimule banc("24C16");
    Maitre m{banc, Types[6]};
    banc.lien.AlimenterProgrammateur();
    ASSERT_TRUE(m.Ecrire(0x5A3, {0x42}));  // control byte 0xAA, address byte 0xA3
    EXPECT_EQ(banc.Puce().Contenu()[0x5A3], 0x42);
    const auto octets = banc.trace.Octets();
    ASSERT_GE(octets.size(), 3u);
    EXPECT_EQ(octets[0], 0xAA);
    EXPECT_EQ(octets[1], 0xA3);
}

// Past 64 KiB the control byte carries A16 (and A17) in bit 1 (and 2); the
// pins left (A1 and A2 of a 24CM01, A2 of a 24CM02) still select the chip.
TEST(BlocBits, AuDelaDe64KioLesBitsHautsDansLOctetDeControle) {
    struct Cas {
        const char* type;
        int adresse;
        std::uint8_t controle;
        std::vector<std::uint8_t> refuses;  // with the adapter's grounded pins
    };
    const Cas cas[] = {
        {"24CM01", 0x1A5C3, 0xA2, {0xA4, 0xA6, 0xA8, 0xAE}},
        {"24CM02", 0x3A5C3, 0xA6, {0xA8, 0xAA, 0xAC, 0xAE}},
        {"24CM02", 0x2A5C3, 0xA4, {0xA8}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type);
        BancSimule banc(c.type);
        const Geometrie g{c.type, 0, 2, 256};
        Maitre m{banc, g};
        banc.lien.AlimenterProgrammateur();
        ASSERT_TRUE(m.Ecrire(c.adresse, {0x42, 0x43}));
        EXPECT_EQ(banc.Puce().Contenu()[static_cast<std::size_t>(c.adresse)], 0x42);
        EXPECT_EQ(banc.Puce().Contenu()[static_cast<std::size_t>(c.adresse & 0xFFFF)], 0xFF)
            << "not in the first 64 KiB";
        const auto octets = banc.trace.Octets();
        ASSERT_GE(octets.size(), 4u);
        EXPECT_EQ(octets[0], c.controle);
        EXPECT_EQ(octets[1], (c.adresse >> 8) & 0xFF);
        EXPECT_EQ(octets[2], c.adresse & 0xFF);
        EXPECT_EQ(m.Lire(c.adresse, 2), (std::vector<std::uint8_t>{0x42, 0x43}));
        for (const std::uint8_t r : c.refuses) {
            banc.lien.I2cStart();
            EXPECT_FALSE(banc.lien.I2cEnvoyerOctet(r)) << int{r};
            banc.lien.I2cStop();
        }
    }
    // A 24CM01 whose A1 is wired high answers at 0xA4 and 0xA6 only.
    BancSimule banc("24CM01");
    banc.Puce().BrochesAdresse = 0b010;
    banc.lien.AlimenterProgrammateur();
    for (const int controle : {0xA0, 0xA2, 0xA4, 0xA6}) {
        banc.lien.I2cStart();
        EXPECT_EQ(banc.lien.I2cEnvoyerOctet(static_cast<std::uint8_t>(controle)), controle >= 0xA4)
            << controle;
        banc.lien.I2cStop();
    }
}

TEST(BlocBits, LesBitsDeSelectionDoiventCorrespondreAuxBrochesALaMasse) {
    // A 24C02 answers 0xA0 only; its A2..A0 pins are grounded on the adapter.
    BancSimule banc("24C02");
    banc.lien.AlimenterProgrammateur();
    banc.lien.I2cStart();
    EXPECT_FALSE(banc.lien.I2cEnvoyerOctet(0xA2));
    banc.lien.I2cStop();
    banc.lien.I2cStart();
    EXPECT_TRUE(banc.lien.I2cEnvoyerOctet(0xA0));
    banc.lien.I2cStop();
    // A 24C04 uses bit 1 as A8 and still checks A2 and A1.
    BancSimule banc4("24C04");
    banc4.lien.AlimenterProgrammateur();
    banc4.lien.I2cStart();
    EXPECT_TRUE(banc4.lien.I2cEnvoyerOctet(0xA2));
    banc4.lien.I2cStop();
    banc4.lien.I2cStart();
    EXPECT_FALSE(banc4.lien.I2cEnvoyerOctet(0xA4));
    banc4.lien.I2cStop();
}

TEST(Conditions, UnStartRepeteAbandonneUneEcriture) {
    BancSimule banc("24C16");
    Maitre m{banc, Types[6]};
    banc.lien.AlimenterProgrammateur();
    banc.lien.Broche7Masse();
    ASSERT_TRUE(m.Adresser(0x10));
    banc.lien.I2cEnvoyerOctet(0x00);
    banc.lien.I2cStart();  // no STOP: nothing is written
    banc.lien.I2cStop();
    EXPECT_EQ(banc.Puce().Contenu()[0x10], 0xFF);
    EXPECT_EQ(banc.Puce().Stats().CyclesEcriture, 0);
}

TEST(Pannes, PuceQuiCesseDAcquitterALOctetN) {
    BancSimule banc("24C32");
    banc.Puce().pannes.NackOctetTransaction = 2;  // the low address byte
    banc.lien.AlimenterProgrammateur();
    banc.lien.I2cStart();
    EXPECT_TRUE(banc.lien.I2cEnvoyerOctet(0xA0));
    EXPECT_TRUE(banc.lien.I2cEnvoyerOctet(0x00));
    EXPECT_FALSE(banc.lien.I2cEnvoyerOctet(0x00));
    EXPECT_FALSE(banc.lien.I2cEnvoyerOctet(0x55));  // and nothing after it
    banc.lien.I2cStop();
}

TEST(Pannes, PuceMuetteQuiNeRepondRienEtSeLitFF) {
    BancSimule banc("24C02");
    banc.Puce().Contenu()[0] = 0x00;
    banc.Puce().pannes.MuetteApresAcquittements = 2;  // control and address, then silence
    Maitre m{banc, Types[3]};
    banc.lien.AlimenterProgrammateur();
    EXPECT_TRUE(m.Adresser(0));
    banc.lien.I2cStart();
    EXPECT_FALSE(banc.lien.I2cEnvoyerOctet(0xA1));
    EXPECT_EQ(banc.lien.I2cLireOctet(0), 0xFF);
    banc.lien.I2cStop();
}

TEST(Pannes, CycleDEcritureFinissantAUneSondeDonneeOuJamais) {
    for (int k : {1, 7, 2500}) {
        BancSimule banc("24C16");
        banc.Puce().pannes.PremiereSondeAcquittee = k;
        Maitre m{banc, Types[6]};
        banc.lien.AlimenterProgrammateur();
        banc.lien.Broche7Masse();
        m.Adresser(0);
        banc.lien.I2cEnvoyerOctet(1);
        banc.lien.I2cStop();
        EXPECT_EQ(m.Sonder(), k);
    }
    BancSimule banc("24C16");
    banc.Puce().pannes.CycleSansFin = true;
    Maitre m{banc, Types[6]};
    banc.lien.AlimenterProgrammateur();
    EXPECT_FALSE(m.Ecrire(0, {1}));
}

TEST(Pannes, PucePerdantSonAlimentationAUnAccesDonne) {
    BancSimule banc("24C02");
    Maitre m{banc, Types[3]};
    banc.lien.AlimenterProgrammateur();
    ASSERT_TRUE(m.Ecrire(5, {0x42}));
    banc.lien.I2cStart();
    EXPECT_TRUE(banc.lien.I2cEnvoyerOctet(0xA0));
    // Half-way through the next byte the chip goes: that byte is not acknowledged.
    banc.ports.CouperAlimentationPuce(banc.base, banc.ports.NombreAcces() + 50);
    EXPECT_FALSE(banc.lien.I2cEnvoyerOctet(0x05));
    EXPECT_EQ(banc.lien.LireSda(), 1) << "the adapter's pull-up is still supplied";
    banc.lien.I2cStop();
    // It stays without supply across a power cycle of the adapter.
    banc.lien.CouperProgrammateur();
    banc.lien.AlimenterProgrammateur();
    EXPECT_TRUE(m.Lire(5, 1).empty());
    // Supplied again, it kept its content.
    banc.ports.CouperAlimentationPuce(banc.base, -1);
    EXPECT_EQ(m.Lire(5, 1), std::vector<std::uint8_t>{0x42});
    // A cut already due takes effect at once.
    banc.ports.CouperAlimentationPuce(banc.base, 0);
    EXPECT_TRUE(m.Lire(5, 1).empty());
}

TEST(Adaptateur, SupportVideEtAdaptateurNonAlimente) {
    BancSimule banc("");
    EXPECT_EQ(banc.lien.LireSda(), 0);  // pull-up unsupplied
    banc.lien.AlimenterProgrammateur();
    EXPECT_EQ(banc.lien.LireSda(), 1);
    banc.lien.SdaTirerBas();
    EXPECT_EQ(banc.lien.LireSda(), 0);
    banc.lien.SdaLiberer();
    banc.lien.I2cStart();
    EXPECT_FALSE(banc.lien.I2cEnvoyerOctet(0xA0));
}

TEST(Ports, PortAbsentEtPortSansAdaptateur) {
    PortsSimules ports;
    ports.RetirerPort(0x278);
    ports.EcrirePort(0x278, 0x12);
    EXPECT_EQ(ports.LirePort(0x278), 0xFF);
    EXPECT_EQ(ports.LirePort(0x279), 0xFF);
    ports.EcrirePort(0x378, 0x12);  // present: the latch reads back
    EXPECT_EQ(ports.LirePort(0x378), 0x12);
    EXPECT_EQ(ports.LirePort(0x379), StatutAuRepos);
    ports.BloquerBroche10(0x3BC, false);
    EXPECT_EQ(ports.LirePort(0x3BD), StatutAuRepos & ~0x40);
}

}  // namespace
}  // namespace valdorne
