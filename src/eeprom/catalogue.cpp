// SPDX-License-Identifier: GPL-3.0-or-later
#include "eeprom/catalogue.h"

#include "commun/noms.h"

namespace valdorne {

void ChoisirTypeMemoire(EtatProgramme& etat, int index) {
    if (index < 0 || index >= NombreTypesMemoire) {
        return;
    }
    etat.TypeMemoire = index;
    etat.Buffer.ChangerTaille(CatalogueMemoires[static_cast<std::size_t>(index)].Taille);
}

int IndexTypeMemoire(std::string_view type) {
    for (int i = 0; i < NombreTypesMemoire; ++i) {
        if (MemeNom(CatalogueMemoires[static_cast<std::size_t>(i)].Type, type)) {
            return i;
        }
    }
    return -1;
}

}  // namespace valdorne
