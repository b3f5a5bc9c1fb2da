// SPDX-License-Identifier: GPL-3.0-or-later
#include "commun/fichiers_confondus.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "commun/ecriture_sure.h"

namespace valdorne {

namespace fs = std::filesystem;

namespace {

// What stat() reaches and is no regular file: a pipe, a device, a folder.
bool AutreQueFichier(const std::string& nom) {
    struct stat etat {};
    return ::stat(nom.c_str(), &etat) == 0 && !S_ISREG(etat.st_mode);
}

bool MemeFichier(const std::string& nomA, const std::string& nomB) {
    // Never one to lose, even when its name's link ends on no path
    // (/dev/stdout on a pipe).
    if (AutreQueFichier(nomA) || AutreQueFichier(nomB)) {
        return false;
    }
    // Through the links to the names a save makes, a dangling link's too.
    std::string a;
    std::string b;
    if (SuivreLiens(nomA, a) != 0 || SuivreLiens(nomB, b) != 0) {
        return false;
    }
    struct stat sa {};
    struct stat sb {};
    const bool existeA = ::stat(a.c_str(), &sa) == 0;
    const bool existeB = ::stat(b.c_str(), &sb) == 0;
    if (existeA && existeB) {
        return S_ISREG(sa.st_mode) && S_ISREG(sb.st_mode) && sa.st_dev == sb.st_dev &&
               sa.st_ino == sb.st_ino;
    }
    if (existeA != existeB) {
        return false;  // one is there, the other is not: two files
    }
    std::error_code e1;
    std::error_code e2;
    const fs::path ca = fs::weakly_canonical(fs::absolute(a, e1), e1);
    const fs::path cb = fs::weakly_canonical(fs::absolute(b, e2), e2);
    return !e1 && !e2 && ca == cb;
}

}  // namespace

std::optional<FichiersConfondus> ChercherFichiersConfondus(std::span<const FichierNomme> fichiers) {
    for (std::size_t i = 0; i < fichiers.size(); ++i) {
        for (std::size_t j = i + 1; j < fichiers.size(); ++j) {
            const FichierNomme& a = fichiers[i];
            const FichierNomme& b = fichiers[j];
            if (a.Chemin.empty() || b.Chemin.empty() ||
                (a.Role == RoleFichier::Entree && b.Role == RoleFichier::Entree)) {
                continue;
            }
            if (MemeFichier(a.Chemin, b.Chemin)) {
                return FichiersConfondus{a, b};
            }
        }
    }
    return std::nullopt;
}

}  // namespace valdorne
