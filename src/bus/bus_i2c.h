// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bus as the device commands see it: whole I2C transactions, each from its
// START to its STOP, with the acknowledge outcome of every stage. The adapter
// on a parallel port clocks them bit by bit (LienParallele); another bus may
// hand them to a controller. The commands never see which.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>

#include "bus/horloge_hote.h"
#include "bus/panne_acces.h"
#include "bus/temps_bus.h"

namespace valdorne {

// The stage of a transaction whose byte was not acknowledged.
enum class EtapeI2c {
    Aucune,           // every byte was acknowledged
    Controle,         // the (write) control byte: nobody answered
    Adresse,          // an address byte
    ControleLecture,  // the read control byte after the repeated START
    Donnee,           // a data byte being written
    Interrompue,      // a stop was asked (commun/interruption.h): ended at a byte boundary
};

struct ResultatTransaction {
    EtapeI2c Refus = EtapeI2c::Aucune;
    int Indice = 0;  // the refused byte's place within its stage (0 = the first);
                     // Interrompue: the data bytes sent or read before the stop

    bool Acquittee() const { return Refus == EtapeI2c::Aucune; }
};

// How a long read reports its progress: Avancer(i) before byte i is read, for
// every i with i % Pas == Pas - 1, the last byte excepted.
struct SuiviLecture {
    int Pas = 0;  // 0: never
    std::function<void(int)> Avancer;

    // The calls due for the bytes [debut, fin) of a read of total bytes, for a
    // bus that takes them in parts.
    void Parcourir(std::size_t debut, std::size_t fin, std::size_t total) const {
        if (Pas <= 0) {
            return;
        }
        const auto pas = static_cast<std::size_t>(Pas);
        for (std::size_t i = debut; i < fin && i + 1 < total; ++i) {
            if (i % pas == pas - 1) {
                Avancer(static_cast<int>(i));
            }
        }
    }
};

// Probes a parallel adapter sends for one write cycle before it gives up.
// It is counted in probes, not time: that bus's traffic is counted access by
// access.
inline constexpr int SondesMaximum = 2500;

// Once a stop is asked (interruption::Demandee()), a bus starts no transaction
// and ends the one under way at its next byte boundary: a read takes one last
// byte without acknowledge, so that the chip lets go of SDA, then every
// transaction sends its STOP. The result says Interrompue. A probe (Sonder)
// still goes out: it writes nothing, and a write cycle is waited for with it.
class BusI2c {
  public:
    virtual ~BusI2c() = default;

    // Takes the bus for a command and says why it cannot be used; no cause
    // when it can. Asking again retries a bus that could not be opened or that
    // failed. Liberer gives it back once the command is over: one call for each
    // ProblemeAcces (takings may nest). PriseDuBus pairs the two.
    virtual ProblemeBus ProblemeAcces() = 0;
    virtual void Liberer() {}

    // What stands against a command on this bus, once it is taken: the chip's
    // block bits (the control byte's bits that carry address bits, 0x0E for a
    // 2 KiB chip) may need address pins the bus's chip is wired to, and writes
    // may be refused at the chip's addresses. No cause when nothing does.
    virtual ProblemeBus RefusCommande(std::uint8_t /*bitsBloc*/, bool /*ecriture*/) { return {}; }

    // Set once an access failed during the command (the device went away, the
    // adapter gave up): the transactions stop at the next byte, and the command
    // must stop and say why. Kept until the bus is taken again.
    virtual PanneAcces Panne() { return {}; }
    bool Arrete() { return static_cast<bool>(Panne()); }

    // The timing class of the chip the next command is for: a bus whose
    // controller runs the clock picks its speed from it.
    virtual void Cadencer(ClasseTemps /*classe*/) {}

    // A command's traffic lies between these two: the supply (or whatever the
    // bus needs to be ready) comes first, and nothing is shown before Couper.
    virtual void Alimenter() = 0;
    virtual void Couper() = 0;

