// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulated set-up, described by one plain struct and built in one place,
// for the window, the command line and the tests alike: the three ports, the
// adapter on one of them, a chip of a given type in its socket with its
// content kept in a file, the chip's faults and a trace of the bus. A new
// property of the set-up is a new field here, built in MonterSimulation.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "bus/bus_controleur.h"
#include "commun/ports_paralleles.h"
#include "simulation/cadence.h"
#include "simulation/ch341a_simule.h"
#include "simulation/eeprom_simulee.h"
#include "simulation/enregistreur_bus.h"
#include "simulation/noyau_i2c_simule.h"
#include "simulation/ports_simules.h"

namespace valdorne {

enum class TraceBus {
    Aucune,
    Evenements,  // the decoded bus events and line levels
    Complete,    // every port access as well
    Vcd,         // the line levels only, streamed for the VCD export: nothing kept in memory
};

struct MontageSimule {
    const ModeleEeprom* Puce = TrouverModeleEeprom("24C16");  // nullptr: an empty socket
    std::string Image;  // the chip's content, loaded when built ("" : a blank chip, never saved)
    std::uint16_t Adresse = AdresseLPT1;  // the port the adapter sits on
    PannesEeprom Pannes;                  // the chip's faults
    TraceBus Trace = TraceBus::Aucune;
    // How long one port access lasts on the simulated ports: the simulated
    // clock, that the chip's timing and the trace's timestamps follow.
    long long TempsAccesNs = TempsAccesSimuleParDefautNs;
    // Each access lasts TempsAccesNs in wall-clock time too (simulation/cadence.h).
    bool TempsReel = false;
    // N: the chip sits on a kernel I2C bus /dev/i2c-N instead (NoyauI2c), at
    // AdressePuce (0x50..0x57) after its A2..A0 pins. -1: the parallel adapter.
    int BusI2c = -1;
    int AdressePuce = AdressePuceParDefaut;
    // The chip sits in the clip of a CH341A USB programmer instead
    // (Ch341a), at AdressePuce.
    bool Ch341a = false;
};

class Simulation {
  public:
    explicit Simulation(const MontageSimule& montage);
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    const MontageSimule& Montage() const { return montage_; }
    PortsSimules& Ports() { return ports_; }
    // The door the program drives: the ports, paced with TempsReel.
    InterfacePort& Port() { return cadence_ ? static_cast<InterfacePort&>(*cadence_) : ports_; }
    EepromSimulee* Puce() { return ports_.Puce(montage_.Adresse); }  // nullptr: empty socket
    EnregistreurBus* Trace() { return trace_ ? &*trace_ : nullptr; }
    // The kernel's side of /dev/i2c-N when the chip sits on an I2C bus; nullptr otherwise.
    NoyauI2cSimule* NoyauI2c() { return noyau_ ? &*noyau_ : nullptr; }
    // The USB programmer when the chip sits in its clip; nullptr otherwise.
    Ch341aSimule* Ch341a() { return ch341a_ ? &*ch341a_ : nullptr; }

    // The chip's content back into its image file, through the safe writer.
    // True when it reached the disk, or when there is no chip, no file, or a
    // file used read-only (nothing is written then).
    bool SauverImage(ProblemeImage* probleme = nullptr);

    // Whether the image is used read-only, which the user is told once, at
    // start: the chip starts from it and nothing is saved.
    bool ImageEnLectureSeule();

  private:
    MontageSimule montage_;
    std::optional<EnregistreurBus> trace_;  // before the ports, which point at it
    PortsSimules ports_;
    std::optional<PortsCadences> cadence_;
    std::optional<NoyauI2cSimule> noyau_;  // after the ports it drives
    std::optional<Ch341aSimule> ch341a_;   // likewise
};

// The set-up as described, its chip loaded from its image (a missing file is
// a blank chip, a short one fills the start, a longer one keeps its tail).
// Nothing, and probleme set, when the image exists but cannot be read or is not
// a regular file (a folder, a FIFO, a device), or when it is missing and so is
// the folder it would be saved in.
std::unique_ptr<Simulation> MonterSimulation(const MontageSimule& montage, ProblemeImage& probleme);

}  // namespace valdorne
