// SPDX-License-Identifier: GPL-3.0-or-later
#include "eeprom/catalogue.h"

#include "commun/noms.h"

namespace valdorne {

int IndexTypeMemoire(std::string_view type) {
    for (int i = 0; i < NombreTypesMemoire; ++i) {
        if (MemeNom(CatalogueMemoires[static_cast<std::size_t>(i)].Type, type)) {
            return i;
        }
    }
    return -1;
}

}  // namespace valdorne
