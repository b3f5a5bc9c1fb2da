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

    const std::string texte = ports.ProblemeAcces(0x278);
    EXPECT_THAT(texte, HasSubstr("LPT2 ($278)"));
    EXPECT_THAT(texte, HasSubstr("root"));
    EXPECT_THAT(texte, HasSubstr("CAP_SYS_RAWIO"));
    EXPECT_THAT(texte, HasSubstr("ppdev"));
    EXPECT_EQ(machine.demandes.size(), 2u) << "ProblemeAcces asks again";

    machine.erreur = EINVAL;
    EXPECT_THAT(ports.ProblemeAcces(0x3BC), HasSubstr("LPT3 ($3BC) est impossible"));
}

// A refusal is explained by what the machine is: who runs the program, with
// which capability, under which kernel, on which processor.
TEST(PortsDirects, UnRefusDitCeQuiEstVraiDeLaMachine) {
    struct Cas {
        int erreur;
        bool x86;
        EtatAccesDirect etat;
        const char* francais;
    };
    const Cas cas[] = {
        {EPERM, true, {}, "il demande les droits root ou la capacité CAP_SYS_RAWIO"},
        {EPERM, true, {true, false, ""}, "tourne en root, mais sans la capacité CAP_SYS_RAWIO"},
        {EPERM, true, {true, true, ""}, "bien que le programme ait la capacité CAP_SYS_RAWIO"},
        {EPERM, true, {false, false, "integrity"}, "le noyau est verrouillé (mode « integrity »"},
        {ENOSYS, true, {true, true, ""}, "Ce noyau n'offre pas l'accès direct aux ports"},
        {ENOSYS, false, {true, true, ""}, "n'existe pas sur ce processeur"},
    };
    for (const Cas& c : cas) {
        InstructionsRefusees machine;
        machine.erreur = c.erreur;
        InstructionsPorts instructions = machine.Instructions();
        instructions.ProcesseurX86 = c.x86;
        instructions.Etat = [e = c.etat] { return e; };
        PortsDirects ports(instructions);
        const std::string texte = ports.ProblemeAcces(0x378);
        EXPECT_THAT(texte, HasSubstr(c.francais));
        EXPECT_THAT(texte, HasSubstr("ppdev"));
        if (c.x86) {
            EXPECT_THAT(texte, ::testing::Not(HasSubstr("processeur"))) << "x86 has port I/O";
        }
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
    EXPECT_THAT(ports.ProblemeAcces(0x300), HasSubstr("$300"));
}

}  // namespace
}  // namespace valdorne
