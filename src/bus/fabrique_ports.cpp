// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/fabrique_ports.h"

#include "bus/ports_directs.h"
#include "bus/ports_ppdev.h"

namespace valdorne {

std::unique_ptr<InterfacePort> CreerPorts(const ChoixPorts& choix) {
    if (choix.Acces == AccesPorts::Direct) {
        return std::make_unique<PortsDirects>(InstructionsReelles());
    }
    OptionsPpdev options;
    options.RacineProc = choix.RacineProc;
    options.RacineDev = choix.RacineDev;
    options.Peripheriques = choix.Peripheriques;
    return std::make_unique<PortsPpdev>(std::move(options));
}

}  // namespace valdorne
