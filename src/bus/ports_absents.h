#pragma once
// Ports where nothing answers: every register reads 0xFF (a floating ISA bus)
// and writes go nowhere, so every device command finds no chip.

#include "bus/port.h"

namespace valdorne {

class PortsAbsents : public InterfacePort {
  public:
    std::uint8_t LirePort(std::uint16_t port) override;
    void EcrirePort(std::uint16_t port, std::uint8_t valeur) override;
};

}  // namespace valdorne
