// The backend built from the program's choices.

#include "bus/fabrique_ports.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bus/autodetection.h"
#include "bus/ports_directs.h"
#include "bus/ports_ppdev.h"
#include "bus/ports_simules.h"
#include "support/ecran_enregistreur.h"
#include "support/noyau_factice.h"

namespace valdorne {
namespace {

TEST(CreerPorts, SimulationPutsTheAdapterAndTheChipWhereAsked) {
    struct Cas {
        std::uint16_t adresse;
        std::string type;
        int trouve;
    };
    for (const Cas& c :
         {Cas{AdresseLPT1, "24C16", 1}, Cas{AdresseLPT3, "24C512", 3}, Cas{AdresseLPT2, "", 2}}) {
        ChoixPorts choix;
        choix.Acces = AccesPorts::Simulation;
        choix.AdresseSimulee = c.adresse;
        choix.TypeSimule = c.type;
        auto ports = CreerPorts(choix);
        auto* simules = dynamic_cast<PortsSimules*>(ports.get());
        ASSERT_NE(simules, nullptr);
        EXPECT_EQ(simules->Puce(c.adresse) != nullptr, !c.type.empty()) << c.type;

        EtatProgramme etat;
        test::EcranEnregistreur ecran;
        EXPECT_EQ(AutodetectionClick(*ports, etat, ecran), c.trouve);
    }
}

TEST(CreerPorts, RealBackendsOpenNothingUntilUsed) {
    test::ArbreProc arbre;
    arbre.Port(0, 0xD010);
    ChoixPorts choix;
    choix.RacineProc = arbre.Racine();
    choix.RacineDev = test::RacineDevFactice;  // nothing there: opening fails harmlessly
    choix.Peripheriques[2] = "parport7";
    auto ports = CreerPorts(choix);
    auto* ppdev = dynamic_cast<PortsPpdev*>(ports.get());
    ASSERT_NE(ppdev, nullptr);
    EXPECT_EQ(ppdev->Peripherique(0), "") << "not tried yet";
    EXPECT_THAT(ports->ProblemeAcces(AdresseLPT1), ::testing::HasSubstr("sudo modprobe ppdev"));
    EXPECT_EQ(ppdev->Peripherique(0), std::string(test::RacineDevFactice) + "/parport0");
    ports->ProblemeAcces(AdresseLPT3);
    EXPECT_EQ(ppdev->Peripherique(2), std::string(test::RacineDevFactice) + "/parport7");

    // Raw I/O: only its type is checked, so that no test ever asks for ioperm.
    choix.Acces = AccesPorts::Direct;
    EXPECT_NE(dynamic_cast<PortsDirects*>(CreerPorts(choix).get()), nullptr);
}

}  // namespace
}  // namespace valdorne
