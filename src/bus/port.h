#pragma once
// The only door to the hardware: byte reads and writes of I/O addresses.
// Backends: the simulated ports (tests, demo), Linux ppdev, raw x86 port I/O.

#include <chrono>
#include <cstdint>
#include <string>

#include "commun/ports_paralleles.h"

namespace valdorne {

class InterfacePort {
  public:
    virtual ~InterfacePort() = default;

    virtual std::uint8_t LirePort(std::uint16_t port) = 0;
    virtual void EcrirePort(std::uint16_t port, std::uint8_t valeur) = 0;

    // Why the port at this base address cannot be used, in words a user can act
    // on; empty when it can. Port accesses themselves never fail.
    virtual std::string ProblemeAcces(std::uint16_t /*adresseBase*/) { return {}; }

    // False when the machine has no port at all behind this base address: there
    // is nothing to fix there, unlike a port that exists but cannot be opened.
    virtual bool PortPresent(std::uint16_t /*adresseBase*/) { return true; }

    // A monotonic clock in nanoseconds, read around a run of accesses to learn
    // how long one takes. Real ports read the host's clock; a simulated port
    // answers its own time, so that a run does not depend on the host's speed.
    virtual std::int64_t HorlogeNs() {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

}  // namespace valdorne
