// SPDX-License-Identifier: GPL-3.0-or-later
// A stop asked in the middle of a device command (SIGINT, SIGTERM, SIGHUP):
// the command ends at the next byte, with STOP, the adapter powered down and
// the port released before anything else, and shows nothing; the chip keeps
// what was written. A write cycle under way is waited for before the supply
// goes, so no page is left undefined unless the cycle outlasts its longest.

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "app/conduite_peripherique.h"
#include "commun/interruption.h"
#include "eeprom/commandes.h"
#include "eeprom/poste.h"

namespace valdorne {
namespace {

using test::Poste;
using test::Transactions;

// The simulated ports behind a door that asks for a stop at one access (a
// signal, or the window's user) and notes when the port is given back.
class PortDeclencheur : public InterfacePort {
  public:
    PortDeclencheur(PortsSimules& ports, long long acces, bool utilisateur = false)
        : ports_(ports), acces_(acces), utilisateur_(utilisateur) {}
    std::uint8_t LirePort(std::uint16_t port) override {
        Compter();
        return ports_.LirePort(port);
    }
    void EcrirePort(std::uint16_t port, std::uint8_t valeur) override {
        Compter();
        ports_.EcrirePort(port, valeur);
    }
    void Liberer(std::uint16_t base) override {
        liberations.push_back({base, ports_.NombreAcces()});
    }
    std::int64_t HorlogeNs() override { return ports_.HorlogeNs(); }  // the simulated time
    std::vector<std::pair<std::uint16_t, long long>> liberations;     // base, accesses so far

  private:
    void Compter() {
        if (ports_.NombreAcces() == acces_) {
            if (utilisateur_) {
                interruption::DemanderArret();
            } else {
                interruption::Simuler(SIGTERM);
            }
            tempsArret = ports_.HorlogeNs();
        }
    }

  public:
    std::int64_t tempsArret = -1;  // simulated time of the stop

