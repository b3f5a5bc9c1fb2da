// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A test bench: the simulated set-up with the adapter on one port, a chip of
// a chosen type in its socket and the whole bus recorded, and the link to
// drive it, bit by bit or by transactions.

#include <memory>
#include <string_view>

#include "bus/cablage.h"
#include "bus/lien_parallele.h"
#include "bus/pilotage_adaptateur.h"
#include "simulation/simulation.h"

namespace valdorne::test {

inline std::unique_ptr<Simulation> SimulationDeTest(std::string_view type, std::uint16_t adresse) {
    MontageSimule m;
    m.Puce = type.empty() ? nullptr : TrouverModeleEeprom(type);
    m.Adresse = adresse;
    m.Trace = TraceBus::Complete;
    ProblemeImage erreur;
    return MonterSimulation(m, erreur);  // no image: nothing can fail
}

inline ClasseTemps ClasseDeLaPuce(Simulation& simulation) {
    return simulation.Puce() ? simulation.Puce()->Modele().Temps : ClasseTemps::Rapide;
}

struct BancSimule {
    // type empty: the adapter with an empty socket.
    explicit BancSimule(std::string_view type = "24C16", std::uint16_t adresse = AdresseLPT1)
        : simulation(SimulationDeTest(type, adresse)),
          base(adresse),
          ports(simulation->Ports()),
          trace(*simulation->Trace()),
          // Timed for the chip in the socket, as the program times its selected type.
          bus(ports, adresse, ClasseDeLaPuce(*simulation)),
          lien(bus.Lien()) {}

    EepromSimulee& Puce() { return *ports.Puce(base); }

    // Bus idle and adapter unpowered: what every operation must leave behind.
    bool AuRepos() const { return ports.Donnees(base) == cablage::ValeurCoupe; }

    std::unique_ptr<Simulation> simulation;
    std::uint16_t base;
    PortsSimules& ports;
    EnregistreurBus& trace;
    LienParallele bus;         // a transaction at a time
    PilotageAdaptateur& lien;  // the same link, bit by bit: one measure of the port for both
};

}  // namespace valdorne::test
