// SPDX-License-Identifier: GPL-3.0-or-later
// The backend built from the program's choices.

#include "bus/fabrique_ports.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bus/ports_directs.h"
#include "bus/ports_ppdev.h"
#include "support/noyau_factice.h"

namespace valdorne {
namespace {

TEST(CreerPorts, LesPortsReelsNOuvrentRienAvantUsage) {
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
    EXPECT_EQ(ports->ProblemeAcces(AdresseLPT1).Cause, CauseProbleme::PpdevAbsent);
    EXPECT_EQ(ppdev->Peripherique(0), std::string(test::RacineDevFactice) + "/parport0");
    ports->ProblemeAcces(AdresseLPT3);
    EXPECT_EQ(ppdev->Peripherique(2), std::string(test::RacineDevFactice) + "/parport7");

    // Raw I/O: only its type is checked, so that no test ever asks for ioperm.
    choix.Acces = AccesPorts::Direct;
    EXPECT_NE(dynamic_cast<PortsDirects*>(CreerPorts(choix).get()), nullptr);
}

}  // namespace
}  // namespace valdorne
