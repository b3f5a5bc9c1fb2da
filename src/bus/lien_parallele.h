#pragma once
// The adapter on a parallel port as an I2C bus: every transaction clocked bit
// by bit with the primitives of Programmateur, so its traffic is theirs, port
// access for port access.

#include <cstdint>

#include "bus/bus_i2c.h"
#include "bus/port.h"
#include "bus/programmateur.h"

namespace valdorne {

class LienParallele : public BusI2c {
  public:
    LienParallele(InterfacePort& port, std::uint16_t adressePort) : lien_(port, adressePort) {}

    Programmateur& Lien() { return lien_; }

    std::string ProblemeAcces() override;
    void Liberer() override;
    PanneAcces Panne() override;
    void Alimenter() override;
    void Couper() override;
    void NiveauBroche7(bool haute) override;
    ResultatTransaction Ecrire(std::uint8_t controle, std::span<const std::uint8_t> adresse,
                               std::span<const std::uint8_t> donnees) override;
    ResultatTransaction LireSequentiel(std::uint8_t controle, std::span<const std::uint8_t> adresse,
                                       std::span<std::uint8_t> destination,
                                       const SuiviLecture& suivi) override;
    bool Sonder(std::uint8_t controle) override;

  private:
    // START, the control byte and the address bytes; the first refusal, if any.
    ResultatTransaction Adresser(std::uint8_t controle, std::span<const std::uint8_t> adresse);

    Programmateur lien_;
};

}  // namespace valdorne
