// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bus phases as the master's writes made them, measured on a recorded
// trace in port accesses: what a logic analyser would see of the link alone.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "bus/cablage.h"
#include "bus/temps_bus.h"
#include "simulation/enregistreur_bus.h"

namespace valdorne::test {

// The shortest phase of each kind in the trace of the port at `base`
// (INT_MAX for a kind that never occurs).
inline PhasesBus PhasesMesurees(const std::vector<AccesPort>& acces, std::uint16_t base) {
    constexpr long long Jamais = LLONG_MIN / 2;
    PhasesBus p{INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    auto mini = [](int& phase, long long duree) {
        phase = static_cast<int>(std::min<long long>(phase, duree));
    };
    long long montee = Jamais, descente = Jamais, donnee = Jamais, start = Jamais, stop = Jamais;
    std::uint8_t latch = cablage::ValeurCoupe;
    for (const AccesPort& a : acces) {
        if (!a.ecriture || a.adresse != base || a.valeur == latch) {
            continue;
        }
        const long long i = a.temps;
        const std::uint8_t avant = latch;
        latch = a.valeur;
        if ((avant ^ latch) & cablage::Alimentation) {
            // Power up or down: the bus starts idle (or dead) here.
            montee = stop = i;
            descente = donnee = start = Jamais;
            continue;
        }
        const bool sclAvant = avant & cablage::Scl, scl = latch & cablage::Scl;
        const bool sdaBouge = (avant ^ latch) & cablage::SdaTireeBas;
        const bool sdaTiree = latch & cablage::SdaTireeBas;
        if (!sclAvant && scl) {
            if (descente != Jamais) {
                mini(p.Bas, i - descente);
            }
            if (donnee > descente) {
                mini(p.PreparationDonnee, i - donnee);
            }
            if (montee != Jamais) {
                mini(p.Periode, i - montee);
            }
            montee = i;
        } else if (sclAvant && !scl) {
            mini(p.Haut, i - montee);
            if (start >= montee) {
                mini(p.MaintienStart, i - start);
            }
            if (descente != Jamais) {
                mini(p.Periode, i - descente);
            }
            descente = i;
        } else if (sdaBouge && !scl) {
            donnee = i;
        } else if (sdaBouge && sdaTiree) {
            mini(p.PreparationStart, i - montee);
            mini(p.BusLibre, i - stop);
            start = i;
        } else if (sdaBouge) {
            mini(p.PreparationStop, i - montee);
            stop = i;
        }
    }
    return p;
}

// Every phase at least as long as asked.
inline bool AuMoins(const PhasesBus& mesure, const PhasesBus& demande) {
    return mesure.Bas >= demande.Bas && mesure.Haut >= demande.Haut &&
           mesure.PreparationStart >= demande.PreparationStart &&
           mesure.MaintienStart >= demande.MaintienStart &&
           mesure.PreparationStop >= demande.PreparationStop &&
           mesure.BusLibre >= demande.BusLibre &&
           mesure.PreparationDonnee >= demande.PreparationDonnee &&
           mesure.Periode >= demande.Periode;
}

}  // namespace valdorne::test
