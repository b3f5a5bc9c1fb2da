// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device commands of the main window: read, program, compare, and the
// write-mode choice. Each runs to its end on the caller's thread, on the bus it
// is given, and reports through the screen. Given a port instead, they drive
// the adapter on etat.AdressePort.

#include <cstdint>
#include <span>

#include "bus/bus_i2c.h"
#include "bus/port.h"
#include "commun/ecran.h"
#include "commun/etat_programme.h"
#include "eeprom/plages.h"

namespace valdorne {

// Whole memory into Buffer, published (one step to undo) once the adapter is
// off; true says it was a good read, after which the buffer is what the chip
// holds (not modified).
bool LectureMemoire(EtatProgramme& etat, BusI2c& bus, Ecran& ecran);
bool LectureMemoire(EtatProgramme& etat, InterfacePort& port, Ecran& ecran);

// Only the bytes of plage (inside the memory) into the same places of Buffer,
// in one sequential read from its first address, with the read's frame and
// box; the bar counts the range's bytes. Published as the whole read is; the
// buffer's unsaved state is left to the caller.
bool LecturePlage(EtatProgramme& etat, BusI2c& bus, Ecran& ecran, Plage plage);
bool LecturePlage(EtatProgramme& etat, InterfacePort& port, Ecran& ecran, Plage plage);

// Which control raised the programming command.
enum class CibleProgrammation {
    OctetSelectionne,  // BoutonProgOctet, OptionProgramOctet
    Memoire,           // BoutonProgMem, OptionProgramMem
};
void ProgrammerMemoire(const EtatProgramme& etat, BusI2c& bus, Ecran& ecran,
                       CibleProgrammation cible);
void ProgrammerMemoire(const EtatProgramme& etat, InterfacePort& port, Ecran& ecran,
                       CibleProgrammation cible);

// The ranges of the Buffer into the memory (eeprom/plages.h), in the frame and
// with the box of the whole-memory programming; the bar counts the bytes to
// program. The whole memory as one range is "Programmer la Mémoire".
BilanPlages ProgrammerPlagesMemoire(const EtatProgramme& etat, BusI2c& bus, Ecran& ecran,
                                    std::span<const Plage> plages);
BilanPlages ProgrammerPlagesMemoire(const EtatProgramme& etat, InterfacePort& port, Ecran& ecran,
                                    std::span<const Plage> plages);

// Which write-mode item was clicked. Returns the new ModePage: the window
// checks OptionModePageOui when it is true, OptionModePageNon otherwise.
enum class ChoixModeEcriture {
    OctetParOctet,  // OptionModePageNon
    Page,           // OptionModePageOui
};
bool OptionModePageClick(EtatProgramme& etat, ChoixModeEcriture choix);

// Counts the bytes of the memory that differ from the Buffer; changes nothing.
void Comparer(const EtatProgramme& etat, BusI2c& bus, Ecran& ecran);
void Comparer(const EtatProgramme& etat, InterfacePort& port, Ecran& ecran);

}  // namespace valdorne
