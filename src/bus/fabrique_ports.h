#pragma once
// Builds the port backend the program's options ask for. The window parses its
// own command line and fills ChoixPorts; nothing here reads options itself.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "bus/port.h"

namespace valdorne {

enum class AccesPorts {
    Simulation,  // simulated ports, the adapter and a chip on one of them
    Ppdev,       // /dev/parportN (the default on real hardware)
    Direct,      // ioperm + in/out instructions: root or CAP_SYS_RAWIO
};

struct ChoixPorts {
    AccesPorts Acces = AccesPorts::Ppdev;

    // Ppdev: device of LPT1..LPT3 ("/dev/parport1" or "parport1"); empty
    // entries follow what the kernel reports.
    std::array<std::string, 3> Peripheriques;
    std::string RacineProc = "/proc/sys/dev/parport";
    std::string RacineDev = "/dev";

    // Simulation: where the adapter sits and the chip in its socket ("" = empty).
    std::uint16_t AdresseSimulee = AdresseLPT1;
    std::string TypeSimule = "24C16";
};

// Never fails and opens nothing: real ports are opened at their first use.
std::unique_ptr<InterfacePort> CreerPorts(const ChoixPorts& choix);

}  // namespace valdorne
