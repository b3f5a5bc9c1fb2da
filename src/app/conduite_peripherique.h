// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's device commands as its user sees them, on its screen
// interface (Qt-free): the engine's command runs with the window's progress
// (the bar, and the status line on black naming the operation), then its
// result is put in the window's words (textes/peripherique.h, textes/ports.h)
// and shown:
// the full bar, the closing status, one box (the adapter is
// already off and the bus given back), the bar back to 0, the status line
// cleared, the focus to the grid. A bus refused is said in a box with the
// command's caption; no room for the scratch area is a beep; a stop asked
// shows nothing more. The window's handlers call these and nothing else.

#include "bus/autodetection.h"
#include "bus/bus_i2c.h"
#include "bus/port.h"
#include "bus/temps_bus.h"
#include "commun/ecran.h"
#include "commun/etat_programme.h"
#include "eeprom/commandes.h"

namespace valdorne::conduite {

// The whole memory into the Buffer; the grid follows the buffer's change.
ResultatLecture LectureMemoire(EtatProgramme& etat, BusI2c& bus, Ecran& ecran);
ResultatLecture LectureMemoire(EtatProgramme& etat, InterfacePort& port, Ecran& ecran);

// The whole memory reads the chip first: the bar counts the read, under
// "Lecture avant écriture...", then from 0 again the writes, under
// "Programmation en cours". What the read found is kept as a backup
// (files/sauvegardes.h, the command line's folder and limit) before the
// first write; when it cannot be, nothing is written and a box says why. A
// stop's or a failure's box ends with the backup's path.
ResultatProgrammation ProgrammerMemoire(const EtatProgramme& etat, BusI2c& bus, Ecran& ecran,
                                        CibleProgrammation cible);
ResultatProgrammation ProgrammerMemoire(const EtatProgramme& etat, InterfacePort& port,
                                        Ecran& ecran, CibleProgrammation cible);

// The ranges of the Buffer, in the frame and with the box of the whole-memory
// programming, which is one range.
// The whole-memory programming (CibleProgrammation::Memoire) reads the chip
// first; these do not.
ResultatProgrammation ProgrammerPlagesMemoire(const EtatProgramme& etat, InterfacePort& port,
                                              Ecran& ecran, std::span<const Plage> plages);
ResultatProgrammation ProgrammerPlagesMemoire(const EtatProgramme& etat, BusI2c& bus, Ecran& ecran,
                                              std::span<const Plage> plages);

ResultatComparaison Comparer(const EtatProgramme& etat, BusI2c& bus, Ecran& ecran);
ResultatComparaison Comparer(const EtatProgramme& etat, InterfacePort& port, Ecran& ecran);

// Probes the three ports (bus/autodetection.h), shows the result box, then
// gives the grid the focus. Returns the number of the port found (1..3), which
// AdressePort now names and whose menu item the window marks now that the box
// is closed, or 0: nothing found, AdressePort and the menu stay as they were.
int AutodetectionClick(InterfacePort& port, EtatProgramme& etat, Ecran& ecran,
                       ClasseTemps classe = ClasseTemps::Rapide);

}  // namespace valdorne::conduite
