// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "bus/lien_parallele.h"
#include "eeprom/commande_peripherique.h"
#include "eeprom/commandes.h"

namespace valdorne {

using namespace peripherique;

void Comparer(const EtatProgramme& etat, BusI2c& bus, Ecran& ecran) {
    const int taille = etat.TailleMemoire;
    CadreCommande cadre{"Comparaison Buffer / Mémoire :", "Comparaison en cours..."};
    cadre.ZoneTemporaire = static_cast<std::size_t>(taille);  // the memory's copy
    ExecuterCommande(bus, etat, ecran, cadre, [&](Deroulement& d) {
        Conclusion fin{.StatutFin = "Comparaison terminée"};
        // A refused address byte or 0xA1 means nothing will come back but the
        // released line: that is a communication error, not a count of differences.
        if (!LireDepuisZero(d.Bus, MemoireChoisie(etat), d.Zone, PasProgression(taille, 32),
                            ecran)) {
            fin.Texte = "Erreur de communication avec la mémoire...";
            return fin;
        }
        ecran.ProgressionPosition(taille);
        const std::uint8_t* copie = d.Zone.data();
        int differences = 0;
        for (int i = 0; i < taille; ++i) {
            differences += etat.Buffer[static_cast<std::size_t>(i)] != copie[i];
        }
        fin.Texte = differences == 0
                        ? std::string("Aucune différence entre le buffer et l'EEPROM...")
                        : std::to_string(differences) + " octet(s) différent(s) sur un total de " +
                              std::to_string(taille) + " !";
        return fin;
    });
}

void Comparer(const EtatProgramme& etat, InterfacePort& port, Ecran& ecran) {
    LienParallele lien = LienDuPort(port, etat);
    Comparer(etat, lien, ecran);
}

}  // namespace valdorne