  private:
    PortsSimules& ports_;
    long long acces_;
    bool utilisateur_;
};

struct Oubli {  // the note is the process's: clear it for the next test
    ~Oubli() {
        interruption::Simuler(0);
        interruption::OublierArret();
    }
};

enum class Commande { Lecture, Comparaison, Pages, Octets };

// False for a read that did not read.
bool Lancer(Commande c, Poste& p, InterfacePort& port, BilanPlages* bilan = nullptr) {
    switch (c) {
        case Commande::Lecture:
            return conduite::LectureMemoire(p.etat, port, p.ecran).Lue;
        case Commande::Comparaison:
            conduite::Comparer(p.etat, port, p.ecran);
            break;
        case Commande::Pages:
        case Commande::Octets: {
            p.etat.ModePage = c == Commande::Pages;
            const Plage tout{0, p.etat.TailleMemoire()};
            const BilanPlages b =
                conduite::ProgrammerPlagesMemoire(p.etat, port, p.ecran, {&tout, 1}).Bilan;
            if (bilan != nullptr) {
                *bilan = b;
            }
            break;
        }
    }
    return true;
}

// A chip that holds the opposite of the Buffer everywhere, so that every
// byte is either old, new or neither.
void Preparer(Poste& p) {
    p.RemplirAuHasard(21);
    for (int i = 0; i < p.etat.TailleMemoire(); ++i) {
        p.banc.Puce().Contenu()[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(~p.etat.Buffer[static_cast<std::size_t>(i)]);
    }
    p.banc.trace.GarderAcces = false;
}

// A generous bound on one polling probe and the power-down, in ns.
constexpr long long UneSonde = 100'000;

struct CasArret {
    const char* nom;
    Commande commande;
    const char* type;
    double fraction;  // of the healthy run's port accesses, where the stop comes
};

class Arret : public ::testing::TestWithParam<CasArret> {};

TEST_P(Arret, FinitAuProchainOctetAdaptateurCoupePortRenduSansRienMontrer) {
    const auto& c = GetParam();
    Oubli oubli;
    long long total = 0;
    {
        Poste sain(c.type);
        Preparer(sain);
        const long long debut = sain.banc.ports.NombreAcces();
        Lancer(c.commande, sain, sain.banc.ports);
        total = sain.banc.ports.NombreAcces() - debut;
    }
    Poste p(c.type);
    Preparer(p);
    const std::vector<std::uint8_t> ancien = p.banc.Puce().Contenu();
    const long long declenchement = p.banc.ports.NombreAcces() +
                                    static_cast<long long>(c.fraction * static_cast<double>(total));
    PortDeclencheur port(p.banc.ports, declenchement);
    BilanPlages bilan;
    const ImageMemoire buffer = p.etat.Buffer;
    EXPECT_FALSE(Lancer(c.commande, p, port, &bilan) && c.commande == Commande::Lecture)
        << "an interrupted read reported a good one";

    ASSERT_TRUE(interruption::Demandee());
    const bool ecriture = c.commande == Commande::Pages || c.commande == Commande::Octets;
    // The next byte boundary, STOP, the power-down: at most a byte sent, a
    // last byte read without acknowledge, a polling probe and the STOP; a
    // write also polls to the end of its cycle, never past the longest.
    const long long fin = p.banc.ports.NombreAcces();
    if (ecriture) {
        EXPECT_LE(p.banc.ports.HorlogeNs() - port.tempsArret,
                  Minimums(MemoireChoisie(p.etat).Temps).CycleEcriture + UneSonde);
    } else {
        EXPECT_LE(fin - declenchement, 125 + 54 + 141 + 6 + 1);
    }
    EXPECT_TRUE(p.banc.AuRepos());
    ASSERT_FALSE(p.banc.trace.Evenements().empty());
    EXPECT_EQ(p.banc.trace.Evenements().back().sorte, EvenementBus::Sorte::Stop);
    EXPECT_EQ(port.liberations,
              (std::vector<std::pair<std::uint16_t, long long>>{{AdresseLPT1, fin}}));
    // No box waits for a user; the bar and the status line are cleared.
    EXPECT_TRUE(p.ecran.Messages().empty());
    EXPECT_EQ(p.ecran.Positions().back(), 0);
    EXPECT_EQ(p.ecran.DernierStatut(), "");

    if (ecriture) {
        // The supply went once the cycle had ended: every byte old or new, as said.
        EXPECT_EQ(bilan.Resultat, ResultatEcriture::Interrompue);
        EXPECT_EQ(p.banc.Puce().Stats().CyclesInterrompus, 0);
        EXPECT_EQ(bilan.EnCours, Plage{});
        ASSERT_FALSE(bilan.Programmees.empty());
        EXPECT_EQ(bilan.Programmees.size(), 1U);
        const Plage ecrite = bilan.Programmees.front();
        EXPECT_EQ(ecrite.Debut, 0);
        EXPECT_EQ(ecrite.Longueur(), bilan.OctetsProgrammes);
        const auto& contenu = p.banc.Puce().Contenu();
        for (int a = 0; a < p.etat.TailleMemoire(); ++a) {
            const auto i = static_cast<std::size_t>(a);
            ASSERT_EQ(contenu[i], a < ecrite.Fin ? p.etat.Buffer[i] : ancien[i]) << "address " << a;
        }
    } else {
        if (c.commande == Commande::Lecture) {
            // Only the bytes read before the stop reached the Buffer.
            int lus = 0;
            while (lus < p.etat.TailleMemoire() && p.etat.Buffer[static_cast<std::size_t>(lus)] ==
                                                       ancien[static_cast<std::size_t>(lus)]) {
                ++lus;
            }
            EXPECT_GT(lus, 0);
            EXPECT_TRUE(
                std::equal(p.etat.Buffer.begin() + lus, p.etat.Buffer.end(), buffer.begin() + lus));
            EXPECT_EQ(p.ecran.Compte(test::Evenement::Sorte::BufferModifie), 0);
        }
        EXPECT_EQ(p.banc.Puce().Contenu(), ancien);
        EXPECT_EQ(p.banc.Puce().Stats().CyclesEcriture, 0);
    }
}

// The window's user stops a command exactly where and as a signal would; only
// the program stays, and one box says what the command left.
TEST_P(Arret, LArretDeLUtilisateurEstCeluiDuSignal) {
    const auto& c = GetParam();
    long long total = 0;
    {
        Poste sain(c.type);
        Preparer(sain);
        const long long debut = sain.banc.ports.NombreAcces();
        Lancer(c.commande, sain, sain.banc.ports);
        total = sain.banc.ports.NombreAcces() - debut;
    }
    struct Issue {
        std::vector<std::uint8_t> puce;
        ImageMemoire buffer;
        long long acces = 0;
        BilanPlages bilan;
        std::vector<test::Evenement> messages;
        bool auRepos = false;
    };
    const auto arreter = [&](bool utilisateur) {
        Oubli oubli;
        Poste p(c.type);
        Preparer(p);
        const long long declenchement =
            p.banc.ports.NombreAcces() +
            static_cast<long long>(c.fraction * static_cast<double>(total));
        PortDeclencheur port(p.banc.ports, declenchement, utilisateur);
        Issue r;
        Lancer(c.commande, p, port, &r.bilan);
        r.puce = p.banc.Puce().Contenu();
        r.buffer = p.etat.Buffer;
        r.acces = p.banc.ports.NombreAcces();
        r.messages = p.ecran.Messages();
        r.auRepos = p.banc.AuRepos();
        return r;
    };
    const Issue signal = arreter(false);
    const Issue utilisateur = arreter(true);
    EXPECT_EQ(utilisateur.acces, signal.acces);
    EXPECT_EQ(utilisateur.puce, signal.puce);
    EXPECT_EQ(utilisateur.buffer, signal.buffer);
    EXPECT_EQ(utilisateur.bilan.OctetsProgrammes, signal.bilan.OctetsProgrammes);
    EXPECT_EQ(utilisateur.bilan.AdresseEchec, signal.bilan.AdresseEchec);
    EXPECT_TRUE(utilisateur.auRepos);
    EXPECT_TRUE(signal.messages.empty());
    ASSERT_EQ(utilisateur.messages.size(), 1u);
    EXPECT_EQ(utilisateur.messages[0].valeur, static_cast<int>(Icone::Avertissement));
    EXPECT_FALSE(interruption::Demandee());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Commandes, Arret, ::testing::Values(
    CasArret{"LectureAuMilieu", Commande::Lecture, "24C16", 0.5},
    CasArret{"LectureDeuxOctetsDAdresse", Commande::Lecture, "24C64", 0.9},
    CasArret{"Comparaison", Commande::Comparaison, "24C02", 0.3},
    CasArret{"PagesPendantLesDonnees", Commande::Pages, "24C16", 0.4},
    CasArret{"PagesPendantLeSondage", Commande::Pages, "24C64", 0.75},
    CasArret{"OctetParOctet", Commande::Octets, "24C02", 0.6}),
    [](const auto& cas) { return std::string(cas.param.nom); });
// clang-format on

TEST(Arret, PendantLAdressageLaPageResteIntacte) {
    Oubli oubli;
    long long debutDixieme = 0;  // the tenth write's START, in the healthy run
    {
        Poste sain("24C16");
        Preparer(sain);
        Lancer(Commande::Pages, sain, sain.banc.ports);
        debutDixieme = test::Ecritures(sain.banc.trace).at(9).debut;
    }
    Poste p("24C16");
    Preparer(p);
    const std::vector<std::uint8_t> ancien = p.banc.Puce().Contenu();
    PortDeclencheur port(p.banc.ports, debutDixieme + 3);  // inside its START
    BilanPlages bilan;
    Lancer(Commande::Pages, p, port, &bilan);
    // Stopped before its address byte: no data byte, so no write cycle.
    EXPECT_EQ(bilan.Resultat, ResultatEcriture::Interrompue);
    EXPECT_EQ(bilan.AdresseEchec, -1);
    EXPECT_EQ(bilan.OctetsProgrammes, 9 * 16);
    EXPECT_EQ(p.banc.Puce().Stats().CyclesInterrompus, 0);
    const auto& contenu = p.banc.Puce().Contenu();
    EXPECT_TRUE(std::equal(contenu.begin(), contenu.begin() + 144, p.etat.Buffer.begin()));
    EXPECT_TRUE(std::equal(contenu.begin() + 144, contenu.end(), ancien.begin() + 144));
    EXPECT_TRUE(p.banc.AuRepos());
}

TEST(Arret, UnCycleQuiNeFinitPasEstAttenduAuPlusLeTempsMaximumPuisLaPageEstDite) {
    Oubli oubli;
    long long premiere = 0;  // the first write's START, in the healthy run
    {
        Poste sain("24C16");
        Preparer(sain);
        Lancer(Commande::Pages, sain, sain.banc.ports);
        premiere = test::Ecritures(sain.banc.trace).at(0).debut;
    }
    Poste p("24C16");
    Preparer(p);
    p.banc.Puce().pannes.CycleSansFin = true;
    // The stop comes inside the first write's polling (the page's 18 bytes
    // take some 800 accesses): its cycle never ends.
    PortDeclencheur port(p.banc.ports, premiere + 2000);
    BilanPlages bilan;
    Lancer(Commande::Pages, p, port, &bilan);
    ASSERT_GE(port.tempsArret, 0);
    const long long attente = p.banc.ports.HorlogeNs() - port.tempsArret;
    const long long plafond = Minimums(ClasseTemps::Rapide).CycleEcriture;
    EXPECT_GE(attente, plafond / 2);         // the cycle was given its time...
    EXPECT_LE(attente, plafond + UneSonde);  // ...and no more, with the last probe
    EXPECT_EQ(bilan.Resultat, ResultatEcriture::Interrompue);
    EXPECT_EQ(bilan.AdresseEchec, 0);
    EXPECT_EQ(bilan.EnCours, (Plage{0, 16}));
    EXPECT_TRUE(bilan.Programmees.empty());
    EXPECT_EQ(p.banc.Puce().Stats().CyclesInterrompus, 1);
    EXPECT_TRUE(p.banc.AuRepos());
}

TEST(Arret, UneCommandeDemandeeApresLArretNeToucheAucunPort) {
    Oubli oubli;
    for (const Commande c : {Commande::Lecture, Commande::Comparaison, Commande::Pages}) {
        Poste p("24C02");
        interruption::Simuler(SIGINT);
        const long long avant = p.banc.ports.NombreAcces();
        Lancer(c, p, p.banc.ports);
        EXPECT_EQ(p.banc.ports.NombreAcces(), avant);
        EXPECT_TRUE(p.ecran.evenements.empty());
    }
}

}  // namespace
}  // namespace valdorne
