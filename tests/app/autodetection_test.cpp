// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the port by hand and finding the adapter by probing the three ports.

#include "bus/autodetection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include <map>
#include <vector>

#include "app/conduite_peripherique.h"
#include "bus/ports_ppdev.h"
#include "simulation/ports_simules.h"
#include "support/ecran_enregistreur.h"
#include "support/noyau_factice.h"

namespace valdorne {
namespace {

using test::EcranEnregistreur;
using test::Evenement;

constexpr const char* TexteErreur = "Erreur : le programmateur n'est pas connecté...";
constexpr const char* TitreErreur = "Autodétection du Port // :";
constexpr const char* TitreSucces = "Adresse du port actif :";

TEST(LPTactif, ChaqueItemChoisitSonAdresseSansToucherAucunPort) {
    for (const auto& [numero, adresse] :
         std::vector<std::pair<int, std::uint16_t>>{{1, 0x378}, {2, 0x278}, {3, 0x3BC}}) {
        EtatProgramme etat;
        etat.AdressePort = numero == 1 ? 0x3BC : 0x378;
        LPTactif(numero, etat);
        EXPECT_EQ(etat.AdressePort, adresse) << numero;
        EXPECT_EQ(NumeroDuLPT(adresse), numero);
    }
    EXPECT_EQ(NumeroDuLPT(0x379), 0);
    EXPECT_EQ(AdresseDuLPT(4), 0);
}

TEST(SondePresence, LitLaBroche10LibreePuisTireeEtCoupeLAlimentation) {
    PortsSimules ports;
    ports.BrancherAdaptateur(0x278);
    EnregistreurBus trace;
    ports.Enregistrer(&trace);
    EtatProgramme etat;

    const ResultatSonde r = SondePresence(ports, etat, 0x278);
    EXPECT_EQ(r.haut, 1);
    EXPECT_EQ(r.bas, 0);
    EXPECT_TRUE(r.Repond());
    EXPECT_EQ(etat.AdressePort, 0x278);

    // 2000 supply writes, STOP (3 bit operations), release, read, pull, read,
    // STOP, power-down.
    const auto& acces = trace.Acces();
    ASSERT_EQ(acces.size(), 2000u + 6 + 2 + 1 + 2 + 1 + 6 + 1);
    std::vector<std::uint16_t> lectures;
    for (const auto& a : acces) {
        EXPECT_TRUE(a.adresse == 0x278 || a.adresse == 0x279) << a.adresse;
        if (a.adresse == 0x279) {
            EXPECT_FALSE(a.ecriture);
            lectures.push_back(a.valeur);
        }
    }
    ASSERT_EQ(lectures.size(), 2u);
    EXPECT_EQ(acces.back().valeur, 0x06);
    EXPECT_TRUE(acces.back().ecriture);
    EXPECT_EQ(ports.Donnees(0x278), 0x06);
}

// A whole detection on the simulated ports, with what the screen saw.
struct Detection {
    PortsSimules ports;
    EtatProgramme etat;
    EcranEnregistreur ecran;
    int trouve = -1;
    std::vector<std::uint8_t> registresALaBoite;

    void Lancer() {
        ecran.aLOuvertureMessage = [this](const Evenement&) {
            for (std::uint16_t b : {AdresseLPT1, AdresseLPT2, AdresseLPT3}) {
                registresALaBoite.push_back(ports.Donnees(b));
            }
        };
        trouve = conduite::AutodetectionClick(ports, etat, ecran);
    }
};

TEST(Autodetection, TrouveLAdaptateurEtLeDernierPortQuiRepondGagne) {
    struct Cas {
        std::vector<std::uint16_t> adaptateurs;
        int trouve;
        std::uint16_t adresse;
        const char* texte;
    };
    const std::vector<Cas> cas = {
        {{0x278}, 2, 0x278, "Le programmateur a été détecté sur LPT2 (à l'adresse $278)..."},
        {{0x378, 0x3BC}, 3, 0x3BC, "Le programmateur a été détecté sur LPT3 (à l'adresse $3BC)..."},
        {{0x378}, 1, 0x378, "Le programmateur a été détecté sur LPT1 (à l'adresse $378)..."},
        {{0x378, 0x278}, 2, 0x278, "Le programmateur a été détecté sur LPT2 (à l'adresse $278)..."},
    };
    for (const Cas& c : cas) {
        Detection d;
        d.etat.AdressePort = 0x378;
        for (auto b : c.adaptateurs) {
            d.ports.BrancherAdaptateur(b);  // the probe needs no chip
        }
        d.Lancer();
        EXPECT_EQ(d.trouve, c.trouve);
        EXPECT_EQ(d.etat.AdressePort, c.adresse);
        const auto messages = d.ecran.Messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].texte, c.texte);
        EXPECT_EQ(messages[0].titre, TitreSucces);
        EXPECT_EQ(messages[0].valeur, static_cast<int>(Icone::Aucune));
        // Every port powered down before the box opens, focus to the grid after.
        EXPECT_EQ(d.registresALaBoite, (std::vector<std::uint8_t>{0x06, 0x06, 0x06}));
        ASSERT_FALSE(d.ecran.evenements.empty());
        EXPECT_EQ(d.ecran.evenements.back().sorte, Evenement::Sorte::FocusGrille);
    }
}

