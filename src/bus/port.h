// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The only door to the hardware: byte reads and writes of I/O addresses.
// Backends: the simulated ports (tests, demo), Linux ppdev, raw x86 port I/O.

#include <cstdint>

#include "bus/horloge_hote.h"
#include "bus/panne_acces.h"
#include "commun/ports_paralleles.h"

namespace valdorne {

class InterfacePort {
  public:
    virtual ~InterfacePort() = default;

    virtual std::uint8_t LirePort(std::uint16_t port) = 0;
    virtual void EcrirePort(std::uint16_t port, std::uint8_t valeur) = 0;

    // Takes the port at this base address for a command or a probe, and says
    // why it cannot be used; no cause when it can. Asking again retries a
    // port that could not be opened or that failed.
    virtual ProblemePort ProblemeAcces(std::uint16_t /*adresseBase*/) { return {}; }

    // Gives the port back once the command or the probe is over, so that a
    // printer on it is not kept waiting until the program ends: one call for
    // each ProblemeAcces (takings may nest). Its failure, if any, stays known
    // until it is taken again.
    virtual void Liberer(std::uint16_t /*adresseBase*/) {}

    // The first access to this port that failed since it was opened. A failed
    // read gives 0xFF, and once one has failed the port is left alone (reads
    // 0xFF, writes ignored) until ProblemeAcces opens it afresh.
    virtual PanneAcces Panne(std::uint16_t /*adresseBase*/) { return {}; }

    // The one attempt made after such a failure to leave the adapter
    // unpowered: the data register written whatever the failure, which stays
    // the one known. A port that does not fail needs nothing more.
    virtual void EcrireMalgrePanne(std::uint16_t port, std::uint8_t valeur) {
        EcrirePort(port, valeur);
    }

    // False when the machine has no port at all behind this base address: there
    // is nothing to fix there, unlike a port that exists but cannot be opened.
    virtual bool PortPresent(std::uint16_t /*adresseBase*/) { return true; }

    // A monotonic clock in nanoseconds, read around a run of accesses to learn
    // how long one takes. Real ports read the host's clock; a simulated port
    // answers its own time, so that a run does not depend on the host's speed.
    virtual std::int64_t HorlogeNs() { return HorlogeHoteNs(); }
};

}  // namespace valdorne
