// SPDX-License-Identifier: GPL-3.0-or-later
// The real ports. Kept alone in its file: the tests' build of the program
// links its own kernel in place of this one.

#include "app/cli/peripherique.h"

namespace valdorne::cli {

std::unique_ptr<InterfacePort> PortsDeLaMachine(const ChoixPorts& choix) {
    return CreerPorts(choix);
}

std::string RacineSysMachine() {
    return "/sys";
}

}  // namespace valdorne::cli