TEST(Autodetection, LesTroisPortsSontToujoursSondes) {
    Detection d;
    d.ports.BrancherAdaptateur(0x378);
    EnregistreurBus trace;
    d.ports.Enregistrer(&trace);
    d.Lancer();
    ASSERT_EQ(d.trouve, 1);
    // One whole probe per port (the same 2019 accesses as above), none skipped.
    std::map<std::uint16_t, int> parPort;
    for (const auto& a : trace.Acces()) {
        EXPECT_NE(a.adresse & 3, 2) << "control register touched at " << a.adresse;
        ++parPort[static_cast<std::uint16_t>(a.adresse & ~1)];
    }
    EXPECT_EQ(parPort, (std::map<std::uint16_t, int>{{0x378, 2019}, {0x278, 2019}, {0x3BC, 2019}}));
    // In order: LPT1, LPT2, LPT3.
    EXPECT_EQ(trace.Acces().front().adresse, 0x378);
    EXPECT_EQ(trace.Acces().back().adresse, 0x3BC);
}

TEST(Autodetection, RienTrouveLaisseLePortCommeIlEtait) {
    struct Cas {
        const char* nom;
        void (*monter)(PortsSimules&);
        bool absents = false;  // LPT1 and LPT3 removed
    };
    const std::vector<Cas> cas = {
        {"no adapter", [](PortsSimules&) {}},
        {"pin 10 stuck low",
         [](PortsSimules& p) {
             p.BrancherAdaptateur(0x378);
             p.BloquerBroche10(0x378, false);
         }},
        {"pin 10 stuck high",
         [](PortsSimules& p) {
             p.BrancherAdaptateur(0x3BC);
             p.BloquerBroche10(0x3BC, true);
         }},
        {"ports absent",
         [](PortsSimules& p) {
             p.RetirerPort(0x378);
             p.RetirerPort(0x3BC);
         },
         true},
    };
    for (const Cas& c : cas) {
        Detection d;
        d.etat.AdressePort = 0x278;
        c.monter(d.ports);
        d.Lancer();
        EXPECT_EQ(d.trouve, 0) << c.nom;
        EXPECT_EQ(d.etat.AdressePort, 0x278) << c.nom;
        const auto messages = d.ecran.Messages();
        ASSERT_EQ(messages.size(), 1u) << c.nom;
        EXPECT_EQ(messages[0].texte, TexteErreur) << c.nom;
        EXPECT_EQ(messages[0].titre, TitreErreur) << c.nom;
        EXPECT_EQ(messages[0].valeur, static_cast<int>(Icone::Aucune)) << c.nom;
        // Present ports powered down all the same (absent ones read 0xFF).
        EXPECT_EQ(d.ports.Donnees(0x278), 0x06) << c.nom;
        for (std::uint16_t b : {AdresseLPT1, AdresseLPT3}) {
            EXPECT_EQ(d.ports.Donnees(b), c.absents ? 0xFF : 0x06) << c.nom;
        }
        EXPECT_EQ(d.ecran.evenements.back().sorte, Evenement::Sorte::FocusGrille) << c.nom;
    }
}

TEST(Autodetection, DesBrochesBloqueesFontEchouerLaSondeChacuneASaFacon) {
    PortsSimules ports;
    EtatProgramme etat;
    ports.BrancherAdaptateur(0x378);
    ports.BloquerBroche10(0x378, false);
    const ResultatSonde bas = SondePresence(ports, etat, 0x378);
    EXPECT_EQ(bas.haut, 0);
    EXPECT_FALSE(bas.Repond());
    ports.BloquerBroche10(0x378, true);
    const ResultatSonde haut = SondePresence(ports, etat, 0x378);
    EXPECT_EQ(haut.bas, 1);
    EXPECT_FALSE(haut.Repond());
}

// Simulated ports that tell, per base address, what a real backend would.
class PortsAvecProblemes : public PortsSimules {
  public:
    std::map<std::uint16_t, ProblemePort> problemes;
    std::map<std::uint16_t, bool> absents;

    ProblemePort ProblemeAcces(std::uint16_t base) override {
        auto it = problemes.find(base);
        return it == problemes.end() ? ProblemePort{} : it->second;
    }
    bool PortPresent(std::uint16_t base) override { return !absents[base]; }
};

ProblemePort Probleme(CauseProbleme cause, int lpt) {
    ProblemePort p;
    p.Cause = cause;
    p.Lpt = lpt;
    return p;
}

