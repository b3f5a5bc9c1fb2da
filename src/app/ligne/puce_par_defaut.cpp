// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ligne/puce_par_defaut.h"

#include "commun/dossier_donnees.h"
#include "simulation/eeprom_simulee.h"

namespace valdorne {

std::string ImageParDefaut(const std::string& type) {
    const std::string nom = "puce-" + type + ".bin";
    const std::string dossier = DossierDonneesUtilisateur();
    return dossier.empty() ? nom : dossier + "/" + nom;
}

void RemplirImageDeDemonstration(EepromSimulee& puce) {
    // Windows-1252 text, so that the two character sets show it differently.
    std::string texte =
        "Valdorne : m\xE9moire simul\xE9"
        "e " +
        std::string(puce.Modele().Type) +
        ". Lisez-la, modifiez le buffer et programmez-la : ce fichier garde son "
        "contenu d'une s\xE9"
        "ance \xE0 l'autre.";
    auto& contenu = puce.Contenu();
    std::size_t i = 0;
    for (; i < contenu.size() && i < texte.size(); ++i) {
        contenu[i] = static_cast<std::uint8_t>(texte[i]);
    }
    for (; i < contenu.size() && i % 16 != 0; ++i) {
        contenu[i] = ' ';
    }
    for (std::size_t debut = i; i < contenu.size(); ++i) {
        contenu[i] = static_cast<std::uint8_t>(i - debut);
    }
}

}  // namespace valdorne
