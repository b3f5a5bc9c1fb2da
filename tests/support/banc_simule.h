#pragma once
// A test bench: the simulated ports with the adapter on one of them, a chip of
// a chosen type in its socket, a bus recorder, and the link to drive it.

#include <memory>
#include <string_view>

#include "bus/eeprom_simulee.h"
#include "bus/enregistreur_bus.h"
#include "bus/ports_simules.h"
#include "bus/programmateur.h"

namespace valdorne::test {

struct BancSimule {
    // type empty: the adapter with an empty socket.
    explicit BancSimule(std::string_view type = "24C16", std::uint16_t adresse = AdresseLPT1)
        : base(adresse), lien(ports, adresse) {
        std::unique_ptr<EepromSimulee> puce;
        if (!type.empty()) {
            puce = std::make_unique<EepromSimulee>(*TrouverModeleEeprom(type));
        }
        ports.BrancherAdaptateur(base, std::move(puce));
        ports.Enregistrer(&trace);
    }

    EepromSimulee& Puce() { return *ports.Puce(base); }

    // Bus idle and adapter unpowered: what every operation must leave behind.
    bool AuRepos() const { return ports.Donnees(base) == 0x06; }

    std::uint16_t base;
    PortsSimules ports;
    EnregistreurBus trace;
    Programmateur lien;
};

}  // namespace valdorne::test