    // The level of the chip's pin 7 for the writes that follow. A bus that has
    // no hand on pin 7 ignores it: the chip's wiring sets it.
    virtual void NiveauBroche7(bool haute) = 0;

    // START, the control byte, the address bytes, the data bytes, STOP. Stops
    // sending at the first byte not acknowledged; STOP on every path. With no
    // data it is a dummy write: it only sets the chip's address counter.
    virtual ResultatTransaction Ecrire(std::uint8_t controle, std::span<const std::uint8_t> adresse,
                                       std::span<const std::uint8_t> donnees) = 0;

    // START, the control byte, the address bytes, repeated START, controle | 1,
    // then destination.size() bytes (at least one), each acknowledged but the
    // last, STOP. Nothing is read, and destination is untouched, unless every
    // addressing byte was acknowledged; when the bus stops part way (Arrete),
    // only the bytes read before are stored.
    virtual ResultatTransaction LireSequentiel(std::uint8_t controle,
                                               std::span<const std::uint8_t> adresse,
                                               std::span<std::uint8_t> destination,
                                               const SuiviLecture& suivi) = 0;

    // START, the control byte, STOP: true when it was acknowledged (a chip
    // busy with its write cycle does not answer). A probe writes nothing and
    // goes out even once a stop is asked: a write's cycle is waited for
    // before the supply goes (eeprom/ecriture.h). False on a failed bus.
    virtual bool Sonder(std::uint8_t controle) = 0;

    // Acknowledge polling after a write into a chip of this timing class:
    // true while probe number `sonde` (0: the first, just after the write's
    // STOP started the cycle) may still go out. The parallel adapter allows
    // SondesMaximum probes; a bus whose probes cost a transfer each allows
    // the class's DelaiCycleEcritureNs on its own clock.
    virtual bool SondeAdmise(int sonde, ClasseTemps /*classe*/) { return sonde < SondesMaximum; }

    // A monotonic clock in ns, to bound that wait: the host's, or the
    // simulated time of a simulated port.
    virtual std::int64_t HorlogeNs() { return HorlogeHoteNs(); }
};

// Measures the acknowledge polling of a write cycle against the class's
// time limit on a clock in ns: the first probe starts it. One probe more goes
// out once the limit has passed: a host that stalled past it (a loaded
// machine, a slow USB round trip) would otherwise give up on a chip that
// finished its cycle meanwhile.
class DelaiCycle {
  public:
    template <class Horloge>
    bool Admise(int sonde, ClasseTemps classe, Horloge&& maintenant) {
        const long long t = maintenant();
        if (sonde == 0) {
            debut_ = t;
            tardive_ = false;
            return true;
        }
        if (t - debut_ < DelaiCycleEcritureNs(classe)) {
            return true;
        }
        return !std::exchange(tardive_, true);
    }

  private:
    long long debut_ = 0;
    bool tardive_ = false;
};

// One command's (or one probe's) hold on a bus: taken when made, given back
// when dropped or sooner with Rendre. A parallel port is held through its
// adapter's bus (LienParallele).
class PriseDuBus {
  public:
    explicit PriseDuBus(BusI2c& bus) : bus_(bus), probleme_(bus.ProblemeAcces()) {}
    ~PriseDuBus() { Rendre(); }
    PriseDuBus(const PriseDuBus&) = delete;
    PriseDuBus& operator=(const PriseDuBus&) = delete;

    // Why the bus could not be taken; no cause when it was.
    const ProblemeBus& Probleme() const { return probleme_; }
    bool Tenue() const { return !probleme_.Existe(); }

    void Rendre() {
        if (!rendu_) {
            rendu_ = true;
            bus_.Liberer();
        }
    }

  private:
    BusI2c& bus_;
    ProblemeBus probleme_;
    bool rendu_ = false;
};

}  // namespace valdorne