TEST(Autodetection, DitPourquoiUnPortReelNAPasPuServir) {
    using C = CauseProbleme;
    struct Cas {
        const char* nom;
        std::map<std::uint16_t, ProblemePort> problemes;
        std::map<std::uint16_t, bool> absents;
        std::uint16_t adaptateur;  // 0: none
        int trouve;
        C cause;  // of the problem the result names
        int lpt;  // the port it names
    };
    const std::vector<Cas> cas = {
        {"the only port is refused, the missing ones come first",
         {{0x378, Probleme(C::PortInexistant, 1)},
          {0x278, Probleme(C::PortInexistant, 2)},
          {0x3BC, Probleme(C::AccesRefuse, 3)}},
         {{0x378, true}, {0x278, true}},
         0,
         0,
         C::AccesRefuse,
         3},
        {"no port on the machine",
         {{0x378, Probleme(C::AucunPortMachine, 1)},
          {0x278, Probleme(C::AucunPortMachine, 2)},
          {0x3BC, Probleme(C::AucunPortMachine, 3)}},
         {{0x378, true}, {0x278, true}, {0x3BC, true}},
         0,
         0,
         C::AucunPortMachine,
         1},
        {"a usable port without the adapter",
         {{0x278, Probleme(C::PortInexistant, 2)}, {0x3BC, Probleme(C::PortInexistant, 3)}},
         {{0x278, true}, {0x3BC, true}},
         0,
         0,
         C::Aucune,
         0},
        {"found elsewhere", {{0x278, Probleme(C::AccesRefuse, 2)}}, {}, 0x3BC, 3, C::Aucune, 0},
    };
    for (const Cas& c : cas) {
        PortsAvecProblemes ports;
        ports.problemes = c.problemes;
        ports.absents = c.absents;
        if (c.adaptateur) {
            ports.BrancherAdaptateur(c.adaptateur);
        }
        EtatProgramme etat;
        const Autodetection d = DetecterProgrammateur(ports, etat);
        EXPECT_EQ(d.Trouve, c.trouve) << c.nom;
        EXPECT_EQ(d.Probleme.Cause, c.cause) << c.nom;
        EXPECT_EQ(d.Probleme.Lpt, c.lpt) << c.nom;
        EXPECT_FALSE(d.Panne) << c.nom;
    }
}

// Over ppdev: LPT1 refused does not hide the adapter on LPT2, and its reason
// is given only when no port answers.
TEST(Autodetection, UnPortRefuseNEmpechePasLesAutres) {
    for (const bool adaptateur : {true, false}) {
        SCOPED_TRACE(adaptateur ? "adapter on LPT2" : "no adapter");
        test::ArbreProc arbre;
        test::NoyauFactice noyau;
        const std::string dev = std::string(test::RacineDevFactice) + "/";
        for (const auto& [numero, base] : {std::pair{0, 0x378}, {1, 0x278}, {2, 0x3BC}}) {
            arbre.Port(numero, static_cast<std::uint32_t>(base));
            noyau.Peripherique("parport" + std::to_string(numero));
        }
        noyau.erreurOuverture[dev + "parport0"] = EACCES;
        noyau.registres[dev + "parport1"].adaptateur = adaptateur;
        PortsPpdev ports(test::OptionsFactices(arbre), noyau);
        EtatProgramme etat;
        EcranEnregistreur ecran;
        const int trouve = conduite::AutodetectionClick(ports, etat, ecran);
        const auto messages = ecran.Messages();
        ASSERT_EQ(messages.size(), 1u);
        if (adaptateur) {
            EXPECT_EQ(trouve, 2);
            EXPECT_EQ(messages[0].texte,
                      "Le programmateur a été détecté sur LPT2 (à l'adresse $278)...");
        } else {
            EXPECT_EQ(trouve, 0);
            EXPECT_THAT(messages[0].texte, ::testing::HasSubstr("Accès refusé au port LPT1"));
        }
        EXPECT_EQ(noyau.Compte("claim " + dev + "parport2"), 1) << "LPT3 probed too";
        // Each port given back after its probe: a printer on any of them may print.
        EXPECT_EQ(noyau.Compte("release"), 2);
        EXPECT_TRUE(noyau.ouverts.empty());
    }
}

// A port that was taken, then failed during its probe, is what the box names
// when no port answers: not a cable to check.
TEST(Autodetection, UnPortQuiLacheEstNommeQuandRienNeRepond) {
    test::ArbreProc arbre;
    test::NoyauFactice noyau;
    const std::string dev = std::string(test::RacineDevFactice) + "/";
    for (const auto& [numero, base] : {std::pair{0, 0x378}, {1, 0x278}}) {
        arbre.Port(numero, static_cast<std::uint32_t>(base));
        noyau.Peripherique("parport" + std::to_string(numero));
    }
    noyau.erreurRegistres[dev + "parport1"] = EIO;
    PortsPpdev ports(test::OptionsFactices(arbre), noyau);
    EtatProgramme etat;
    EcranEnregistreur ecran;
    EXPECT_EQ(conduite::AutodetectionClick(ports, etat, ecran), 0);
    const auto messages = ecran.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_THAT(messages[0].texte, ::testing::HasSubstr("LPT2"));
    EXPECT_THAT(messages[0].texte, ::testing::HasSubstr(std::strerror(EIO)));
    EXPECT_TRUE(noyau.ouverts.empty());
}

}  // namespace
}  // namespace valdorne
