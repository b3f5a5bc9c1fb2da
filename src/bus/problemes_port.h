// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a parallel port cannot be used: the backends find the cause and the
// facts it names; the front ends word it (textes/ports.h).

#include <cstdint>
#include <string>

namespace valdorne {

enum class CauseProbleme {
    Aucune,
    AdresseNonPrevue,       // no LPT has that base address
    AucunPortMachine,       // ppdev: the kernel lists no parallel port at all
    PortInexistant,         // ppdev: the machine has ports, but not this LPT
    AccesRefuse,            // ppdev: the device may not be opened (group lp)
    PeripheriqueInconnu,    // a device named by the user that the kernel does not list
    PpdevAbsent,            // the device file is missing: ppdev not loaded
    PortOccupe,             // the device is busy
    PortOccupePar,          // the kernel names who holds the port
    PortTenuParPilote,      // another driver holds the port for itself
    AucunPortDerriere,      // a device file with no port behind it
    PasUnPort,              // a device file that is not a ppdev device
    OuvertureImpossible,    // any other error of open()
    ReclamationImpossible,  // any other error of the claim
    PortEnPanne,            // an access failed during a command (bus/panne_acces.h)
    DirectRefuse,           // raw I/O: neither root nor CAP_SYS_RAWIO
    DirectSansCapacite,     // raw I/O: root, but without CAP_SYS_RAWIO (a container)
    DirectVerrouille,       // raw I/O: the kernel is locked down, root or not
    DirectRefuseNoyau,      // raw I/O: refused although CAP_SYS_RAWIO is there
    DirectSansNoyau,        // raw I/O: an x86 kernel built without ioperm
    DirectSansProcesseur,   // raw I/O: not an x86 processor, no I/O ports at all
    DirectImpossible,       // raw I/O: any other error
    PortInutilise,          // the program works on an I2C bus: no parallel port is used
};

// One problem and the facts its wording names; only those of its cause are set.
struct ProblemePort {
    CauseProbleme Cause = CauseProbleme::Aucune;
    int Lpt = 0;                 // 1 to 3
    std::uint16_t Base = 0;      // the port's base address
    std::string Peripherique{};  // the device file, "/dev/parport0"; PortEnPanne: the
                                 // port as PanneAcces names it, "LPT1 (/dev/parport0)"
    std::string Ports{};         // the machine's ports, "/dev/parport0, /dev/parport2"
                                 // (one name alone is worded as one port)
    std::string Occupant{};      // who holds the port, as the kernel names it
    std::string Verrouillage{};  // the kernel's lockdown mode, "integrity"
    int Erreur = 0;              // errno of the Impossible causes

    bool Existe() const { return Cause != CauseProbleme::Aucune; }
};

// Every cause, for the tables that word them and the tests that read them.
inline constexpr int NombreCausesProbleme = static_cast<int>(CauseProbleme::PortInutilise) + 1;

}  // namespace valdorne
