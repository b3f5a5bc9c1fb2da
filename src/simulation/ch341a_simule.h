// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CH341A as the simulated set-up plays it: the command packets in, decoded
// one by one as the device decodes them, and the I2C traffic clocked into the
// simulated chip bit by bit with the parallel adapter's own primitives, so the
// chip is exactly as strict as on the parallel port (write cycle, page
// roll-over, block bits, its faults). What the device would not accept (a
// packet without 0xAA, a sub-command running past its packet, more than 32
// reply bytes for one packet) is kept in Violations. Nothing real is opened.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bus/ch341a.h"
#include "bus/pilotage_adaptateur.h"
#include "simulation/ports_simules.h"

namespace valdorne {

struct PannesCh341a {
    // The device goes away at this bulk OUT transfer (0: the first), and
    // every transfer fails with ENODEV from there on. -1: never.
    long long DebrancheALEnvoi = -1;
    bool Absent = false;  // not plugged at all: opening finds no programmer
};

class Ch341aSimule {
  public:
    // The device wired to the chip in the socket of the adapter on
    // `adresseAdaptateur` of `ports`: powered, and pin 7 at the level that
    // lets the chip be written.
    Ch341aSimule(PortsSimules& ports, std::uint16_t adresseAdaptateur);

    PannesCh341a pannes;
    std::string Nom = "1-1";  // its bus and port path
    // How long each USB transfer lasts on the chip's clock (0: no time). A
    // full-speed device answers a transfer in about one 1 ms frame: with it,
    // the write cycle takes as many polling probes as on real hardware.
    long long DureeTransfertNs = 0;

    // The bus's way in: a transport on this device, or the cause it cannot be.
    std::unique_ptr<TransportCh341a> Ouvrir(EchecCh341a& echec, std::string& pilote);

    int Envoyer(std::span<const std::uint8_t> octets);
    int Recevoir(std::span<std::uint8_t> octets);

    // What the device was told and did, for tests and the benchmark.
    std::optional<VitesseCh341a> VitesseDite() const { return vitesse_; }
    const std::vector<std::string>& Violations() const { return violations_; }
    long long Envois() const { return envois_; }
    long long Receptions() const { return receptions_; }
    long long Paquets() const { return paquets_; }
    long long Ouvertures() const { return ouvertures_; }
    // The clock periods the traffic took on the wire (9 a byte, 1 a START or
    // STOP), and what they last at the clocks told: the floor no USB
    // programmer can beat.
    long long BitsSurLeFil() const { return bits_; }
    long long DureeBusNs() const { return dureeBusNs_; }

  private:
    void Monter(ClasseTemps classe);
    void Decoder(std::span<const std::uint8_t> paquet);
    void Violation(std::string texte) { violations_.push_back(std::move(texte)); }
    bool Debranche() const;
    void Attendre(long long ns);
    void Bits(int n) {
        bits_ += n;
        dureeBusNs_ += n * 1'000'000LL / KHz(vitesse_.value_or(VitesseCh341a::K100));
    }

    PortsSimules& ports_;
    std::uint16_t adresse_;
    PilotageAdaptateur lien_;
    std::optional<VitesseCh341a> vitesse_;
    std::deque<std::vector<std::uint8_t>> reponses_;  // one per packet that replied
    std::vector<std::string> violations_;
    long long envois_ = 0;
    long long receptions_ = 0;
    long long paquets_ = 0;
    long long ouvertures_ = 0;
    bool horsTension_ = false;  // unplugged since it was last opened
    long long bits_ = 0;
    long long dureeBusNs_ = 0;
};

}  // namespace valdorne
