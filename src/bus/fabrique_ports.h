// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds the real port backend the program's options ask for. The window parses
// its own command line and fills ChoixPorts; nothing here reads options itself.
// The simulated set-up has its own builder (simulation/simulation.h).

#include <array>
#include <memory>
#include <string>

#include "bus/port.h"

namespace valdorne {

enum class AccesPorts {
    Ppdev,   // /dev/parportN (the default)
    Direct,  // ioperm + in/out instructions: root or CAP_SYS_RAWIO
};

struct ChoixPorts {
    AccesPorts Acces = AccesPorts::Ppdev;

    // Ppdev: device of LPT1..LPT3 ("/dev/parport1" or "parport1"); empty
    // entries follow what the kernel reports.
    std::array<std::string, 3> Peripheriques;
    std::string RacineProc = "/proc/sys/dev/parport";
    std::string RacineDev = "/dev";
};

// Never fails and opens nothing: real ports are opened at their first use.
std::unique_ptr<InterfacePort> CreerPorts(const ChoixPorts& choix);

}  // namespace valdorne
