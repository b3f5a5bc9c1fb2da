// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three legacy ports through the processor's own in/out instructions, as
// the adapter was first driven. Needs root or CAP_SYS_RAWIO, so it is used only
// when asked for; ppdev is the everyday way.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "bus/port.h"
#include "bus/problemes_port.h"

namespace valdorne {

// What the machine says about raw port I/O, so that a refusal is explained in
// words true of it.
struct EtatAccesDirect {
    bool Root = false;           // the effective user is root
    bool CapaciteRawio = false;  // CAP_SYS_RAWIO is in the effective set
    std::string Verrouillage;    // the kernel's lockdown mode; empty: none
};

// The three machine operations, replaceable so that tests never touch a port,
// and what the machine is.
struct InstructionsPorts {
    // Grants access to `nombre` addresses from `debut`: 0, or the errno.
    std::function<int(std::uint16_t debut, int nombre)> Autoriser;
    std::function<std::uint8_t(std::uint16_t)> Entree;
    std::function<void(std::uint16_t, std::uint8_t)> Sortie;
    bool ProcesseurX86 = false;             // a processor with I/O ports
    std::function<EtatAccesDirect()> Etat;  // asked after a refusal; empty: nothing known
};
// ioperm, inb, outb (x86 only); the state from /proc/self/status and
// /sys/kernel/security/lockdown.
InstructionsPorts InstructionsReelles();

class PortsDirects : public InterfacePort {
  public:
    explicit PortsDirects(InstructionsPorts instructions = InstructionsReelles());

    // Only the three ports' registers are reached; every other address, and
    // every port the system refused, reads 0xFF and ignores writes.
    std::uint8_t LirePort(std::uint16_t port) override;
    void EcrirePort(std::uint16_t port, std::uint8_t valeur) override;

    ProblemePort ProblemeAcces(std::uint16_t adresseBase) override;

  private:
    bool Autorise(std::size_t indice);

    InstructionsPorts instructions_;
    struct Etat {
        bool essaye = false;
        int erreur = 0;
    };
    std::array<Etat, 3> etats_;
};

}  // namespace valdorne
