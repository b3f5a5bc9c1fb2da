// SPDX-License-Identifier: GPL-3.0-or-later
// The ppdev backend against a kernel played by the test: which device each LPT
// is, how the device is opened and used, and what the user is told when it
// cannot be.

#include "bus/ports_ppdev.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "support/noyau_factice.h"

namespace valdorne {
namespace {

using test::ArbreProc;
using test::NoyauFactice;
using test::OptionsFactices;
using ::testing::HasSubstr;

std::string Dev(const std::string& nom) {
    return std::string(test::RacineDevFactice) + "/" + nom;
}

TEST(PortsDuNoyau, ListeLesDossiersParportDansLOrdreDuNoyau) {
    ArbreProc arbre;
    arbre.Port(10, 0xD000);
    arbre.Port(2, 0x3BC);
    arbre.Port(0, 0x378);
    const auto ports = PortsDuNoyau(arbre.Racine());  // "default" is not a port
    ASSERT_EQ(ports.size(), 3u);
    EXPECT_EQ(ports[0].Numero, 0);
    EXPECT_EQ(ports[0].Base, 0x378u);
    EXPECT_EQ(ports[1].Numero, 2);
    EXPECT_EQ(ports[2].Numero, 10);
    EXPECT_EQ(ports[2].Base, 0xD000u);
    EXPECT_TRUE(PortsDuNoyau(arbre.Racine() + "/absent").empty());
}

TEST(CorrespondancePpdev, BasesHistoriquesCartesPcieEtPeripheriquesNommes) {
    struct Cas {
        const char* nom;
        std::vector<std::pair<int, std::uint32_t>> ports;
        std::array<std::string, 3> explicites;
        std::array<std::string, 3> attendu;
    };
    const std::vector<Cas> cas = {
        {"legacy, by base not by number",
         {{0, 0x3BC}, {1, 0x378}},
         {},
         {Dev("parport1"), "", Dev("parport0")}},
        {"all three legacy",
         {{0, 0x378}, {1, 0x278}, {2, 0x3BC}},
         {},
         {Dev("parport0"), Dev("parport1"), Dev("parport2")}},
        {"PCI Express only: the kernel's order",
         {{3, 0xD010}, {1, 0xD000}},
         {},
         {Dev("parport1"), Dev("parport3"), ""}},
        {"a legacy port keeps the others out",
         {{0, 0x378}, {1, 0xD010}},
         {},
         {Dev("parport0"), "", ""}},
        {"explicit name, the rest automatic",
         {{0, 0xD010}, {1, 0xD000}},
         {"parport1", "", ""},
         {Dev("parport1"), Dev("parport0"), ""}},
        {"explicit path wins over the legacy base",
         {{0, 0x378}, {1, 0x278}},
         {"", Dev("parport0"), ""},
         {"", Dev("parport0"), ""}},
        {"no tree, explicit only", {}, {"", "", "parport4"}, {"", "", Dev("parport4")}},
    };
    for (const Cas& c : cas) {
        ArbreProc arbre;
        for (auto [n, base] : c.ports) {
            arbre.Port(n, base);
        }
        OptionsPpdev options = OptionsFactices(arbre);
        options.Peripheriques = c.explicites;
        EXPECT_EQ(CorrespondancePpdev(options), c.attendu) << c.nom;
    }
}

TEST(PortsPpdev, OuvreAuPremierUsageReserveEtUtiliseLesRegistres) {
    ArbreProc arbre;
    arbre.Port(0, 0x378);
    arbre.Port(1, 0x278);
    NoyauFactice noyau;
    noyau.Peripherique("parport0");
    noyau.Peripherique("parport1");
    noyau.registres[Dev("parport1")].statut = 0x87;
    {
        PortsPpdev ports(OptionsFactices(arbre), noyau);
        EXPECT_TRUE(noyau.journal.empty()) << "nothing opened before the first access";

        ports.EcrirePort(0x278, 0x5A);
        EXPECT_EQ(ports.LirePort(0x278), 0x5A);
        EXPECT_EQ(ports.LirePort(0x279), 0x87);
        EXPECT_EQ(ports.LirePort(0x27A), 0xFF);  // control register: never used
        ports.EcrirePort(0x279, 0x00);           // status is read-only
        ports.EcrirePort(0x27A, 0x00);
        EXPECT_FALSE(ports.ProblemeAcces(0x278).Existe());
        EXPECT_TRUE(ports.PortPresent(0x278));
        EXPECT_EQ(ports.Peripherique(1), Dev("parport1"));

        const std::vector<std::string> attendu = {
            "open " + Dev("parport1"), "claim " + Dev("parport1"),
            "wdata " + Dev("parport1") + " 5A", "rdata " + Dev("parport1"),
            "rstatus " + Dev("parport1")};
        EXPECT_EQ(noyau.journal, attendu);
        EXPECT_EQ(noyau.registres[Dev("parport0")].donnees, 0) << "LPT1 untouched";
        EXPECT_EQ(ports.LirePort(0x300), 0xFF);  // no port there at all
    }
    EXPECT_EQ(noyau.journal.back(), "release " + Dev("parport1"));
    EXPECT_EQ(noyau.fermetures, 1);
    EXPECT_TRUE(noyau.ouverts.empty());
}

int NumeroLpt(std::uint16_t base) {
    return base == 0x378 ? 1 : base == 0x278 ? 2 : 3;
}

// Each obstacle found, with the facts its words will name (tests/textes/ports_test.cpp).
TEST(PortsPpdev, TrouveChaqueObstacleEtSesFaits) {
    struct Cas {
        const char* nom;
        std::function<void(ArbreProc&, NoyauFactice&, OptionsPpdev&)> monter;
        std::uint16_t base;
        CauseProbleme cause;
        std::string peripherique;  // the device named
        std::string detail;        // the machine's ports, or who holds the port
        bool present;
        bool reclamation;  // PPCLAIM reached
    };
    auto legacy = [](ArbreProc& a, NoyauFactice& n) {
        a.Port(0, 0x378);
        n.Peripherique("parport0");
    };
    const std::vector<Cas> cas = {
        {"no parallel port on the machine",
         [](ArbreProc&, NoyauFactice&, OptionsPpdev& o) { o.RacineProc += "/absent"; }, 0x378,
         CauseProbleme::AucunPortMachine, "", "", false, false},
        {"no port for this LPT",
         [&](ArbreProc& a, NoyauFactice& n, OptionsPpdev&) { legacy(a, n); }, 0x278,
         CauseProbleme::PortInexistant, "", "", false, false},
        {"ppdev not loaded: no device file",
         [](ArbreProc& a, NoyauFactice&, OptionsPpdev&) { a.Port(0, 0x378); }, 0x378,
         CauseProbleme::PpdevAbsent, Dev("parport0"), "", true, false},
        {"permission denied",
         [&](ArbreProc& a, NoyauFactice& n, OptionsPpdev&) {
             legacy(a, n);
             n.erreurOuverture[Dev("parport0")] = EACCES;
         },
         0x378, CauseProbleme::AccesRefuse, Dev("parport0"), "", true, false},
        {"claimed by the printer driver: never wait for it",
         [](ArbreProc& a, NoyauFactice& n, OptionsPpdev&) {
             a.Port(0, 0x378, "lp");
             n.Peripherique("parport0");
         },
         0x378, CauseProbleme::PortOccupePar, Dev("parport0"), "lp", true, false},
        {"held for itself by another driver",
         [&](ArbreProc& a, NoyauFactice& n, OptionsPpdev&) {
             legacy(a, n);
             n.erreurReclamation[Dev("parport0")] = ENXIO;
         },
         0x378, CauseProbleme::PortTenuParPilote, Dev("parport0"), "", true, true},
        {"explicit device the kernel does not list: a wrong name",
         [&](ArbreProc& a, NoyauFactice& n, OptionsPpdev& o) {
             legacy(a, n);
             a.Port(2, 0xD010);
             o.Peripheriques[0] = "parport7";
         },
         0x378, CauseProbleme::PeripheriqueInconnu, Dev("parport7"),
         Dev("parport0") + ", " + Dev("parport2"), true, false},
        {"explicit device the kernel lists, without its device file",
         [&](ArbreProc& a, NoyauFactice& n, OptionsPpdev& o) {
             legacy(a, n);
             a.Port(1, 0xD010);
             o.Peripheriques[0] = "/nulle-part/dev/parport1";
         },
         0x378, CauseProbleme::PpdevAbsent, Dev("parport1"), "", true, false},
        {"another name for a port held by lp: checked under its number, never claimed",
         [](ArbreProc& a, NoyauFactice& n, OptionsPpdev& o) {
             a.Port(0, 0x378, "lp");
             n.Peripherique("parport0");
             n.liens[Dev("imprimante")] = Dev("parport0");
             o.Peripheriques[0] = Dev("imprimante");
         },
         0x378, CauseProbleme::PortOccupePar, Dev("imprimante"), "lp", true, false},
        {"a device that is not a parallel port",
         [&](ArbreProc& a, NoyauFactice& n, OptionsPpdev& o) {
             legacy(a, n);
             n.Peripherique("zero");
             o.Peripheriques[0] = "zero";
         },
         0x378, CauseProbleme::PasUnPort, Dev("zero"), "", true, false},
        {"explicit device with no port behind it",
         [&](ArbreProc& a, NoyauFactice& n, OptionsPpdev& o) {
             legacy(a, n);
             n.Peripherique("parport5");
             n.erreurReclamation[Dev("parport5")] = ENXIO;
             o.Peripheriques[0] = "parport5";
         },
         0x378, CauseProbleme::AucunPortDerriere, Dev("parport5"), "", true, true},
    };
    for (const Cas& c : cas) {
        ArbreProc arbre;
        NoyauFactice noyau;
        OptionsPpdev options = OptionsFactices(arbre);
        c.monter(arbre, noyau, options);
        PortsPpdev ports(options, noyau);

        // The command's own accesses come first: they must not crash nor write.
        ports.EcrirePort(c.base, 0xF5);
        EXPECT_EQ(ports.LirePort(c.base), 0xFF) << c.nom;
        EXPECT_EQ(ports.LirePort(static_cast<std::uint16_t>(c.base + 1)), 0xFF) << c.nom;

        const ProblemePort p = ports.ProblemeAcces(c.base);
        EXPECT_EQ(p.Cause, c.cause) << c.nom;
        EXPECT_EQ(p.Lpt, NumeroLpt(c.base)) << c.nom;
        EXPECT_EQ(p.Base, c.base) << c.nom;
        EXPECT_EQ(p.Peripherique, c.peripherique) << c.nom;
        EXPECT_EQ(p.Ports + p.Occupant, c.detail) << c.nom;
        EXPECT_EQ(ports.PortPresent(c.base), c.present) << c.nom;
        EXPECT_EQ(noyau.Compte("claim") > 0, c.reclamation) << c.nom;
        EXPECT_EQ(noyau.Compte("wdata") + noyau.Compte("rdata") + noyau.Compte("rstatus") +
                      noyau.Compte("unclaimed"),
                  0)
            << c.nom;
        EXPECT_TRUE(noyau.ouverts.empty()) << c.nom << ": a failed opening leaks its descriptor";
    }
}

TEST(PortsPpdev, UnEchecEstEssayeUneFoisPuisSeulementSurDemande) {
    ArbreProc arbre;
    arbre.Port(0, 0x378);
    NoyauFactice noyau;
    noyau.Peripherique("parport0");
    noyau.erreurOuverture[Dev("parport0")] = EACCES;
    PortsPpdev ports(OptionsFactices(arbre), noyau);

    for (int i = 0; i < 100; ++i) {
        ports.EcrirePort(0x378, 0x06);
        EXPECT_EQ(ports.LirePort(0x379), 0xFF);
    }
    EXPECT_EQ(noyau.Compte("open"), 1);

    // The user fixed it (modprobe, rmmod lp) while the program ran.
    noyau.erreurOuverture.clear();
    EXPECT_FALSE(ports.ProblemeAcces(0x378).Existe());
    ports.EcrirePort(0x378, 0xF0);
    EXPECT_EQ(ports.LirePort(0x378), 0xF0);
    EXPECT_EQ(noyau.Compte("open"), 2);
}

// Taken for a command and given back at its end, so that a printer on the
// port prints between commands; taken again, it is checked again.
TEST(PortsPpdev, PrisPourUneCommandeRenduASaFin) {
    ArbreProc arbre;
    arbre.Port(0, 0x378);
    NoyauFactice noyau;
    noyau.Peripherique("parport0");
    PortsPpdev ports(OptionsFactices(arbre), noyau);

    EXPECT_FALSE(ports.ProblemeAcces(0x378).Existe());
    EXPECT_FALSE(ports.ProblemeAcces(0x378).Existe());  // a command within a command
    EXPECT_TRUE(ports.Reclame(0));
    ports.Liberer(0x378);
    EXPECT_TRUE(ports.Reclame(0)) << "given back before the outer command ended";
    ports.Liberer(0x378);
    EXPECT_FALSE(ports.Reclame(0));
    EXPECT_EQ(noyau.Compte("claim"), 1);
    EXPECT_EQ(noyau.Compte("release"), 1);
    EXPECT_TRUE(noyau.ouverts.empty());

    // The printer driver took the port meanwhile: never wait for it.
    arbre.Port(0, 0x378, "lp");
    const ProblemePort occupe = ports.ProblemeAcces(0x378);
    EXPECT_EQ(occupe.Cause, CauseProbleme::PortOccupePar);
    EXPECT_EQ(occupe.Occupant, "lp");
    ports.Liberer(0x378);
    EXPECT_EQ(noyau.Compte("claim"), 1);
}

// A port lost in the middle of a command (a USB adapter pulled out): the
// failure is kept for the command to stop on, and the device is left alone
// until the port is asked for again.
TEST(PortsPpdev, UnAccesRateEstNoteEtLePortLaisseTranquille) {
    struct Cas {
        const char* nom;
        std::function<void(PortsPpdev&)> acceder;
    };
    const std::vector<Cas> cas = {
        {"PPWDATA", [](PortsPpdev& p) { p.EcrirePort(0x378, 0x5A); }},
        {"PPRDATA", [](PortsPpdev& p) { EXPECT_EQ(p.LirePort(0x378), 0xFF); }},
        {"PPRSTATUS", [](PortsPpdev& p) { EXPECT_EQ(p.LirePort(0x379), 0xFF); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ArbreProc arbre;
        arbre.Port(0, 0x378);
        NoyauFactice noyau;
        noyau.Peripherique("parport0");
        PortsPpdev ports(OptionsFactices(arbre), noyau);
        ports.EcrirePort(0x378, 0x06);
        EXPECT_FALSE(ports.Panne(0x378));

        noyau.erreurRegistres[Dev("parport0")] = ENODEV;
        c.acceder(ports);
        const PanneAcces panne = ports.Panne(0x378);
        EXPECT_EQ(panne.Erreur, ENODEV);
        EXPECT_EQ(panne.Peripherique, "LPT1 (" + Dev("parport0") + ")");
        for (int i = 0; i < 50; ++i) {
            ports.EcrirePort(0x378, 0xF5);
            EXPECT_EQ(ports.LirePort(0x379), 0xFF);
        }
        EXPECT_EQ(noyau.Compte("failed access"), 1);
        EXPECT_FALSE(ports.Panne(0x278)) << "the other ports are not concerned";

        // Back again: the next command's check opens it afresh.
        noyau.erreurRegistres.clear();
        EXPECT_FALSE(ports.ProblemeAcces(0x378).Existe());
        EXPECT_FALSE(ports.Panne(0x378));
        ports.EcrirePort(0x378, 0xF0);
        EXPECT_EQ(ports.LirePort(0x378), 0xF0);
        EXPECT_EQ(noyau.Compte("open"), 2);
        EXPECT_EQ(noyau.ouverts.size(), 1U);
    }
}

}  // namespace
}  // namespace valdorne
