// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The adapter on a parallel port as an I2C bus: every transaction clocked bit
// by bit with the primitives of PilotageAdaptateur, so its traffic is theirs, port
// access for port access, timed for the chip's class (bus/pilotage_adaptateur.h).

#include <cstdint>

#include "bus/bus_i2c.h"
#include "bus/pilotage_adaptateur.h"
#include "bus/port.h"

namespace valdorne {

class LienParallele : public BusI2c {
  public:
    LienParallele(InterfacePort& port, std::uint16_t adressePort,
                  ClasseTemps classe = ClasseTemps::Rapide, ReglageBus reglage = {})
        : lien_(port, adressePort, classe, reglage) {}

    PilotageAdaptateur& Lien() { return lien_; }
    const PilotageAdaptateur& Lien() const { return lien_; }
    // The timing of the commands that follow (bus/pilotage_adaptateur.h).
    void Regler(ClasseTemps classe, ReglageBus reglage) { lien_.Regler(classe, reglage); }

    ProblemeBus ProblemeAcces() override;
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
    std::int64_t HorlogeNs() override { return lien_.Port().HorlogeNs(); }

  private:
    // START, the control byte and the address bytes; the first refusal, if any.
    ResultatTransaction Adresser(std::uint8_t controle, std::span<const std::uint8_t> adresse);

    PilotageAdaptateur lien_;
};

}  // namespace valdorne
