// SPDX-License-Identifier: GPL-3.0-or-later
// What every I2C bus promises the device commands, written once and run on each
// implementation, with a simulated chip behind it: data that goes in comes
// back, a refusal is reported at its stage, nothing is read after a refusal.

#include "bus/bus_i2c.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "bus/bus_noyau.h"
#include "bus/lien_parallele.h"
#include "commun/interruption.h"
#include "simulation/simulation.h"

namespace valdorne {
namespace {

// One implementation on a simulated set-up, powered for the test's traffic.
struct BancBus {
    std::unique_ptr<Simulation> simulation;
    std::unique_ptr<BusI2c> bus;
    EepromSimulee* Puce() { return simulation->Puce(); }
};

struct Implementation {
    std::string nom;
    std::function<BancBus(MontageSimule)> monter;
    // What the bus can tell. A controller reports a refused byte without its
    // place, and a bus that looks again finds a chip gone mute at its control byte.
    bool placeDesDonnees = true;
    EtapeI2c muetteApresAdressage = EtapeI2c::ControleLecture;

    friend void PrintTo(const Implementation& i, std::ostream* sortie) { *sortie << i.nom; }
};

BancBus MonterLienParallele(MontageSimule montage) {
    ProblemeImage erreur;
    BancBus b{MonterSimulation(montage, erreur), nullptr};
    b.bus = std::make_unique<LienParallele>(b.simulation->Ports(), montage.Adresse);
    return b;
}

BancBus MonterBusNoyau(MontageSimule montage) {
    montage.BusI2c = 1;
    ProblemeImage erreur;
    BancBus b{MonterSimulation(montage, erreur), nullptr};
    OptionsBusNoyau options;
    options.Peripherique = b.simulation->NoyauI2c()->Chemin();
    options.RacineSys.clear();
    b.bus = std::make_unique<BusNoyau>(options, *b.simulation->NoyauI2c());
    return b;
}

const Implementation Implementations[] = {
    {"LienParallele", MonterLienParallele},
    {"BusNoyau", MonterBusNoyau, false, EtapeI2c::Controle},
};

class ContratBus : public ::testing::TestWithParam<Implementation> {
  protected:
    BancBus Monter(const char* type, PannesEeprom pannes = {}) {
        MontageSimule m;
        m.Puce = *type ? TrouverModeleEeprom(type) : nullptr;
        m.Pannes = pannes;
        BancBus b = GetParam().monter(m);
        EXPECT_FALSE(b.bus->ProblemeAcces().Existe());
        b.bus->Alimenter();
        b.bus->NiveauBroche7(false);  // a 24Cxx writes only while its pin 7 is low
        return b;
    }
};

// Polls as the write transactions do: the chip answers again once its cycle ended.
bool AttendreFinCycle(BusI2c& bus) {
    for (int i = 0; i < 2500; ++i) {
        if (bus.Sonder(0xA0)) {
            return true;
        }
    }
    return false;
}

TEST_P(ContratBus, UnePageEcriteSeRelitAPartirDeSonAdresse) {
    struct Cas {
        const char* type;
        std::vector<std::uint8_t> adresse;  // as the chip takes it
        int debut;                          // the same address, in the array
    };
    for (const Cas& c : {Cas{"24C16", {0x30}, 0x530}, Cas{"24C256", {0x12, 0x40}, 0x1240}}) {
        SCOPED_TRACE(c.type);
        BancBus b = Monter(c.type);
        const std::uint8_t controle = c.adresse.size() == 1 ? 0xAA : 0xA0;  // 24C16: block 5
        const std::vector<std::uint8_t> page{1, 2, 3, 4, 5, 6, 7, 8};
        ASSERT_TRUE(b.bus->Ecrire(controle, c.adresse, page).Acquittee());
        ASSERT_TRUE(AttendreFinCycle(*b.bus));
        for (std::size_t i = 0; i < page.size(); ++i) {
            EXPECT_EQ(b.Puce()->Contenu()[static_cast<std::size_t>(c.debut) + i], page[i]);
        }

        std::vector<std::uint8_t> lu(10, 0x55);
        std::vector<int> avances;
        const SuiviLecture suivi{4, [&](int i) { avances.push_back(i); }};
        ASSERT_TRUE(b.bus->LireSequentiel(controle, c.adresse, lu, suivi).Acquittee());
        EXPECT_EQ(std::vector<std::uint8_t>(lu.begin(), lu.begin() + 8), page);
        EXPECT_EQ(lu[8], 0xFF);                        // the blank bytes after the page
        EXPECT_EQ(avances, (std::vector<int>{3, 7}));  // the last byte reports nothing
    }
}

TEST_P(ContratBus, LaPuceEntiereRevientDUneSeuleLectureAvecSaProgression) {
    for (const char* type : {"24C16", "24C512"}) {  // across the blocks; past one message
        SCOPED_TRACE(type);
        BancBus b = Monter(type);
        auto& contenu = b.Puce()->Contenu();
        for (std::size_t i = 0; i < contenu.size(); ++i) {
            contenu[i] = static_cast<std::uint8_t>(i ^ (i >> 8));
        }
        const int taille = static_cast<int>(contenu.size());
        const int pas = taille / 32;
        std::vector<std::uint8_t> lu(contenu.size());
        std::vector<int> avances;
        const SuiviLecture suivi{pas, [&](int i) { avances.push_back(i); }};
        const std::vector<std::uint8_t> zero(
            static_cast<std::size_t>(b.Puce()->Modele().OctetsAdresse), 0);
        ASSERT_TRUE(b.bus->LireSequentiel(0xA0, zero, lu, suivi).Acquittee());
        EXPECT_TRUE(lu == contenu);
        std::vector<int> attendu;
        for (int i = pas - 1; i < taille - 1; i += pas) {
            attendu.push_back(i);
        }
        EXPECT_EQ(avances, attendu);
    }
}

TEST_P(ContratBus, UneEcritureSansDonneePlaceSeulementLeCompteur) {
    BancBus b = Monter("24C02");
    b.Puce()->Contenu()[0x41] = 0x99;
    const std::uint8_t adresse[] = {0x41};
    ASSERT_TRUE(b.bus->Ecrire(0xA0, adresse, {}).Acquittee());
    EXPECT_TRUE(b.bus->Sonder(0xA0)) << "no write cycle may have started";
    EXPECT_EQ(b.Puce()->Stats().CyclesEcriture, 0);
}

TEST_P(ContratBus, ChaqueRefusEstDitASonEtapeEtRienNEstLuApres) {
    struct Cas {
        const char* nom;
        const char* type;
        PannesEeprom pannes;
        EtapeI2c etape;
        int indice;
    };
    const Cas cas[] = {
        {"socle vide", "", {}, EtapeI2c::Controle, 0},
        {"octet d'adresse haut", "24C64", {.NackOctetTransaction = 1}, EtapeI2c::Adresse, 0},
        {"octet d'adresse bas", "24C64", {.NackOctetTransaction = 2}, EtapeI2c::Adresse, 1},
        // Acknowledges the control byte and both address bytes, then nothing more.
        {"controle de lecture",
         "24C64",
         {.MuetteApresAcquittements = 3},
         GetParam().muetteApresAdressage,
         0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        BancBus b = Monter(c.type, c.pannes);
        const std::uint8_t adresse[] = {0x00, 0x10};
        std::vector<std::uint8_t> lu(4, 0x55);
        const auto r = b.bus->LireSequentiel(0xA0, adresse, lu, {});
        EXPECT_EQ(r.Refus, c.etape);
        EXPECT_EQ(r.Indice, c.indice);
        EXPECT_EQ(lu, std::vector<std::uint8_t>(4, 0x55));
    }
}

TEST_P(ContratBus, UneDonneeRefuseeEstDiteASaPlace) {
    BancBus b = Monter("24C02", {.NackOctetTransaction = 4});  // the third data byte
    const std::uint8_t adresse[] = {0x08};
    const std::uint8_t donnees[] = {1, 2, 3, 4, 5};
    const auto r = b.bus->Ecrire(0xA0, adresse, donnees);
    EXPECT_EQ(r.Refus, EtapeI2c::Donnee);
    EXPECT_EQ(r.Indice, GetParam().placeDesDonnees ? 2 : -1);
    EXPECT_EQ(b.Puce()->Stats().CyclesEcriture, 0);
}

TEST_P(ContratBus, UnePuceOccupeeNeRepondPasALaSonde) {
    BancBus b = Monter("24C02", {.CycleSansFin = true});
    const std::uint8_t adresse[] = {0x00};
    const std::uint8_t donnee[] = {0x42};
    ASSERT_TRUE(b.bus->Ecrire(0xA0, adresse, donnee).Acquittee());
    EXPECT_FALSE(b.bus->Sonder(0xA0));
    EXPECT_EQ(b.bus->Ecrire(0xA0, adresse, donnee).Refus, EtapeI2c::Controle);
}

TEST_P(ContratBus, UnArretDemandeFinitLaTransactionAuProchainOctetPuisPlusRien) {
    struct Oubli {  // the note is the process's: leave it clear for the next test
        ~Oubli() { interruption::Simuler(0); }
    } oubli;
    BancBus b = Monter("24C16");
    for (std::size_t i = 0; i < 2048; ++i) {
        b.Puce()->Contenu()[i] = static_cast<std::uint8_t>(i ^ 0x5A);
    }
    // Long enough to take a bus that reads whole messages more than one.
    std::vector<std::uint8_t> lu(600, 0x55);
    const SuiviLecture suivi{8, [](int i) {
                                 if (i == 15) {
                                     interruption::Simuler(SIGINT);
                                 }
                             }};
    const std::uint8_t zero[] = {0x00};
    const auto r = b.bus->LireSequentiel(0xA0, zero, lu, suivi);
    // The read stops at the next byte (the parallel adapter: byte 16, without
    // acknowledge, ends it) or the next message (a controller's bus); what it
    // says it read is stored, nothing else.
    EXPECT_EQ(r.Refus, EtapeI2c::Interrompue);
    EXPECT_LE(r.Indice, 17);
    for (std::size_t i = 0; i < lu.size(); ++i) {
        EXPECT_EQ(lu[i],
                  static_cast<int>(i) < r.Indice ? static_cast<std::uint8_t>(i ^ 0x5A) : 0x55)
            << i;
    }
    // Nothing more reaches the chip.
    const long long transactions = b.Puce()->Stats().Transactions;
    const std::uint8_t donnee[] = {0x42};
    EXPECT_EQ(b.bus->Ecrire(0xA0, zero, donnee).Refus, EtapeI2c::Interrompue);
    EXPECT_EQ(b.bus->LireSequentiel(0xA0, zero, lu, {}).Refus, EtapeI2c::Interrompue);
    EXPECT_EQ(b.Puce()->Stats().Transactions, transactions);
    // But a probe, which writes nothing, still goes out: a write's cycle is
    // waited for before the supply goes.
    EXPECT_TRUE(b.bus->Sonder(0xA0));
    EXPECT_EQ(b.Puce()->Stats().Transactions, transactions + 1);
    EXPECT_EQ(b.Puce()->Contenu()[0], 0x5A);
    // The read was ended properly: the chip let go of the bus and answers again.
    interruption::Simuler(0);
    EXPECT_TRUE(b.bus->Sonder(0xA0));
}

INSTANTIATE_TEST_SUITE_P(Implementations, ContratBus, ::testing::ValuesIn(Implementations),
                         [](const auto& i) { return i.param.nom; });

// The polling of a write cycle on a bus timed by a clock: probes go out until
// the class's limit, then one more, so that a host that stalled across the
// limit still asks a chip that has had all its time.
TEST(DelaiCycle, UneSondeDePlusApresLaLimite) {
    const long long limite = DelaiCycleEcritureNs(ClasseTemps::Rapide);
    struct Sonde {
        int numero;  // 0 starts a cycle
        long long instant;
        bool admise;
    };
    struct Cas {
        const char* nom;
        std::vector<Sonde> sondes;
    };
    for (const Cas& c : {
             Cas{"steady",
                 {{0, 0, true},
                  {1, limite / 2, true},
                  {2, limite - 1, true},
                  {3, limite, true},
                  {4, limite + 1, false}}},
             Cas{"a stall across the limit",
                 {{0, 0, true}, {1, 3 * limite, true}, {2, 3 * limite + 1, false}}},
             Cas{"the next write's cycle starts afresh",
                 {{0, 0, true},
                  {1, 2 * limite, true},
                  {0, 5 * limite, true},
                  {1, 6 * limite, true},
                  {2, 6 * limite, false}}},
         }) {
        SCOPED_TRACE(c.nom);
        DelaiCycle delai;
        for (const Sonde& s : c.sondes) {
            EXPECT_EQ(delai.Admise(s.numero, ClasseTemps::Rapide, [&] { return s.instant; }),
                      s.admise)
                << "probe " << s.numero << " at " << s.instant << " ns";
        }
    }
}

}  // namespace
}  // namespace valdorne
