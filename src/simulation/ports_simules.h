// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Three simulated legacy parallel ports, each optionally carrying the adapter
// with a chip in its socket. Time is simulated: every port access lasts
// TempsAccesNs, whatever the host's speed.

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "bus/cablage.h"
#include "bus/port.h"
#include "simulation/eeprom_simulee.h"
#include "simulation/enregistreur_bus.h"

namespace valdorne {

// Status bits with nothing driving them: the port's inputs float high, so
// Error, Select, Paper End and Ack read 1 and Busy (inverted) reads 0; bits 0-2
// read 1. The adapter drives only Ack (bit 6).
inline constexpr std::uint8_t StatutAuRepos = 0x7F;

// An ISA parallel port takes about a microsecond per access.
inline constexpr long long TempsAccesSimuleParDefautNs = 1000;

class PortsSimules : public InterfacePort {
  public:
    PortsSimules();  // LPT1 to LPT3 present, no adapter anywhere

    std::uint8_t LirePort(std::uint16_t port) override;
    void EcrirePort(std::uint16_t port, std::uint8_t valeur) override;

    // Set-up, by base address (0x378, 0x278, 0x3BC).
    void RetirerPort(std::uint16_t base);  // empty ISA address: reads 0xFF, ignores writes
    void BrancherAdaptateur(std::uint16_t base, std::unique_ptr<EepromSimulee> puce = nullptr);
    void DebrancherAdaptateur(std::uint16_t base);
    void InsererPuce(std::uint16_t base,
                     std::unique_ptr<EepromSimulee> puce);                 // nullptr: empty socket
    void BloquerBroche10(std::uint16_t base, std::optional<bool> niveau);  // stuck low/high
    void FixerStatut(std::uint16_t base, std::uint8_t bitsAutres);         // bits other than 6
    // The chip loses its supply from access number `acces` on (as NombreAcces
    // counts them, 0 being the first), as if its Vcc pin had lost contact: it
    // lets go of SDA and ignores the bus, while the adapter and the pull-up stay
    // powered. -1 gives the supply back.
    void CouperAlimentationPuce(std::uint16_t base, long long acces);

    EepromSimulee* Puce(std::uint16_t base);
    std::uint8_t Donnees(std::uint16_t base) const;  // the data latch, without an access
    bool Alimente(std::uint16_t base) const;
    bool Scl(std::uint16_t base) const;
    bool Sda(std::uint16_t base) const;  // level on the bus
    bool Broche7Haute(std::uint16_t base) const;

    long long NombreAcces() const { return acces_; }
    // The simulated clock: every access lasts TempsAccesNs (which a test may
    // change on the way, as if the port sped up), and the next one starts now.
    long long TempsNs() const { return tempsNs_; }
    std::int64_t HorlogeNs() override { return tempsNs_; }
    long long TempsAccesNs = TempsAccesSimuleParDefautNs;
    // Time passing with no access, for a master with a clock of its own (the
    // simulated USB programmer): the chip sees it at the next line change.
    void Patienter(long long ns) { tempsNs_ += ns > 0 ? ns : 0; }

    void Enregistrer(EnregistreurBus* enregistreur) { enregistreur_ = enregistreur; }

  private:
    struct Emplacement {
        std::uint16_t base;
        bool present = true;
        bool adaptateur = false;
        std::unique_ptr<EepromSimulee> puce;
        std::optional<bool> broche10;
        std::uint8_t statutAutres = StatutAuRepos & ~cablage::MasqueSdaStatut;
        std::uint8_t donnees = 0;
        long long coupurePuce = -1;  // first access the chip sees unpowered
        bool puceCoupee = false;
    };
    void VerifierCoupure(Emplacement& e);
    void AvantAcces(Emplacement& e);
    // The status register: pin 10 (Ack) at `ack`, the other inputs as set.
    static std::uint8_t Statut(const Emplacement& e, bool ack) {
        return static_cast<std::uint8_t>((e.statutAutres & ~cablage::MasqueSdaStatut) |
                                         (ack ? cablage::MasqueSdaStatut : 0));
    }
    // Access number acces_ is done: the count and the clock move on.
    void Compter() {
        ++acces_;
        tempsNs_ += TempsAccesNs;
    }
    Emplacement* Trouver(std::uint16_t adresse);
    const Emplacement* Trouver(std::uint16_t adresse) const;
    static bool SdaAdaptateur(const Emplacement& e);
    bool NiveauSda(const Emplacement& e) const;
    void AvancerPuce(Emplacement& e);
    void Noter(const Emplacement* e, std::uint16_t port, std::uint8_t valeur, bool ecriture);
    void PrevoirCoupures();
    void Propager(Emplacement& e);

    std::array<Emplacement, 3> emplacements_;
    long long acces_ = 0;
    long long tempsNs_ = 0;
    // The port whose latch was last read, for the quick way back to it, and
    // the first access at which a chip's supply is to go (none: the largest).
    const Emplacement* rapide_ = nullptr;
    long long coupureProchaine_ = std::numeric_limits<long long>::max();
    EnregistreurBus* enregistreur_ = nullptr;
};

}  // namespace valdorne
