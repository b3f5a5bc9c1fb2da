// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/panne_acces.h"

#include "bus/explications_ports.h"

namespace valdorne {

std::string TextePanne(const PanneAcces& panne, Langue langue) {
    if (!panne.Texte.empty()) {
        return panne.Texte;
    }
    ProblemePort probleme;
    probleme.Cause = CauseProbleme::PortEnPanne;
    probleme.Peripherique = panne.Peripherique;
    probleme.Erreur = panne.Erreur;
    return Expliquer(probleme, langue);
}

}  // namespace valdorne
