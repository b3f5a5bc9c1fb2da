// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CH341A as the simulated set-up plays it: the command packets in, decoded
// one by one as the device decodes them, and the I2C traffic clocked into the
// simulated chip bit by bit on the device's own clock, the one it was told
// (FormeHorlogeCh341a): the device does not know the chip, so a clock faster
// than the chip's class reaches it as it is, and the chip, as strict as on the
// parallel port (timing, write cycle, page roll-over, block bits, its faults),
// answers it as a real one may. What the device would not accept (a packet
// without 0xAA, a sub-command running past its packet, more than 32 reply
// bytes for one packet) is kept in Violations. Nothing real is opened.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bus/ch341a.h"
#include "simulation/ports_simules.h"

namespace valdorne {

// The device's clock at one of its speeds: how long it holds each phase, in
// ns, whatever the chip. Up to 400 kHz each row keeps the limits of the class
// it serves (20 and 100 kHz standard mode, 400 kHz fast mode); 750 kHz keeps
// none: it is for chips rated for 1 MHz.
struct FormeHorlogeCh341a {
    VitesseCh341a Vitesse;
    long long Bas;             // SCL low
    long long Haut;            // SCL high; the device samples SDA as SCL rises
    long long Preparation;     // SCL high before SDA moves for a START or a STOP
    long long MaintienStart;   // SDA fallen for a START before SCL falls
    long long BusLibre;        // from a STOP to the next START
    long long MaintienDonnee;  // SCL fallen to SDA set for the next bit
};
std::span<const FormeHorlogeCh341a> FormesHorlogeCh341a();
const FormeHorlogeCh341a& FormeHorloge(VitesseCh341a vitesse);

// What a device whose firmware differs from the one the program knows may do.
// None of it is known to happen; the program must say so rather than misread.
struct ReponsesCh341a {
    int OctetsEnMoins = 0;            // each reply that many bytes short (never below one)
    int OctetsEnPlus = 0;             // each reply that many bytes long (0xEE)
    std::uint8_t BitsEtat = 0;        // ORed into every status byte of a bare 0x80
    bool LectureNueAcquitte = false;  // a bare 0xC0 acknowledges its byte
};

struct PannesCh341a {
    // The device goes away at this bulk OUT transfer (0: the first), and
    // every transfer fails with ENODEV from there on. -1: never.
    long long DebrancheALEnvoi = -1;
    bool Absent = false;  // not plugged at all: opening finds no programmer
    ReponsesCh341a Reponses;
};

class Ch341aSimule {
  public:
    // The device wired to the chip in the socket of the adapter on
    // `adresseAdaptateur` of `ports`: powered, and pin 7 at the level that
    // lets the chip be written.
    Ch341aSimule(PortsSimules& ports, std::uint16_t adresseAdaptateur);

    PannesCh341a pannes;
    std::string Nom = "1-1";  // its bus and port path
    int BusUsb = 1;           // and its bus and address, as 001:002
    int AdresseUsb = 2;
    // How long each USB transfer lasts on the chip's clock (0: no time). A
    // full-speed device answers a transfer in about one 1 ms frame: with it,
    // the write cycle takes as many polling probes as on real hardware.
    long long DureeTransfertNs = 0;

    // The bus's way in: a transport on this device, or the cause it cannot be.
    std::unique_ptr<TransportCh341a> Ouvrir(EchecCh341a& echec, std::string& pilote);
    // The same for a programmer named by the user: another name finds none,
    // and the failure names the one plugged.
    std::unique_ptr<TransportCh341a> Ouvrir(const ChoixCh341a& choix, EchecCh341a& echec,
                                            std::string& pilote);

    int Envoyer(std::span<const std::uint8_t> octets);
    int Recevoir(std::span<std::uint8_t> octets);
    // The simulated chip's clock.
    long long HorlogeNs() const { return ports_.TempsNs(); }

    // What the device was told and did, for tests and the benchmark.
    std::optional<VitesseCh341a> VitesseDite() const { return vitesse_; }
    const std::vector<std::string>& Violations() const { return violations_; }
    long long Envois() const { return envois_; }
    long long Receptions() const { return receptions_; }
    long long Paquets() const { return paquets_; }
    // The clock periods the traffic took on the wire (9 a byte, 1 a START or
    // STOP), and what they last at the clocks told: the floor no USB
    // programmer can beat.
    long long BitsSurLeFil() const { return bits_; }
    long long DureeBusNs() const { return dureeBusNs_; }

  private:
    void Monter();
    void Decoder(std::span<const std::uint8_t> paquet);
    void Violation(std::string texte) { violations_.push_back(std::move(texte)); }
    bool Debranche() const;
    void Bits(int n) {
        bits_ += n;
        dureeBusNs_ += n * 1'000'000LL / KHz(vitesse_.value_or(VitesseCh341a::K100));
    }

    // The bus as the device clocks it. Each primitive but Stop starts and
    // ends with SCL just fallen; line changes take no time, the phases are
    // waits on the chip's clock.
    const FormeHorlogeCh341a& Forme() const;
    void Lignes(bool scl, bool sda);
    bool SdaLue();
    bool Bit(bool sda);  // SDA as sampled when SCL rose
    void Start();
    void Stop();
    bool EnvoyerOctet(std::uint8_t octet);  // true when acknowledged
    std::uint8_t LireOctet(bool acquitter);

    PortsSimules& ports_;
    std::uint16_t adresse_;
    std::optional<VitesseCh341a> vitesse_;
    bool scl_ = true;  // the lines as the device drives them
    bool sda_ = true;
    long long stopNs_ = 0;                            // the last STOP, for the bus free time
    std::deque<std::vector<std::uint8_t>> reponses_;  // one per packet that replied
    std::vector<std::string> violations_;
    long long envois_ = 0;
    long long receptions_ = 0;
    long long paquets_ = 0;
    bool horsTension_ = false;  // unplugged since it was last opened
    long long bits_ = 0;
    long long dureeBusNs_ = 0;
};

}  // namespace valdorne
