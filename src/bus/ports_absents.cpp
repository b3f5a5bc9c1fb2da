#include "bus/ports_absents.h"

namespace valdorne {

std::uint8_t PortsAbsents::LirePort(std::uint16_t /*port*/) {
    return 0xFF;
}

void PortsAbsents::EcrirePort(std::uint16_t /*port*/, std::uint8_t /*valeur*/) {}

}  // namespace valdorne
