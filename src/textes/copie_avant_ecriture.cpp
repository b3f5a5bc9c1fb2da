// SPDX-License-Identifier: GPL-3.0-or-later
#include "textes/copie_avant_ecriture.h"

#include <cstring>

#include "textes/surete.h"
#include "textes/traduction.h"

namespace valdorne::textes::fenetre {

namespace {

std::string Raison(const Sauvegarde& s) {
    if (const std::string refus = TexteRefusDossierSauvegardes(s); !refus.empty()) {
        return refus;
    }
    switch (s.Echec) {
        case EchecSauvegarde::Aucun:
            return {};
        case EchecSauvegarde::SansDossier:
            return Traduire("Copie",
                            "Aucun dossier pour les sauvegardes (ni XDG_DATA_HOME ni "
                            "HOME n'est défini).");
        case EchecSauvegarde::TropDeCopies:
            return Remplir(Traduire("Copie", "%1 : trop de sauvegardes dans la même seconde."),
                           {s.Cible});
        case EchecSauvegarde::Dossier:
        case EchecSauvegarde::Nom:
        case EchecSauvegarde::Ecriture:
            // The system's own words for errno, as the command line gives them.
            return Remplir(s.Erreur != 0 ? Traduire("Copie", "%1 : %2")
                                         : Traduire("Copie", "%1 : écriture impossible."),
                           {s.Cible, s.Erreur != 0 ? std::strerror(s.Erreur) : ""});
    }
    return {};
}

}  // namespace

std::string TexteCopieNonGardee(const Sauvegarde& s) {
    return Remplir(Traduire("Copie",
                            "La sauvegarde de la mémoire n'a pu être enregistrée : rien n'a été "
                            "écrit.\n\n%1"),
                   {Raison(s)});
}

std::string LigneSauvegarde(const std::string& chemin) {
    if (chemin.empty()) {
        return {};
    }
    return Remplir(Traduire("Copie", "Sauvegarde de la mémoire : %1"), {chemin});
}

}  // namespace valdorne::textes::fenetre
