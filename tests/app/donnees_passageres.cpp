// SPDX-License-Identifier: GPL-3.0-or-later
// The window's whole-memory programming keeps a copy of the chip in the
// user's data folder: a scratch one stands in for it for the whole run, so
// that no test writes into the real one.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

struct DonneesPassageres {
    DonneesPassageres() {
        dossier = (std::filesystem::temp_directory_path() / "valdorne-donnees-XXXXXX").string();
        if (::mkdtemp(dossier.data()) != nullptr) {
            ::setenv("XDG_DATA_HOME", dossier.c_str(), 1);
        } else {
            dossier.clear();
        }
    }
    ~DonneesPassageres() {
        if (!dossier.empty()) {
            std::error_code erreur;
            std::filesystem::remove_all(dossier, erreur);
        }
    }
    std::string dossier;
} donnees;

}  // namespace
