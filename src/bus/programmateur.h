#pragma once
// The adapter as the program drives it: supply, single-bit line operations and
// the I2C primitives built on them. Every line change reads the data latch and
// writes it back, so the bus timing is a fixed count of port accesses; nothing
// here sleeps.

#include <cstdint>

#include "bus/port.h"

namespace valdorne {

// Built for one command on the port address it is given (the program's own
// copy is EtatProgramme::AdressePort), and dropped with the command.
class Programmateur {
  public:
    Programmateur(InterfacePort& port, std::uint16_t adressePort)
        : port_(port), adressePort_(adressePort) {}

    std::uint16_t AdressePort() const { return adressePort_; }
    InterfacePort& Port() { return port_; }

    // True when the command must stop now: the link cannot go on (an access
    // to the port failed). Transactions look at it between bytes, never in
    // the middle of one, and the command's frame then says why.
    bool Arrete() { return static_cast<bool>(port_.Panne(adressePort_)); }

    // Supply.
    void AlimenterProgrammateur();
    void CouperProgrammateur();

    // Single-bit operations: one read and one write of the data register.
    void SclHaut();
    void SclBas();
    void SdaTirerBas();
    void SdaLiberer();
    void Broche7Haute();
    void Broche7Masse();

    int LireSda();  // 1 = SDA high

    // I2C primitives. All but I2cStop leave SCL low and SDA released;
    // I2cStop leaves the bus idle.
    void I2cStart();
    void I2cStop();
    void I2cImpulsionHorloge();
    bool I2cLireAcquittement();
    bool I2cEnvoyerOctet(std::uint8_t octet);  // true when acknowledged
    std::uint8_t I2cLireOctet(int acquitter);  // acknowledges when acquitter == 1

  private:
    void PositionnerBit(std::uint8_t masque);
    void EffacerBit(std::uint8_t masque);

    InterfacePort& port_;
    const std::uint16_t adressePort_;
};

// Powers the adapter down on a port taken for that alone (at start-up and at
// exit); nothing when the port cannot be taken.
void CouperSurPortPris(InterfacePort& port, std::uint16_t adresse);

}  // namespace valdorne
