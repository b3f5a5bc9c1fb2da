// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/bus_controleur.h"

namespace valdorne {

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
