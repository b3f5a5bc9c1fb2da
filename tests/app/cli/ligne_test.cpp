// SPDX-License-Identifier: GPL-3.0-or-later
// The one parser of both programs' lines: what each element of a line reads as.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ligne/options_communes.h"

namespace valdorne::ligne {
namespace {

// The elements as "name=value" (options) and "'operand'", or the error.
std::string Lire(const std::vector<std::string>& arguments, Programme programme) {
    std::string vus;
    const std::string erreur = LireLigne(arguments, programme, [&](const ElementLigne& e) {
        vus += vus.empty() ? "" : " ";
        if (e.Regle == nullptr) {
            vus += "'" + e.Texte + "'";
        } else {
            vus += std::string(e.Regle->Longue) + (e.Valeur ? "=" + *e.Valeur : "");
        }
        return true;
    });
    return erreur.empty() ? vus : "error: " + erreur;
}

TEST(LigneOptions, LitChaqueElementCommeChaqueProgrammeLeLit) {
    const struct {
        std::vector<std::string> arguments;
        Programme programme;
        std::string attendu;
    } cas[] = {
        // The command line reads as getopt_long: operands anywhere, clusters,
        // abbreviations that name one option (its aliases count once).
        {{"read", "f", "-t", "24C64"}, Commande, "'read' 'f' type=24C64"},
        {{"-qt24C64", "x"}, Commande, "quiet type=24C64 'x'"},
        {{"-qv"}, Commande, "quiet verbose"},
        {{"--sim=24C02", "--addr", "0x51", "--ad", "0x52"},
         Commande,
         "simulation=24C02 address=0x51 address=0x52"},
        {{"--simulation", "24C02"}, Commande, "simulation '24C02'"},
        {{"--image="}, Commande, "image="},
        {{"--trace", "--json"}, Commande, "trace=--json"},
        {{"-", "--", "-q"}, Commande, "'-' '-q'"},
        {{"--t", "x"}, Commande, "error: unknown option '--t'"},
        {{"--json=1"}, Commande, "error: unknown option '--json=1'"},
        {{"-qx"}, Commande, "error: unknown option '-qx'"},
        {{"--lpt1", "x"}, Commande, "error: unknown option '--lpt1'"},
        {{"--type"}, Commande, "error: option '--type' needs a value"},
        {{"-qt"}, Commande, "error: option '-qt' needs a value"},
        // The window knows whole names only; a missing value is an empty one,
        // refused in the option's own words.
        {{"--lpt2", "parport1", "f.hex"}, Fenetre, "lpt2=parport1 'f.hex'"},
        {{"--image"}, Fenetre, "image="},
        {{"-h", "--adresse=0x50"}, Fenetre, "help adresse=0x50"},
        {{"--sim"}, Fenetre, "error: unknown argument: '--sim'"},
        {{"-hh"}, Fenetre, "error: unknown argument: '-hh'"},
        {{"-"}, Fenetre, "error: unknown argument: '-'"},
        {{"--type", "x"}, Fenetre, "error: unknown argument: '--type'"},
        {{"--", "--help", ""}, Fenetre, "'--help' ''"},
    };
    for (const auto& c : cas) {
        std::string ligne;
        for (const auto& a : c.arguments) {
            ligne += " [" + a + "]";
        }
        EXPECT_EQ(Lire(c.arguments, c.programme), c.attendu) << ligne;
    }
}

TEST(LigneOptions, LesOptionsPartageesDisentLaMemeChoseAuxDeuxProgrammes) {
    const struct {
        std::vector<std::string> arguments;
        std::string erreur;
    } cas[] = {
        {{"--access-time=0"}, "--access-time takes nanoseconds from 1 to 1000000, not '0'"},
        {{"--slow", "101"}, "--slow takes a whole number from 1 to 100, not '101'"},
        {{"--address", "0x58"},
         "--address takes 0x50 to 0x57 (the chip's A2..A0 pins), not '0x58'"},
        {{"--image="}, "--image needs a file name"},
        {{"--simulation="}, "--simulation= names no memory type: give one, or none, or no '='"},
        {{"--slow", "3", "--address", "0x57", "--real-time", "--direct"}, ""},
    };
    for (const Programme p : {Fenetre, Commande}) {
        for (const auto& c : cas) {
            OptionsCommunes o;
            std::string erreur;
            LireLigne(c.arguments, p, [&](const ElementLigne& e) {
                EXPECT_TRUE(AppliquerCommune(e, o, erreur)) << e.Texte;
                return erreur.empty();
            });
            EXPECT_EQ(erreur, c.erreur) << c.arguments[0];
            if (c.erreur.empty()) {
                EXPECT_EQ(o.Lenteur, 3);
                EXPECT_EQ(o.AdressePuce, 0x57);
                EXPECT_TRUE(o.TempsReel && o.Direct);
            }
        }
    }
}

// Each name once in each program, an alias right after its option.
TEST(LigneOptions, LaTableNeDonneChaqueNomQuUneFois) {
    const auto regles = ReglesOptions();
    for (std::size_t i = 0; i < regles.size(); ++i) {
        EXPECT_NE(regles[i].Programmes, 0u) << regles[i].Longue;
        if (regles[i].Alias) {
            ASSERT_GT(i, 0u);
            EXPECT_EQ(regles[i - 1].Id, regles[i].Id) << regles[i].Longue;
        }
        for (std::size_t j = i + 1; j < regles.size(); ++j) {
            const bool ensemble = (regles[i].Programmes & regles[j].Programmes) != 0;
            EXPECT_FALSE(ensemble && regles[i].Longue == regles[j].Longue) << regles[i].Longue;
            EXPECT_FALSE(ensemble && regles[i].Courte != 0 && regles[i].Courte == regles[j].Courte)
                << regles[i].Longue;
        }
    }
}

}  // namespace
}  // namespace valdorne::ligne
