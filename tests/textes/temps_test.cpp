// SPDX-License-Identifier: GPL-3.0-or-later
#include "textes/temps.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace valdorne::textes::cli {
namespace {

TEST(MotsTemps, ClassesEtLimites) {
    EXPECT_EQ(NomClasse(ClasseTemps::Standard), "standard mode (100 kHz)");
    EXPECT_EQ(NomClasse(ClasseTemps::Rapide), "fast mode (400 kHz)");
    EXPECT_EQ(NomExigence(ExigenceTemps::Bas), "tLOW (SCL low)");
    EXPECT_EQ(NomExigence(ExigenceTemps::Periode),
              "1/fSCL (SCL period: the clock's maximum frequency)");
    // Every limit a report may name has words of its own.
    std::set<std::string> noms;
    for (int i = 0; i < NombreExigencesTemps; ++i) {
        const std::string nom(NomExigence(static_cast<ExigenceTemps>(i)));
        EXPECT_FALSE(nom.empty()) << i;
        EXPECT_TRUE(noms.insert(nom).second) << nom;
    }
}

}  // namespace
}  // namespace valdorne::textes::cli
