// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/sauvegardes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "commun/dossier_donnees.h"
#include "commun/ecriture_sure.h"

namespace valdorne {

namespace fs = std::filesystem;

namespace {

std::string Environnement(const char* nom) {
    const char* v = std::getenv(nom);
    return v != nullptr ? v : "";
}

bool EstChiffre(char c) {
    return c >= '0' && c <= '9';
}

// YYYY-MM-DD_HH-MM-SS_TYPE.bin or YYYY-MM-DD_HH-MM-SS_TYPE-N.bin: only what
// Sauvegarder writes is ever removed.
bool NomDeSauvegarde(const std::string& nom) {
    static constexpr std::string_view Modele = "0000-00-00_00-00-00_";
    if (nom.size() <= Modele.size() + 4 || nom.compare(nom.size() - 4, 4, ".bin") != 0) {
        return false;
    }
    for (std::size_t i = 0; i < Modele.size(); ++i) {
        if (Modele[i] == '0' ? !EstChiffre(nom[i]) : nom[i] != Modele[i]) {
            return false;
        }
    }
    return true;
}

bool CreerDossier(const std::string& dossier, std::string& erreur) {
    std::error_code e;
    const fs::path chemin(dossier);
    if (fs::is_directory(chemin, e)) {
        return true;
    }
    fs::create_directories(chemin.parent_path(), e);
    if (::mkdir(dossier.c_str(), 0700) != 0 && errno != EEXIST) {
        erreur = dossier + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

std::string DossierSauvegardes() {
    const std::string donnees = DossierDonneesUtilisateur();
    return donnees.empty() ? donnees : donnees + "/sauvegardes";
}

std::optional<long long> LireTaille(std::string_view texte) {
    std::size_t i = 0;
    long long valeur = 0;
    for (; i < texte.size() && EstChiffre(texte[i]); ++i) {
        if (valeur > (1LL << 56)) {
            return std::nullopt;
        }
        valeur = valeur * 10 + (texte[i] - '0');
    }
    if (i == 0) {
        return std::nullopt;
    }
    std::string unite(texte.substr(i));
    for (char& c : unite) {
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    long long facteur = 1;
    if (!unite.empty() && unite != "B") {
        const char prefixe = unite.front();
        const std::string suite = unite.substr(1);
        if (suite != "" && suite != "IB" && suite != "B") {
            return std::nullopt;
        }
        switch (prefixe) {
            case 'K':
                facteur = 1LL << 10;
                break;
            case 'M':
                facteur = 1LL << 20;
                break;
            case 'G':
                facteur = 1LL << 30;
                break;
            default:
                return std::nullopt;
        }
    }
    if (valeur > (1LL << 62) / facteur) {
        return std::nullopt;
    }
    return valeur * facteur;
}

std::optional<long long> LimiteSauvegardesEnvironnement() {
    const std::string v = Environnement(std::string(VariableLimiteSauvegardes).c_str());
    return v.empty() ? std::optional<long long>(LimiteSauvegardesParDefaut) : LireTaille(v);
}

Sauvegarde Sauvegarder(const std::string& dossier, const std::uint8_t* octets, int taille,
                       std::string_view type, std::time_t quand) {
    Sauvegarde s;
    if (dossier.empty()) {
        s.Erreur = "no folder for the backups (neither XDG_DATA_HOME nor HOME is set)";
        return s;
    }
    if (!CreerDossier(dossier, s.Erreur)) {
        return s;
    }
    std::tm local{};
    localtime_r(&quand, &local);
    char horodatage[32];
    std::strftime(horodatage, sizeof horodatage, "%Y-%m-%d_%H-%M-%S", &local);
    const std::string base = dossier + "/" + horodatage + "_" + std::string(type);

    // The name is taken first, so that two programs saving in the same second
    // never write over each other; the safe writer then replaces that empty file.
    std::string chemin;
    for (int n = 1; n < 1000 && chemin.empty(); ++n) {
        std::string essai = base;
        if (n > 1) {
            essai.append(1, '-').append(std::to_string(n));
        }
        essai += ".bin";
        const int fd = ::open(essai.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            chemin = essai;
        } else if (errno != EEXIST) {
            s.Erreur = essai + ": " + std::strerror(errno);
            return s;
        }
    }
    if (chemin.empty()) {
        s.Erreur = base + ".bin: too many backups in the same second";
        return s;
    }
    errno = 0;
    const bool ok = EcrireFichierEntier(chemin, [&](std::FILE* f) {
        return std::fwrite(octets, 1, static_cast<std::size_t>(taille), f) ==
               static_cast<std::size_t>(taille);
    });
    if (!ok) {
        s.Erreur = chemin + ": " + (errno != 0 ? std::strerror(errno) : "could not be written");
        ::unlink(chemin.c_str());
        return s;
    }
    s.Chemin = chemin;
    return s;
}

int ElaguerSauvegardes(const std::string& dossier, long long limite, const std::string& garder) {
    struct Fichier {
        fs::path chemin;
        fs::file_time_type date;
        std::uintmax_t taille;
    };
    std::vector<Fichier> fichiers;
    std::error_code e;
    for (fs::directory_iterator it(dossier, e), fin; !e && it != fin; it.increment(e)) {
        const auto& entree = *it;
        std::error_code e2;
        if (!entree.is_regular_file(e2) || !NomDeSauvegarde(entree.path().filename().string())) {
            continue;
        }
        const auto date = entree.last_write_time(e2);
        const auto taille = entree.file_size(e2);
        if (!e2) {
            fichiers.push_back({entree.path(), date, taille});
        }
    }
    // Newest first; a tie goes to the later name.
    std::sort(fichiers.begin(), fichiers.end(), [](const Fichier& a, const Fichier& b) {
        return a.date != b.date ? a.date > b.date : a.chemin > b.chemin;
    });
    long long total = 0;
    for (const auto& f : fichiers) {
        total += static_cast<long long>(f.taille);
    }
    int retires = 0;
    for (std::size_t i = fichiers.size(); i-- > 1 && total > limite;) {
        if (!garder.empty() && fichiers[i].chemin == fs::path(garder)) {
            continue;
        }
        if (fs::remove(fichiers[i].chemin, e)) {
            total -= static_cast<long long>(fichiers[i].taille);
            ++retires;
        }
    }
    return retires;
}

Sauvegarde GarderCopie(const std::uint8_t* octets, int taille, std::string_view type,
                       long long limite) {
    const std::string dossier = DossierSauvegardes();
    Sauvegarde s = Sauvegarder(dossier, octets, taille, type, std::time(nullptr));
    if (!s.Chemin.empty()) {
        ElaguerSauvegardes(dossier, limite, s.Chemin);
    }
    return s;
}

}  // namespace valdorne
