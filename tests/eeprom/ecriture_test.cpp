// SPDX-License-Identifier: GPL-3.0-or-later
// Byte and page writes on the simulated chip: the bytes on the bus, the result
// codes, acknowledge polling and pin 7.

#include "eeprom/ecriture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poste.h"

namespace valdorne {
namespace {

using test::Octets;
using test::Poste;
using test::Transactions;

// Drives EcrireOctet and EcrirePage on a simulated chip and reads the outcome back from the
// recorded bus. Apart from the out-of-range calls, the programmer is powered first, then one write
// is made and its result code checked as a plain integer. The trace is then cut into transactions:
// the first is the write itself, those after it are acknowledge polling probes. Parameter tables
// cover addressing, a refused byte and the length of the polling.
int Code(ResultatEcriture r) {
    return static_cast<int>(r);
}

// Data latch as it was when the access at `temps` was made.
std::uint8_t LatchA(const EnregistreurBus& trace, long long temps, std::uint16_t base) {
    std::uint8_t v = 0;
    for (const auto& a : trace.Acces()) {
        // Relies on the accesses being recorded in time order: the first later one ends the
        // search. An access made exactly at `temps` still counts, and 0 is returned if nothing was
        // written to `base` by then.
        if (a.temps > temps) {
            break;
        }
        if (a.ecriture && a.adresse == base) {
            v = a.valeur;
        }
    }
    return v;
}

struct CasAdressage {
    const char* type;
    int adresse;
    std::vector<std::uint8_t> attendu;  // control, address bytes, data
};

class Adressage : public ::testing::TestWithParam<CasAdressage> {};

TEST_P(Adressage, ControleEtAdressePuisSondageToujoursVersA0) {
    const auto& c = GetParam();
    Poste poste(c.type);
    poste.banc.lien.AlimenterProgrammateur();
    ASSERT_EQ(Code(EcrireOctet(poste.banc.bus, poste.etat, c.adresse, 0x5C)), 0);

    const auto t = Transactions(poste.banc.trace);
    ASSERT_GE(t.size(), 2u);
    // On a 24C16, address 0x5A3 has block 5 above its low byte; shifted left by one and added to
    // 0xA0 it gives control 0xAA, then 0xA3 is sent. A 24C64 keeps 0xA0 and sends 0x1234 as 0x12,
    // 0x34.
    EXPECT_EQ(Octets(t[0]), c.attendu);
    for (const auto& o : t[0].octets) {
        EXPECT_TRUE(o.acquitte);
    }
    for (std::size_t i = 1; i < t.size(); ++i) {
        EXPECT_TRUE(test::EstSonde(t[i])) << "transaction " << i;
    }
    EXPECT_TRUE(t.back().octets[0].acquitte);  // polling ends at the first acknowledge

    // Pin 7 set just before the START: held low for a 24Cxx (WP), free for the PCF8582.
    const bool pcf = MemoireChoisie(poste.etat).Broche7AvantEcriture == Broche7::Haute;
    EXPECT_EQ((LatchA(poste.banc.trace, t[0].debut, poste.banc.base) & 0x04) != 0, pcf);
    EXPECT_EQ(poste.banc.Puce().Contenu()[static_cast<std::size_t>(c.adresse)], 0x5C);
    EXPECT_EQ(poste.banc.Puce().Stats().EcrituresRefuseesProtection, 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Ecriture, Adressage, ::testing::Values(
    CasAdressage{"24C16",   0x7FF,  {0xAE, 0xFF, 0x5C}},
    CasAdressage{"24C16",   0x5A3,  {0xAA, 0xA3, 0x5C}},
    CasAdressage{"24C04",   0x1A3,  {0xA2, 0xA3, 0x5C}},
    CasAdressage{"24C08",   0x3FF,  {0xA6, 0xFF, 0x5C}},
    CasAdressage{"24C02",   0xFF,   {0xA0, 0xFF, 0x5C}},
    CasAdressage{"PCF8582", 0x80,   {0xA0, 0x80, 0x5C}},
    CasAdressage{"24C64",   0x1234, {0xA0, 0x12, 0x34, 0x5C}},
    CasAdressage{"24C512",  0xFFFF, {0xA0, 0xFF, 0xFF, 0x5C}}),
    [](const auto& cas) {
        return std::string(cas.param.type) + "_" + std::to_string(cas.param.adresse);
    });
// clang-format on

TEST(Ecriture, AdresseHorsMemoireSansAccesAuPort) {
    Poste poste("24C02");
    const std::uint8_t page[4] = {1, 2, 3, 4};
    const long long avant = poste.banc.ports.NombreAcces();
    for (int adresse : {256, 0x7FF, -1}) {
        EXPECT_EQ(Code(EcrireOctet(poste.banc.bus, poste.etat, adresse, 0)), 6);
        EXPECT_EQ(Code(EcrirePage(poste.banc.bus, poste.etat, adresse, page, 4)), 6);
    }
    // Checked before the supply is turned on, so that the only accesses that could raise the count
    // are those of the six refused calls.
    EXPECT_EQ(poste.banc.ports.NombreAcces(), avant);
    poste.banc.lien.AlimenterProgrammateur();
    EXPECT_EQ(Code(EcrireOctet(poste.banc.bus, poste.etat, 255, 0)), 0);  // the last address
}

TEST(Ecriture, UnePageEnUneTransactionEtUnCycle) {
    Poste poste("24C32");
    poste.banc.lien.AlimenterProgrammateur();
    std::vector<std::uint8_t> page(32);
    for (std::size_t i = 0; i < page.size(); ++i) {
        // Multiples of 3 up to 93 fit in a byte and are all different, so a byte lost, repeated or
        // out of place would show.
        page[i] = static_cast<std::uint8_t>(3 * i);
    }
    ASSERT_EQ(Code(EcrirePage(poste.banc.bus, poste.etat, 0x0A0, page.data(), 32)), 0);
    const auto t = Transactions(poste.banc.trace);
    std::vector<std::uint8_t> attendu{0xA0, 0x00, 0xA0};
    attendu.insert(attendu.end(), page.begin(), page.end());
    EXPECT_EQ(Octets(t[0]), attendu);
    EXPECT_EQ(poste.banc.Puce().Stats().CyclesEcriture, 1);
    EXPECT_TRUE(std::equal(page.begin(), page.end(), poste.banc.Puce().Contenu().begin() + 0xA0));
}

struct CasPanne {
    const char* type;  // "" = empty socket
    int octetRefuse;   // index in the transaction, 0 = control byte
    // 1 for the control byte refused, 2 for the first address byte, 3 for the second, 4 for a data
    // byte. A 24C02 has no second address byte, so it goes from 2 to 4.
    int code;
    std::vector<std::uint8_t> surLeBus;  // everything sent, up to the refused byte
};

class Panne : public ::testing::TestWithParam<CasPanne> {};

TEST_P(Panne, SArreteAuPremierOctetRefuseEnvoieStopSansSonder) {
    const auto& c = GetParam();
    // An empty socket still needs a selected type, since the write takes its addressing from it;
    // 24C02 is chosen and its control byte 0xA0 gets no answer.
    Poste poste(*c.type ? c.type : "24C02", c.type);
    if (*c.type) {
        poste.banc.Puce().pannes.NackOctetTransaction = c.octetRefuse;
    }
    poste.banc.lien.AlimenterProgrammateur();
    const std::uint8_t page[4] = {0x11, 0x22, 0x33, 0x44};
    EXPECT_EQ(Code(EcrirePage(poste.banc.bus, poste.etat, 0x40, page, 4)), c.code);

    const auto t = Transactions(poste.banc.trace);
    ASSERT_EQ(t.size(), 1u) << "no polling after a failure";
    EXPECT_EQ(Octets(t[0]), c.surLeBus);
    for (std::size_t i = 0; i < t[0].octets.size(); ++i) {
        // Only the last byte sent may be refused: for the 24C02 case of index 4, bytes 0 to 3 are
        // acknowledged and byte 4 is not.
        EXPECT_EQ(t[0].octets[i].acquitte, i + 1 < t[0].octets.size()) << "byte " << i;
    }
    ASSERT_FALSE(poste.banc.trace.Evenements().empty());
    EXPECT_EQ(poste.banc.trace.Evenements().back().sorte, EvenementBus::Sorte::Stop);
    if (*c.type) {
        // Holds even where the chip had already accepted data bytes 0x11 and 0x22 before refusing
        // the third.
        EXPECT_EQ(poste.banc.Puce().Stats().CyclesEcriture, 0);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Ecriture, Panne, ::testing::Values(
    CasPanne{"",      0, 1, {0xA0}},
    CasPanne{"24C02", 0, 1, {0xA0}},
    CasPanne{"24C02", 1, 2, {0xA0, 0x40}},
    CasPanne{"24C02", 4, 4, {0xA0, 0x40, 0x11, 0x22, 0x33}},  // third data byte: no fourth
    CasPanne{"24C32", 1, 2, {0xA0, 0x00}},
    CasPanne{"24C32", 2, 3, {0xA0, 0x00, 0x40}},
    CasPanne{"24C32", 3, 4, {0xA0, 0x00, 0x40, 0x11}}),
    [](const auto& cas) {
        return std::string(*cas.param.type ? cas.param.type : "Vide") + "_Code" +
               std::to_string(cas.param.code);
    });
// clang-format on

struct CasSondage {
    int premiereSondeAcquittee;  // -1: the write cycle never ends
    int code;
    int sondes;
};

class Sondage : public ::testing::TestWithParam<CasSondage> {};

TEST_P(Sondage, SondeJusquAAcquittementAuPlus2500Fois) {
    const auto& c = GetParam();
    Poste poste("24C16");
    // The transactions checked below are still available without the single port accesses, which
    // up to 2500 probes would pile up.
    poste.banc.trace.GarderAcces = false;
    auto& pannes = poste.banc.Puce().pannes;
    pannes.PremiereSondeAcquittee = c.premiereSondeAcquittee;
    pannes.CycleSansFin = c.premiereSondeAcquittee < 0;
    poste.banc.lien.AlimenterProgrammateur();
    EXPECT_EQ(Code(EcrireOctet(poste.banc.bus, poste.etat, 0x5A3, 0x01)), c.code);

    const auto t = Transactions(poste.banc.trace);
    ASSERT_EQ(static_cast<int>(t.size()), 1 + c.sondes);
    for (std::size_t i = 1; i < t.size(); ++i) {
        ASSERT_TRUE(test::EstSonde(t[i])) << "probe " << i;  // 0xA0, not the block's 0xAA
        // On success only the last probe is acknowledged; with code 5 the first condition is
        // false, so each probe must be refused.
        EXPECT_EQ(t[i].octets[0].acquitte, c.code == 0 && i + 1 == t.size()) << "probe " << i;
    }
}

// Probe 2500 is the last one that can still succeed; without an acknowledge by then the polling
// gives up with code 5.
INSTANTIATE_TEST_SUITE_P(Ecriture, Sondage,
                         ::testing::Values(CasSondage{1, 0, 1}, CasSondage{2500, 0, 2500},
                                           CasSondage{-1, 5, 2500}),
                         [](const auto& cas) {
                             return cas.param.premiereSondeAcquittee < 0
                                        ? std::string("Jamais")
                                        : "Sonde" +
                                              std::to_string(cas.param.premiereSondeAcquittee);
                         });

}  // namespace
}  // namespace valdorne
