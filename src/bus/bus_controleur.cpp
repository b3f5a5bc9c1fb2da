// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/bus_controleur.h"

namespace valdorne {

// Bit 1 of the control byte is A0.
int BrochesDesBlocs(std::uint8_t bitsBloc) {
    return (bitsBloc >> 1) & 0x07;
}

bool AdressePuceCompatible(int adressePuce, std::uint8_t bitsBloc) {
    return (adressePuce & BrochesDesBlocs(bitsBloc)) == 0;
}

ProblemeBus BusControleur::ProblemeAcces() {
    ++prises_;
    if (Pret()) {
        return {};
    }
    Fermer();
    panne_ = {};
    return Ouvrir();
}

void BusControleur::Liberer() {
    if (prises_ > 0 && --prises_ == 0) {
        Fermer();
    }
}

bool BusControleur::SondeAdmise(int sonde, ClasseTemps classe) {
    return Pret() && cycle_.Admise(sonde, classe, [this] { return HorlogeNs(); });
}

}  // namespace valdorne
