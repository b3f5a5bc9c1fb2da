// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bus whose controller runs the I2C itself, the kernel's adapter or a USB
// programmer: the program hands it whole transactions. The controller's board
// powers the chip and its wiring sets pin 7; a probe is a round trip through
// the controller, so a write cycle is given its time on the bus's clock
// rather than a number of probes. The device is opened by a command's first
// taking (afresh after a failure: it may be back) and closed at the last
// giving back. The parallel adapter, which the program clocks bit by bit, is
// none of this (bus/lien_parallele.h).

#include <cstdint>

#include "bus/bus_i2c.h"

namespace valdorne {

inline constexpr int AdressePuceParDefaut = 0x50;  // A2 = A1 = A0 = 0

// False when a chip with these block bits (the control byte's bits that carry
// address bits) cannot sit at adressePuce: its blocks need the address pins
// that adressePuce wires high.
bool AdressePuceCompatible(int adressePuce, std::uint8_t bitsBloc);
// The chip select pins (bit 0 = A0) the blocks of a chip with these block
// bits need: the addresses wiring any of them high cannot hold it.
int BrochesDesBlocs(std::uint8_t bitsBloc);

class BusControleur : public BusI2c {
  public:
    ProblemeBus ProblemeAcces() final;
    void Liberer() final;
    PanneAcces Panne() final { return panne_; }

    void Alimenter() final {}
    void Couper() final {}
    void NiveauBroche7(bool /*haute*/) final {}

    bool SondeAdmise(int sonde, ClasseTemps classe) final;

  protected:
    // The device itself: opened (the Panne cleared before) with the cause it
    // cannot be, whether it is, closed.
    virtual ProblemeBus Ouvrir() = 0;
    virtual bool Ouvert() const = 0;
    virtual void Fermer() = 0;
    bool Pret() const { return Ouvert() && !panne_; }

    // The chip's 7-bit address for a control byte: its own A2..A0 pins XOR
    // the block bits, so that its answer comes where the parallel adapter's
    // grounded pins would put it. The eight addresses 0x50..0x57 stay there,
    // each once (identification probes them all).
    static std::uint8_t Adresse7(std::uint8_t controle, int adressePuce) {
        return static_cast<std::uint8_t>(((controle >> 1) & 0x7F) ^ (adressePuce & 0x07));
    }

    PanneAcces panne_;  // with the bus's own account of it

  private:
    int prises_ = 0;
    DelaiCycle cycle_;
};

}  // namespace valdorne
