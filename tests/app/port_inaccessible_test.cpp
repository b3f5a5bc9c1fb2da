// SPDX-License-Identifier: GPL-3.0-or-later
// A port the system will not open: every device command says why, once, and
// leaves the port alone.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/conduite_peripherique.h"
#include "eeprom/commandes.h"
#include "eeprom/poste.h"

namespace valdorne {
namespace {

using test::Poste;

// The simulated ports, behind a door that refuses one base address.
class PortRefuse : public InterfacePort {
  public:
    explicit PortRefuse(InterfacePort& ports) : ports_(ports) {}
    std::uint8_t LirePort(std::uint16_t port) override { return ports_.LirePort(port); }
    void EcrirePort(std::uint16_t port, std::uint8_t valeur) override {
        ports_.EcrirePort(port, valeur);
    }
    ProblemePort ProblemeAcces(std::uint16_t base) override {
        ProblemePort p;
        if (base == AdresseLPT1) {
            p.Cause = CauseProbleme::AccesRefuse;
            p.Lpt = 1;
            p.Peripherique = "/dev/parport0";
        }
        return p;
    }
    std::int64_t HorlogeNs() override { return ports_.HorlogeNs(); }  // the simulated time

  private:
    InterfacePort& ports_;
};

struct CasCommande {
    const char* nom;
    std::function<void(EtatProgramme&, InterfacePort&, Ecran&)> lancer;
    const char* titre;
};

class PortInaccessible : public ::testing::TestWithParam<CasCommande> {};

TEST_P(PortInaccessible, DitLaRaisonUneFoisAvecUnAvertissementSansToucherLePort) {
    Poste poste("24C16");
    PortRefuse port(poste.banc.ports);
    const long long avant = poste.banc.ports.NombreAcces();
    GetParam().lancer(poste.etat, port, poste.ecran);

    EXPECT_EQ(poste.banc.ports.NombreAcces(), avant);
    EXPECT_EQ(poste.Deroulement(), (std::vector<std::string>{
                                       "message[" + std::string(GetParam().titre) + "]", "focus"}));
    const auto messages = poste.ecran.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texte,
              "Accès refusé au port LPT1 (/dev/parport0).\nAjoutez votre compte au groupe lp : "
              "sudo usermod -aG lp $USER\npuis fermez la session et reconnectez-vous.");
    EXPECT_EQ(messages[0].valeur, static_cast<int>(Icone::Avertissement));

    // Another port the system allows: the command runs.
    poste.ecran.evenements.clear();
    poste.etat.AdressePort = AdresseLPT2;
    GetParam().lancer(poste.etat, port, poste.ecran);
    EXPECT_GT(poste.banc.ports.NombreAcces(), avant + 2000);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Commandes, PortInaccessible, ::testing::Values(
    CasCommande{"Lecture", [](EtatProgramme& e, InterfacePort& p, Ecran& s) { conduite::LectureMemoire(e, p, s); },
                "Attention, erreur de lecture !"},
    CasCommande{"ProgrammationMemoire", [](EtatProgramme& e, InterfacePort& p, Ecran& s) {
                    conduite::ProgrammerMemoire(e, p, s, CibleProgrammation::Memoire); },
                "Programmation de la mémoire :"},
    CasCommande{"ProgrammationOctet", [](EtatProgramme& e, InterfacePort& p, Ecran& s) {
                    conduite::ProgrammerMemoire(e, p, s, CibleProgrammation::OctetSelectionne); },
                "Programmation d'un octet :"},
    CasCommande{"Comparaison", [](EtatProgramme& e, InterfacePort& p, Ecran& s) { conduite::Comparer(e, p, s); },
                "Comparaison Buffer / Mémoire :"}),
    [](const auto& cas) { return std::string(cas.param.nom); });
// clang-format on

}  // namespace
}  // namespace valdorne
