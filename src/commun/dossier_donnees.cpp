// SPDX-License-Identifier: GPL-3.0-or-later
#include "commun/dossier_donnees.h"

#include <cstdlib>
#include <filesystem>

namespace valdorne {

std::string DossierDonneesUtilisateur(const char* xdgDataHome, const char* home) {
    std::filesystem::path base;
    // An empty value is not an absolute path, so it falls through to HOME just as a relative one
    // does.
    if (xdgDataHome != nullptr && std::filesystem::path(xdgDataHome).is_absolute()) {
        base = xdgDataHome;
    } else if (home != nullptr && std::filesystem::path(home).is_absolute()) {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        return {};
    }
    return (base / "valdorne").string();
}

std::string DossierDonneesUtilisateur() {
    // getenv returns null for an unset variable, which the other overload checks before building a
    // path.
    return DossierDonneesUtilisateur(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace valdorne
