// SPDX-License-Identifier: GPL-3.0-or-later
// The phases the link gives the bus, from a class's datasheet limits and the
// access time, with its 25 % margin (none on the clock's period, a rating).

#include "bus/temps_bus.h"

#include <gtest/gtest.h>

namespace valdorne {
namespace {

TEST(TempsBus, PhasesNecessairesAvecUneMargeDeVingtCinqPourCent) {
    struct Cas {
        ClasseTemps classe;
        long long tempsAccesNs;
        int lenteur;
        PhasesBus attendu;  // low, high, START setup and hold, STOP setup, bus free, data setup,
                            // period
        bool etirer;
    };
    using C = ClasseTemps;
    const Cas cas[] = {
        // An ISA port on a fast-mode part: what the primitives give is enough.
        {C::Rapide, 1000, 1, {2, 1, 1, 1, 1, 2, 1, 3}, false},
        // 1.25 x 1.3 us of SCL low takes 2 accesses down to 813 ns, 3 below.
        {C::Rapide, 813, 1, {2, 1, 1, 1, 1, 2, 1, 4}, false},
        {C::Rapide, 812, 1, {3, 1, 1, 1, 1, 3, 1, 4}, true},
        {C::Rapide, 400, 1, {5, 2, 2, 2, 2, 5, 1, 7}, true},
        // The period, 2.5 us without margin (17), more than low and high
        // together (16): without it the clock would run above 400 kHz.
        {C::Rapide, 150, 1, {11, 5, 5, 5, 5, 11, 1, 17}, true},
        // Standard mode needs more than the primitives even at 1 us.
        {C::Standard, 1000, 1, {6, 5, 6, 5, 5, 6, 1, 10}, true},
        {C::Standard, 150, 1, {40, 34, 40, 34, 34, 40, 3, 67}, true},
        // A slower bus on request: every phase times N.
        {C::Rapide, 1000, 3, {6, 3, 3, 3, 3, 6, 3, 9}, true},
        // A slow port: never under one access.
        {C::Rapide, 100000, 1, {1, 1, 1, 1, 1, 1, 1, 1}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.classe)) + ", " +
                     std::to_string(c.tempsAccesNs) + " ns, x" + std::to_string(c.lenteur));
        const PhasesBus p = PhasesNecessaires(Minimums(c.classe), c.tempsAccesNs, c.lenteur);
        EXPECT_EQ(p.Bas, c.attendu.Bas);
        EXPECT_EQ(p.Haut, c.attendu.Haut);
        EXPECT_EQ(p.PreparationStart, c.attendu.PreparationStart);
        EXPECT_EQ(p.MaintienStart, c.attendu.MaintienStart);
        EXPECT_EQ(p.PreparationStop, c.attendu.PreparationStop);
        EXPECT_EQ(p.BusLibre, c.attendu.BusLibre);
        EXPECT_EQ(p.PreparationDonnee, c.attendu.PreparationDonnee);
        EXPECT_EQ(p.Periode, c.attendu.Periode);
        EXPECT_EQ(DemandeEtirement(p), c.etirer);
    }
}

}  // namespace
}  // namespace valdorne
