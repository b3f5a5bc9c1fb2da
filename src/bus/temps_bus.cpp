// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/temps_bus.h"

#include <algorithm>

namespace valdorne {

namespace {

// marge x t in whole accesses, rounded up; at least one.
int Acces(long long tNs, long long tempsAccesNs, int lenteur, long long margePourCent = 125) {
    const long long t = std::max<long long>(tempsAccesNs, 1);
    const long long n = std::max<long long>((margePourCent * tNs + 100 * t - 1) / (100 * t), 1);
    return static_cast<int>(std::min<long long>(n * lenteur, 1 << 24));
}

}  // namespace

PhasesBus PhasesNecessaires(const MinimumsBus& c, long long tempsAccesNs, int lenteur) {
    lenteur = std::max(lenteur, 1);
    // SCL low also carries the chip's bit: out after tAA, settled tSU:DAT
    // before SCL rises again.
    const long long bas = std::max(c.Bas, c.SortieValide + c.PreparationDonnee);
    return {Acces(bas, tempsAccesNs, lenteur), Acces(c.Haut, tempsAccesNs, lenteur),
            Acces(c.PreparationStart, tempsAccesNs, lenteur),
            Acces(c.MaintienStart, tempsAccesNs, lenteur),
            Acces(c.PreparationStop, tempsAccesNs, lenteur),
            Acces(c.BusLibre, tempsAccesNs, lenteur),
            Acces(c.PreparationDonnee, tempsAccesNs, lenteur),
            // The clock's maximum frequency is a rating, not a phase: held as
            // it is, around phases that have their margin already.
            Acces(c.Periode, tempsAccesNs, lenteur, 100)};
}

long long Limite(const MinimumsBus& c, ExigenceTemps e) {
    switch (e) {
        case ExigenceTemps::Bas:
            return c.Bas;
        case ExigenceTemps::Haut:
            return c.Haut;
        case ExigenceTemps::PreparationStart:
            return c.PreparationStart;
        case ExigenceTemps::MaintienStart:
            return c.MaintienStart;
        case ExigenceTemps::PreparationStop:
            return c.PreparationStop;
        case ExigenceTemps::BusLibre:
            return c.BusLibre;
        case ExigenceTemps::PreparationDonnee:
            return c.PreparationDonnee;
        case ExigenceTemps::SortieValide:
            return c.SortieValide;
        case ExigenceTemps::Periode:
            return c.Periode;
    }
    return 0;
}

bool DemandeEtirement(const PhasesBus& p) {
    const PhasesBus& d = PhasesDesPrimitives;
    return p.Bas > d.Bas || p.Haut > d.Haut || p.PreparationStart > d.PreparationStart ||
           p.MaintienStart > d.MaintienStart || p.PreparationStop > d.PreparationStop ||
           p.BusLibre > d.BusLibre || p.PreparationDonnee > d.PreparationDonnee ||
           p.Periode > d.Periode;
}

}  // namespace valdorne
