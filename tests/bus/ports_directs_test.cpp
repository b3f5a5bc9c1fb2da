// SPDX-License-Identifier: GPL-3.0-or-later
// Raw port I/O, on the path where the system refuses it. The machine's
// instructions are replaced: no test asks for real port access.

#include "bus/ports_directs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

namespace valdorne {
namespace {

using ::testing::HasSubstr;

struct InstructionsRefusees {
    int erreur = EPERM;
    std::vector<std::uint16_t> demandes;
    int entreesSorties = 0;

    InstructionsPorts Instructions() {
        InstructionsPorts i;
        i.Autoriser = [this](std::uint16_t debut, int nombre) {
            EXPECT_EQ(nombre, 3);
            demandes.push_back(debut);
            return erreur;
        };
        i.Entree = [this](std::uint16_t) {
            ++entreesSorties;
            return std::uint8_t{0};
        };
        i.Sortie = [this](std::uint16_t, std::uint8_t) { ++entreesSorties; };
        return i;
    }
};

TEST(PortsDirects, AccesRefuseLitFFIgnoreLesEcrituresEtDitCeQuIlFaut) {
    InstructionsRefusees machine;
    PortsDirects ports(machine.Instructions());

    for (int i = 0; i < 50; ++i) {
        ports.EcrirePort(0x278, 0xF5);
        EXPECT_EQ(ports.LirePort(0x278), 0xFF);
        EXPECT_EQ(ports.LirePort(0x279), 0xFF);
    }
    EXPECT_EQ(machine.entreesSorties, 0);
    EXPECT_EQ(machine.demandes, std::vector<std::uint16_t>{0x278}) << "asked once, not per access";

    const ProblemePort p = ports.ProblemeAcces(0x278);
    EXPECT_EQ(p.Cause, CauseProbleme::DirectRefuse);
    EXPECT_EQ(p.Lpt, 2);
    EXPECT_EQ(p.Base, 0x278);
    EXPECT_EQ(machine.demandes.size(), 2u) << "ProblemeAcces asks again";

    machine.erreur = EINVAL;
    const ProblemePort autre = ports.ProblemeAcces(0x3BC);
    EXPECT_EQ(autre.Cause, CauseProbleme::DirectImpossible);
    EXPECT_EQ(autre.Lpt, 3);
    EXPECT_EQ(autre.Erreur, EINVAL);
}

// A refusal is explained by what the machine is: who runs the program, with
// which capability, under which kernel, on which processor.
TEST(PortsDirects, UnRefusDitCeQuiEstVraiDeLaMachine) {
    struct Cas {
        int erreur;
        bool x86;
        EtatAccesDirect etat;
        CauseProbleme cause;
    };
    const Cas cas[] = {
        {EPERM, true, {}, CauseProbleme::DirectRefuse},
        {EPERM, true, {true, false, ""}, CauseProbleme::DirectSansCapacite},
        {EPERM, true, {true, true, ""}, CauseProbleme::DirectRefuseNoyau},
        {EPERM, true, {false, false, "integrity"}, CauseProbleme::DirectVerrouille},
        {ENOSYS, true, {true, true, ""}, CauseProbleme::DirectSansNoyau},
        {ENOSYS, false, {true, true, ""}, CauseProbleme::DirectSansProcesseur},
    };
    for (const Cas& c : cas) {
        InstructionsRefusees machine;
        machine.erreur = c.erreur;
        InstructionsPorts instructions = machine.Instructions();
        instructions.ProcesseurX86 = c.x86;
        instructions.Etat = [e = c.etat] { return e; };
        PortsDirects ports(instructions);
        const ProblemePort p = ports.ProblemeAcces(0x378);
        EXPECT_EQ(p.Cause, c.cause);
        EXPECT_EQ(p.Lpt, 1);
        EXPECT_EQ(p.Verrouillage, c.etat.Verrouillage);
    }
}

TEST(PortsDirects, SeulsLesTroisPortsSontDemandes) {
    InstructionsRefusees machine;
    PortsDirects ports(machine.Instructions());
    for (int a : {0x000, 0x060, 0x377, 0x37B, 0x3BB, 0x3BF, 0xD010}) {
        const auto adresse = static_cast<std::uint16_t>(a);
        ports.EcrirePort(adresse, 0x00);
        EXPECT_EQ(ports.LirePort(adresse), 0xFF) << adresse;
    }
    EXPECT_TRUE(machine.demandes.empty());
    EXPECT_EQ(machine.entreesSorties, 0);
    const ProblemePort p = ports.ProblemeAcces(0x300);
    EXPECT_EQ(p.Cause, CauseProbleme::AdresseNonPrevue);
    EXPECT_EQ(p.Base, 0x300);
}

}  // namespace
}  // namespace valdorne
