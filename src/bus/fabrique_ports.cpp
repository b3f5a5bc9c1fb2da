#include "bus/fabrique_ports.h"

#include "bus/eeprom_simulee.h"
#include "bus/ports_directs.h"
#include "bus/ports_ppdev.h"
#include "bus/ports_simules.h"

namespace valdorne {

std::unique_ptr<InterfacePort> CreerPorts(const ChoixPorts& choix) {
    switch (choix.Acces) {
        case AccesPorts::Simulation: {
            auto ports = std::make_unique<PortsSimules>();
            std::unique_ptr<EepromSimulee> puce;
            if (const ModeleEeprom* modele = TrouverModeleEeprom(choix.TypeSimule)) {
                puce = std::make_unique<EepromSimulee>(*modele);
            }
            ports->BrancherAdaptateur(choix.AdresseSimulee, std::move(puce));
            return ports;
        }
        case AccesPorts::Direct:
            return std::make_unique<PortsDirects>();
        case AccesPorts::Ppdev:
            break;
    }
    OptionsPpdev options;
    options.RacineProc = choix.RacineProc;
    options.RacineDev = choix.RacineDev;
    options.Peripheriques = choix.Peripheriques;
    return std::make_unique<PortsPpdev>(std::move(options));
}

}  // namespace valdorne
