// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a port or a bus cannot be used, refuses a command or failed, in the
// window's French (several lines, a box's text) and in the command line's
// English (one line in lower case, to follow "cannot use the port: "). Each
// side's advice names its own means: a menu in the window, an option or a
// command on the command line. Empty when there is no problem.

#include <string>

#include "bus/panne_acces.h"
#include "bus/problemes_bus.h"

namespace valdorne::textes::fenetre {

std::string Expliquer(const ProblemePort& probleme);
std::string Expliquer(const ProblemeNoyau& probleme);
std::string Expliquer(const ProblemeBus& probleme);
std::string Expliquer(const PanneAcces& panne);

}  // namespace valdorne::textes::fenetre

namespace valdorne::textes::cli {

std::string Expliquer(const ProblemePort& probleme);
std::string Expliquer(const ProblemeNoyau& probleme);
std::string Expliquer(const ProblemeBus& probleme);
std::string Expliquer(const PanneAcces& panne);

// The whole line when a port or a bus cannot be taken: "cannot use the port: "
// and the explanation, or, on a machine without any parallel port, the ways on
// (the simulator, a kernel I2C bus, the USB programmer) in one sentence.
std::string RefusPort(const ProblemeBus& probleme, bool busNoyau);

}  // namespace valdorne::textes::cli
