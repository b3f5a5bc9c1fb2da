#pragma once
// The only door to the hardware: byte reads and writes of I/O addresses.
// Backends: the simulated ports (tests, demo), Linux ppdev, raw x86 port I/O.

#include <cstdint>
#include <string>

#include "commun/ports_paralleles.h"

namespace valdorne {

// An access that the system refused on a port that was working: the device
// went away, the driver gave up. Device commands stop when one is set.
struct PanneAcces {
    std::string Peripherique;  // what was being accessed ("/dev/parport0")
    int Erreur = 0;            // the errno; 0: no failure

    explicit operator bool() const { return Erreur != 0; }
};

class InterfacePort {
  public:
    virtual ~InterfacePort() = default;

    virtual std::uint8_t LirePort(std::uint16_t port) = 0;
    virtual void EcrirePort(std::uint16_t port, std::uint8_t valeur) = 0;

    // Why the port at this base address cannot be used, in words a user can act
    // on; empty when it can. Asking again retries a port that failed.
    virtual std::string ProblemeAcces(std::uint16_t /*adresseBase*/) { return {}; }

    // The first access to this port that failed since it was opened. A failed
    // read gives 0xFF, and once one has failed the port is left alone (reads
    // 0xFF, writes ignored) until ProblemeAcces opens it afresh.
    virtual PanneAcces Panne(std::uint16_t /*adresseBase*/) { return {}; }

    // False when the machine has no port at all behind this base address: there
    // is nothing to fix there, unlike a port that exists but cannot be opened.
    virtual bool PortPresent(std::uint16_t /*adresseBase*/) { return true; }
};

}  // namespace valdorne
