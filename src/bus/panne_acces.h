// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An access that the system refused on a port or a bus that was working: the
// device went away, the driver gave up. A device command stops on it.

#include <string>

#include "bus/problemes_bus.h"

namespace valdorne {

struct PanneAcces {
    std::string Peripherique;  // what was being accessed, as the user knows it:
                               // "LPT1 (/dev/parport0)"
    int Erreur = 0;            // the errno; 0 (and no Noyau): no failure
    // A kernel bus's own account of it; none: the plain port failure.
    ProblemeNoyau Noyau;
    // A CH341A programmer's own account of it.
    EchecCh341a Usb{};

    explicit operator bool() const {
        return Erreur != 0 || Noyau.Existe() || static_cast<bool>(Usb);
    }
};

}  // namespace valdorne
