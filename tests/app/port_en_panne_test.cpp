// SPDX-License-Identifier: GPL-3.0-or-later
// A port that fails in the middle of a command (the device went away): the
// command stops at the next byte, keeps only what the chip really sent, says
// that the port failed, and gives the port back.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/conduite_peripherique.h"
#include "eeprom/commande_peripherique.h"
#include "eeprom/commandes.h"
#include "eeprom/poste.h"

namespace valdorne {
namespace {

using test::Poste;

// The simulated ports behind a door that stops working from one access on,
// as ppdev does when its ioctls fail: reads 0xFF, writes lost.
class PortQuiLache : public InterfacePort {
  public:
    PortQuiLache(PortsSimules& ports, long long panneAuAcces)
        : ports_(ports), panneAuAcces_(panneAuAcces) {}

    std::uint8_t LirePort(std::uint16_t port) override {
        return Compter() ? 0xFF : ports_.LirePort(port);
    }
    void EcrirePort(std::uint16_t port, std::uint8_t valeur) override {
        if (!Compter()) {
            ports_.EcrirePort(port, valeur);
        }
    }
    ProblemePort ProblemeAcces(std::uint16_t) override {
        ++prises;
        return {};
    }
    void Liberer(std::uint16_t) override { ++rendues; }
    std::int64_t HorlogeNs() override { return ports_.HorlogeNs(); }  // the simulated time
    PanneAcces Panne(std::uint16_t) override {
        return acces_ > panneAuAcces_ ? PanneAcces{"LPT1 (/dev/parport0)", ENODEV, {}}
                                      : PanneAcces{};
    }

    long long AccesApresPanne() const { return acces_ - panneAuAcces_; }
    int prises = 0;
    int rendues = 0;

  private:
    bool Compter() { return ++acces_ > panneAuAcces_; }

    PortsSimules& ports_;
    long long panneAuAcces_;
    long long acces_ = 0;
};

struct CasCommande {
    const char* nom;
    std::function<void(EtatProgramme&, InterfacePort&, Ecran&)> lancer;
    const char* titre;
};

void PrintTo(const CasCommande& cas, std::ostream* os) {
    *os << cas.nom;
}

class PortEnPanne : public ::testing::TestWithParam<CasCommande> {};

TEST_P(PortEnPanne, LaCommandeSArreteEtDitQueLePortALache) {
    Poste poste("24C16");
    poste.Rapide();
    poste.RemplirAuHasard(7);
    const auto buffer = poste.etat.Buffer;
    for (std::size_t i = 0; i < poste.banc.Puce().Contenu().size(); ++i) {
        poste.banc.Puce().Contenu()[i] = static_cast<std::uint8_t>(i * 37 + 11);
    }
    const auto puce = poste.banc.Puce().Contenu();
    // Well into the data: past the supply's 2000 writes and the addressing.
    PortQuiLache port(poste.banc.ports, 12000);
    GetParam().lancer(poste.etat, port, poste.ecran);

    const auto messages = poste.ecran.Messages();
    ASSERT_EQ(messages.size(), 1u);
    // A programming adds what the chip holds: here the port went during the
    // read that comes first, so nothing.
    const bool programmation = std::string(GetParam().nom) == "ProgrammationMemoire";
    EXPECT_EQ(messages[0].texte,
              std::string("Le port LPT1 (/dev/parport0) a cessé de répondre : No such device.\n"
                          "La commande a été arrêtée. Vérifiez la carte ou l'adaptateur du port, "
                          "puis recommencez.") +
                  (programmation ? "\n\nRien n'a été écrit." : ""));
    EXPECT_EQ(messages[0].titre, GetParam().titre);
    EXPECT_EQ(messages[0].valeur, static_cast<int>(Icone::Avertissement));
    // Stopped at the byte under way: a byte is well under a hundred accesses.
    EXPECT_LT(port.AccesApresPanne(), 100);
    EXPECT_EQ(port.prises, 1);
    EXPECT_EQ(port.rendues, 1);

    if (std::string(GetParam().nom) == "Lecture") {
        // The bytes read before the port went are the chip's; the rest is as it was.
        int lus = 0;
        while (lus < 2048 && poste.etat.Buffer[static_cast<std::size_t>(lus)] ==
                                 puce[static_cast<std::size_t>(lus)]) {
            ++lus;
        }
        EXPECT_GT(lus, 0);
        EXPECT_LT(lus, 2048);
        EXPECT_TRUE(std::equal(poste.etat.Buffer.begin() + lus, poste.etat.Buffer.end(),
                               buffer.begin() + lus))
            << "bytes from the failed port stored from $" << lus;
    } else {
        EXPECT_EQ(poste.etat.Buffer, buffer);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Commandes, PortEnPanne, ::testing::Values(
    CasCommande{"Lecture", [](EtatProgramme& e, InterfacePort& p, Ecran& s) { conduite::LectureMemoire(e, p, s); },
                "Attention, erreur de lecture !"},
    CasCommande{"ProgrammationMemoire", [](EtatProgramme& e, InterfacePort& p, Ecran& s) {
                    conduite::ProgrammerMemoire(e, p, s, CibleProgrammation::Memoire); },
                "Programmation de la mémoire :"},
    CasCommande{"Comparaison", [](EtatProgramme& e, InterfacePort& p, Ecran& s) { conduite::Comparer(e, p, s); },
                "Comparaison Buffer / Mémoire :"}),
    [](const auto& cas) { return std::string(cas.param.nom); });
// clang-format on

// Without a failure the port is taken once and given back once all the same,
// the box only then.
TEST(PortEnPanne, UnePriseEtUnRenduParCommandeSansPanne) {
    Poste poste("24C02");
    poste.Rapide();
    PortQuiLache port(poste.banc.ports, 1LL << 40);
    int renduesALaBoite = -1;
    poste.ecran.aLOuvertureMessage = [&](const test::Evenement&) {
        renduesALaBoite = port.rendues;
    };
    conduite::Comparer(poste.etat, port, poste.ecran);
    EXPECT_EQ(port.prises, 1);
    EXPECT_EQ(port.rendues, 1);
    EXPECT_EQ(renduesALaBoite, 1) << "the port held while the box waits";
}

}  // namespace
}  // namespace valdorne
