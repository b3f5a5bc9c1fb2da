#include "eeprom/catalogue.h"

#include <algorithm>
#include <cctype>

namespace valdorne {

int IndexTypeMemoire(std::string_view type) {
    auto egaux = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::toupper(static_cast<unsigned char>(x)) ==
                          std::toupper(static_cast<unsigned char>(y));
               });
    };
    for (int i = 0; i < NombreTypesMemoire; ++i) {
        if (egaux(CatalogueMemoires[static_cast<std::size_t>(i)].Type, type)) {
            return i;
        }
    }
    return -1;
}

}  // namespace valdorne
