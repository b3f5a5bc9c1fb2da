// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <string_view>

#include "bus/lien_parallele.h"
#include "eeprom/commande_peripherique.h"
#include "eeprom/commandes.h"
#include "eeprom/ecriture.h"
#include "eeprom/plages.h"

namespace valdorne {

using namespace peripherique;

namespace {

std::string_view TexteResultat(ResultatEcriture r) {
    switch (r) {
        case ResultatEcriture::Reussie:
            return "La programmation s'est correctement déroulée...";
        case ResultatEcriture::ControleRefuse:
            return "Programmation impossible ou erronée: \nla mémoire EEPROM est absente, "
                   "défectueuse ou mal insérée...\n\nSi le problème surgit en cours de "
                   "programmation, vérifiez que\nle type de mémoire sélectionné correspond bien "
                   "à l'EEPROM\nprésente physiquement...";
        default:
            // Also a selection outside the memory: nothing was written, so not a success.
            return "Programmation interrompue : \nproblème de communication avec la mémoire "
                   "EEPROM...";
    }
}

}  // namespace

BilanPlages ProgrammerPlagesMemoire(const EtatProgramme& etat, BusI2c& bus, Ecran& ecran,
                                    std::span<const Plage> plages) {
    BilanPlages bilan;
    // Unless the body runs: the frame ends before it when the port is refused.
    bilan.Resultat = ResultatEcriture::ControleRefuse;
    CadreCommande cadre{"Programmation de la mémoire :", "Programmation en cours"};
    cadre.Ecriture = true;
    for (const Plage& plage : plages) {
        cadre.MaximumProgression += plage.Longueur();
    }
    ExecuterCommande(bus, etat, ecran, cadre, [&](Deroulement& d) {
        bilan = ProgrammerPlages(d.Bus, etat, plages, ecran);
        return Conclusion{.BarrePleine = bilan.Resultat == ResultatEcriture::Reussie,
                          .StatutFin = "Programmation terminée",
                          .Texte = std::string(TexteResultat(bilan.Resultat))};
    });
    return bilan;
}

BilanPlages ProgrammerPlagesMemoire(const EtatProgramme& etat, InterfacePort& port, Ecran& ecran,
                                    std::span<const Plage> plages) {
    LienParallele lien = LienDuPort(port, etat);
    return ProgrammerPlagesMemoire(etat, lien, ecran, plages);
}

void ProgrammerMemoire(const EtatProgramme& etat, BusI2c& bus, Ecran& ecran,
                       CibleProgrammation cible) {
    if (cible == CibleProgrammation::Memoire) {
        const Plage tout{0, etat.TailleMemoire};
        ProgrammerPlagesMemoire(etat, bus, ecran, {&tout, 1});
        return;
    }
    CadreCommande cadre{"Programmation d'un octet :", "Programmation en cours"};
    cadre.Ecriture = true;
    ExecuterCommande(bus, etat, ecran, cadre, [&](Deroulement& d) {
        // One byte write whatever the mode and the type.
        const int i = etat.IndexSelection;
        const auto r = i >= 0 && i < etat.TailleMemoire
                           ? EcrireOctet(d.Bus, etat, i, etat.Buffer[static_cast<std::size_t>(i)])
                           : ResultatEcriture::HorsMemoire;
        return Conclusion{.BarrePleine = r == ResultatEcriture::Reussie,
                          .StatutFin = "Programmation terminée",
                          .Texte = std::string(TexteResultat(r))};
    });
}

void ProgrammerMemoire(const EtatProgramme& etat, InterfacePort& port, Ecran& ecran,
                       CibleProgrammation cible) {
    LienParallele lien = LienDuPort(port, etat);
    ProgrammerMemoire(etat, lien, ecran, cible);
}

bool OptionModePageClick(EtatProgramme& etat, ChoixModeEcriture choix) {
    etat.ModePage = choix == ChoixModeEcriture::Page;
    return etat.ModePage;
}

}  // namespace valdorne
