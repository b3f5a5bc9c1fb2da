// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The adapter as the program drives it: supply, single-bit line operations and
// the I2C primitives built on them. Every line change reads the data latch and
// writes it back, so the bus timing is a count of port accesses; nothing here
// sleeps. The power-up's writes double as a stopwatch: from the access time
// they give, the link knows how many accesses each phase of the bus needs for
// the chip's timing class, and holds a phase that would be too short by
// repeating the latch read that precedes the write closing it. The sequences
// of line changes stay as they are; only some phases last longer.
//
// The fast bus (ReglageBus::Rapide, --fast-bus) makes each primitive of the
// fewest line changes instead: no write that leaves the lines as they are, SDA
// set only when the next bit differs, then every phase held as above. Each
// write is still preceded by its latch read.

#include <cstdint>

#include "bus/port.h"
#include "bus/temps_bus.h"
#include "commun/etat_programme.h"

namespace valdorne {

// Built on the port address it is given (the program's own copy is
// EtatProgramme::AdressePort) for one command, or for a session of them, each
// timed anew with Regler.
class PilotageAdaptateur {
  public:
    PilotageAdaptateur(InterfacePort& port, std::uint16_t adressePort,
                       ClasseTemps classe = ClasseTemps::Rapide, ReglageBus reglage = {});

    std::uint16_t AdressePort() const { return adressePort_; }
    InterfacePort& Port() { return port_; }

    // True when the command must stop now: the link cannot go on (an access
    // to the port failed). Transactions look at it between bytes, never in
    // the middle of one, and the command's frame then says why.
    bool Arrete() { return static_cast<bool>(port_.Panne(adressePort_)); }

    // Supply. Powering up also measures the port's access time. Powering
    // down is tried even after a failed access (InterfacePort::EcrireMalgrePanne).
    void AlimenterProgrammateur();
    void CouperProgrammateur();

    // Single-bit operations: one read and one write of the data register
    // (more reads when the phase the write closes must last longer).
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

    // The class and settings of the commands that follow, for a link kept
    // from one command to the next; each power-up measures the port again.
    // Powered, the transactions that follow keep to them at once, on the
    // access time already measured (a check in the slowest class, then a read
    // in the chip's, in one session).
    void Regler(ClasseTemps classe, ReglageBus reglage);

    // What the last power-up measured and what the link made of it.
    struct Temps {
        long long TempsAccesNs = 0;  // 0: not powered up yet, the bus as counted
        PhasesBus Phases{};          // the shortest each phase may be, in accesses
        bool Etire = false;          // some phases are held longer than counted
    };
    const Temps& TempsBus() const { return temps_; }
    const MinimumsBus& Classe() const { return *classe_; }
    const ReglageBus& Reglage() const { return reglage_; }

  private:
    // The phases for the class at the access time measured.
    void Minuter();
    void PositionnerBit(std::uint8_t masque);
    void EffacerBit(std::uint8_t masque);
    // The latch read that precedes a write (repeated with --slow), and the
    // write, held back while the phase it closes is too short.
    std::uint8_t LireLatch();
    void EcrireLatch(std::uint8_t avant, std::uint8_t apres);
    // Fast bus: the bits of masque set or cleared, with one read and one write;
    // a read that finds them so is kept for the next step's write instead.
    void Vers(std::uint8_t masque, bool positionner);
    void StartRapide();
    void StopRapide();
    bool EnvoyerRapide(std::uint8_t octet);
    std::uint8_t LireRapide(int acquitter);
    bool AcquittementRapide();
    std::uint8_t LireLatchCompte();  // a read of the latch, counted in acces_
    void AvantLectureEtiree();
    long long Attente(std::uint8_t avant, std::uint8_t apres) const;
    void Noter(std::uint8_t avant, std::uint8_t apres);

    InterfacePort& port_;
    const std::uint16_t adressePort_;
    const MinimumsBus* classe_;
    ReglageBus reglage_;
    Temps temps_;

    // While stretching: the link's accesses counted, and when the lines last
    // moved, by access number.
    static constexpr long long Jamais = -(1LL << 40);
    long long acces_ = 0;
    long long montee_ = Jamais;    // SCL rose
    long long descente_ = Jamais;  // SCL fell
    long long donnee_ = Jamais;    // SDA moved with SCL low
    long long start_ = Jamais;     // SDA fell with SCL high
    long long stop_ = Jamais;      // SDA rose with SCL high, or the supply came up

    // Fast bus: a latch read not yet followed by its write, inside one primitive.
    bool latchLu_ = false;
    std::uint8_t latch_ = 0;
};

// Powers the adapter down on a port taken for that alone (at start-up and at
// exit); nothing when the port cannot be taken.
void CouperSurPortPris(InterfacePort& port, std::uint16_t adresse);

}  // namespace valdorne
