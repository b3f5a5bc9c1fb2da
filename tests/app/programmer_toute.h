// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole-memory programming as its writes go, from the power-up: the
// window's command (conduite::ProgrammerMemoire) reads the chip before them,
// to refuse one smaller than the type.

#include "app/conduite_peripherique.h"
#include "eeprom/commandes.h"

namespace valdorne::test {

template <class Bus>
ResultatProgrammation ProgrammerToute(const EtatProgramme& etat, Bus& bus, Ecran& ecran) {
    const Plage tout{0, etat.TailleMemoire()};
    return conduite::ProgrammerPlagesMemoire(etat, bus, ecran, {&tout, 1});
}

}  // namespace valdorne::test
