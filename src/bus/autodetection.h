// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Choosing the port the adapter sits on: by hand from the three menu items, or
// by probing each port for the adapter's answer on pin 10.

#include <cstdint>

#include "bus/panne_acces.h"
#include "bus/port.h"
#include "bus/problemes_port.h"
#include "bus/temps_bus.h"
#include "commun/etat_programme.h"
#include "commun/ports_paralleles.h"

namespace valdorne {

// A menu item chosen (numero 1..3): AdressePort follows it. No port is
// touched. The window marks the item itself and gives the grid the focus.
void LPTactif(int numero, EtatProgramme& etat);

// SDA read back with SDA released (haut) and pulled low (bas).
struct ResultatSonde {
    int haut = 0;
    int bas = 0;
    bool Repond() const { return haut == 1 && bas == 0; }
};

// One probe: powers the adapter on `adresse`, reads pin 10 with the transistor
// off then on, powers it down. Leaves AdressePort at `adresse`. Its START and
// STOP keep to the timing of `classe`.
ResultatSonde SondePresence(InterfacePort& port, EtatProgramme& etat, std::uint16_t adresse,
                            ClasseTemps classe = ClasseTemps::Rapide);

// What the probes of LPT1 to LPT3 found: each port that can be taken is
// probed, taken for its probe only; the last one answering wins (Trouve, 1 to
// 3). When none answers (0), Probleme says why the first port that exists
// could not be used, or LPT1 when none exists; no cause when each could be.
// AdressePort is left as it was.
struct Autodetection {
    int Trouve = 0;
    ProblemePort Probleme;
    // When none answers: the first port that failed during its probe (it was
    // taken, then stopped answering), which tells more than Probleme.
    PanneAcces Panne;
};
// The probes keep to the timing of `classe`, that of the chip the user selected.
Autodetection DetecterProgrammateur(InterfacePort& port, EtatProgramme& etat,
                                    ClasseTemps classe = ClasseTemps::Rapide);

}  // namespace valdorne
