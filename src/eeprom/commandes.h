// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device commands: read, program, compare, and the write-mode choice.
// Each runs to its end on the caller's thread, on the bus it is given, in the
// frame of eeprom/commande_peripherique.h, shows only its progress, and returns
// what it did; the front ends put words on it. Given a port instead, they drive
// the adapter on etat.AdressePort.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "bus/bus_i2c.h"
#include "bus/port.h"
#include "commun/etat_programme.h"
#include "commun/progression.h"
#include "eeprom/commande_peripherique.h"
#include "eeprom/identification.h"
#include "eeprom/plages.h"

namespace valdorne {

struct ResultatLecture : IssuePeripherique {
    Plage Zone{};      // what was asked
    bool Lue = false;  // its bytes came into the Buffer (even those before a Panne)
};

// The bytes of plage (inside the memory; the whole memory by default) into the
// same places of Buffer, in one sequential read from its first address; the
// progress counts the range's bytes. The bytes that came in are published (one
// step to undo) once the adapter is off; after the whole memory, the buffer is
// what the chip holds (not modified). Interrompue: those read before the stop
// are in the Buffer, unpublished, since the program may be going; a front end
// that stays publishes them. PuceMuette: the Buffer is untouched.
ResultatLecture LireMemoire(EtatProgramme& etat, BusI2c& bus, Progression& progression);
ResultatLecture LireMemoire(EtatProgramme& etat, BusI2c& bus, Progression& progression,
                            Plage plage);
ResultatLecture LireMemoire(EtatProgramme& etat, InterfacePort& port, Progression& progression);
ResultatLecture LireMemoire(EtatProgramme& etat, InterfacePort& port, Progression& progression,
                            Plage plage);

// Which control raised the programming command.
enum class CibleProgrammation {
    OctetSelectionne,  // BoutonProgOctet, OptionProgramOctet
    Memoire,           // BoutonProgMem, OptionProgramMem
};

struct ResultatProgrammation : IssuePeripherique {
    // What was written, the write that failed or was cut short, and how
    // (eeprom/plages.h). Bilan.Resultat is ControleRefuse when the frame
    // stopped before any write.
    BilanPlages Bilan{};
    // PuceTropPetite: what the read before the writes saw.
    RepetitionLecture Vue{};
};

// The selected byte (one byte write whatever the mode and the type; a
// selection outside the memory is HorsMemoire, with no port access), or the
// whole memory as one range.
ResultatProgrammation ProgrammerMemoire(const EtatProgramme& etat, BusI2c& bus,
                                        Progression& progression, CibleProgrammation cible);
ResultatProgrammation ProgrammerMemoire(const EtatProgramme& etat, InterfacePort& port,
                                        Progression& progression, CibleProgrammation cible);

// The whole memory, after reading it whole in the same power-up (each part
// begins with progression.Phase, and counts from 0 to TailleMemoire): a chip whose content repeats
// below the type's size, where the Buffer does not, is smaller than the type, and writing would
// wrap round onto its start (EcritureQuiBoucle): nothing is written (PuceTropPetite). A chip that
// does not answer the read is ControleRefuse, as the first write's.
// `garder`, when given, receives the chip's whole content once read and
// checked, before the first write: the caller keeps it where it will (a
// backup). It returns false when it could not: nothing is written
// (CopieNonGardee).
using GardeLecture = std::function<bool(std::span<const std::uint8_t>)>;
ResultatProgrammation ProgrammerMemoireVerifiee(const EtatProgramme& etat, BusI2c& bus,
                                                Progression& progression,
                                                const GardeLecture& garder = {});
ResultatProgrammation ProgrammerMemoireVerifiee(const EtatProgramme& etat, InterfacePort& port,
                                                Progression& progression,
                                                const GardeLecture& garder = {});

// The ranges of the Buffer into the memory (eeprom/plages.h), in the frame of
// the whole-memory programming; the progress counts the bytes to program.
ResultatProgrammation ProgrammerPlagesMemoire(const EtatProgramme& etat, BusI2c& bus,
                                              Progression& progression,
                                              std::span<const Plage> plages);
ResultatProgrammation ProgrammerPlagesMemoire(const EtatProgramme& etat, InterfacePort& port,
                                              Progression& progression,
                                              std::span<const Plage> plages);

// Which write-mode item was clicked. Returns the new ModePage: the window
// checks OptionModePageOui when it is true, OptionModePageNon otherwise.
enum class ChoixModeEcriture {
    OctetParOctet,  // OptionModePageNon
    Page,           // OptionModePageOui
};
bool OptionModePageClick(EtatProgramme& etat, ChoixModeEcriture choix);

// One byte of the memory that is not the Buffer's.
struct Difference {
    int Adresse = 0;
    std::uint8_t Attendu = 0;  // the Buffer's
    std::uint8_t Lu = 0;       // the memory's
    friend bool operator==(const Difference&, const Difference&) = default;
};

struct ResultatComparaison : IssuePeripherique {
    Plage Zone{};
    std::vector<Difference> Differences{};  // every one, by address
    std::vector<std::uint8_t> Lus{};        // the memory's bytes over Zone, once read

    bool Identiques() const { return Reussie() && Differences.empty(); }
};

// The memory's bytes over plage (the whole memory by default) against the
// Buffer's; changes nothing. PuceMuette: an addressing byte was refused, so
// nothing came back but the released line, and nothing is compared.
ResultatComparaison ComparerMemoire(const EtatProgramme& etat, BusI2c& bus,
                                    Progression& progression);
ResultatComparaison ComparerMemoire(const EtatProgramme& etat, BusI2c& bus,
                                    Progression& progression, Plage plage);
ResultatComparaison ComparerMemoire(const EtatProgramme& etat, InterfacePort& port,
                                    Progression& progression);

}  // namespace valdorne
