#pragma once
// The only door to the hardware: byte reads and writes of I/O addresses.
// Backends: the simulated ports (tests, demo), Linux ppdev, raw x86 port I/O.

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

    // Lets go of the port at this base address, for other programs; the next
    // access takes it again.
    virtual void Liberer(std::uint16_t /*adresseBase*/) {}
};

}  // namespace valdorne
