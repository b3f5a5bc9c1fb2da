// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/sauvegardes.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "commun/dossier_donnees.h"
#include "commun/ecriture_sure.h"

namespace valdorne {

namespace fs = std::filesystem;

namespace {

// Saves dated copies of a block of bytes in one folder and removes the oldest ones when their
// total size exceeds a limit. GarderCopie chains the two steps: Sauvegarder makes the folder if
// needed, reserves a name and writes the copy, then ElaguerSauvegardes prunes, told to spare that
// copy. Pruning follows only a successful save and knows its files by the shape of their names, so
// a change to the name built in Sauvegarder must be matched in NomDeSauvegarde.
std::string Environnement(const char* nom) {
    const char* v = std::getenv(nom);
    return v != nullptr ? v : "";
}

bool EstChiffre(char c) {
    return c >= '0' && c <= '9';
}

// YYYY-MM-DD_HH-MM-SS_TYPE.bin, YYYY-MM-DD_HH-MM-SS_TYPE_NN.bin (or -N.bin, as
// earlier versions named the second of a second): only what Sauvegarder
// writes is ever removed.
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

// Makes each missing folder of the path, readable by its owner only, and
// says which one could not be made and why (not the ENOENT of the last one).
bool CreerDossier(const std::string& dossier, Sauvegarde& s) {
    std::string chemin;
    std::size_t debut = 0;
    while (debut < dossier.size()) {
        std::size_t fin = dossier.find('/', debut + 1);
        if (fin == std::string::npos) {
            fin = dossier.size();
        }
        chemin = dossier.substr(0, fin);
        debut = fin;
        if (chemin.empty() || chemin == "/") {
            continue;
        }
        if (::mkdir(chemin.c_str(), 0700) == 0) {
            continue;
        }
        const int raison = errno;
        struct stat etat {};
        if (::stat(chemin.c_str(), &etat) == 0 && S_ISDIR(etat.st_mode)) {
            continue;  // there already, or made by another program at once
        }
        s.Echec = EchecSauvegarde::Dossier;
        s.Cible = chemin;
        s.Erreur = raison == EEXIST ? ENOTDIR : raison;
        return false;
    }
    return true;
}

// A folder another user could write into is not a place for the backups.
void VerifierDossier(const std::string& dossier, Sauvegarde& s) {
    struct stat etat {};
    if (::stat(dossier.c_str(), &etat) != 0) {
        s.Echec = EchecSauvegarde::Dossier;
        s.Cible = dossier;
        s.Erreur = errno;
        return;
    }
    s.Proprietaire = etat.st_uid;
    s.Mode = etat.st_mode & 07777;
    if (etat.st_uid != ::geteuid()) {
        s.Refus = RefusDossierSauvegardes::AutreProprietaire;
    } else if ((etat.st_mode & 077) != 0) {
        s.Refus = RefusDossierSauvegardes::OuvertAuxAutres;
    }
}

// The folder's own lock, between the programs that name or prune backups; a
// few tries over two seconds, so that a stopped program never holds us.
VerrouFichier VerrouillerDossier(const std::string& dossier) {
    const std::string chemin = dossier + "/.verrou";
    const int fd = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return {};
    }
    VerrouFichier verrou(fd);
    for (int essai = 0; essai < 100; ++essai) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            return verrou;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return {};
}

// The order the backups were made in: their date and time, then their number
// in that second (_02.bin, or -2.bin as earlier versions named them).
std::tuple<std::string, int, std::string> Rang(const std::string& nom) {
    int numero = 1;
    const std::string corps = nom.substr(0, nom.size() - 4);  // without .bin
    const auto chiffres = [&](std::size_t depuis) {
        return depuis < corps.size() &&
               std::all_of(corps.begin() + static_cast<long>(depuis), corps.end(), EstChiffre);
    };
    const std::size_t n = corps.size();
    const std::size_t tiret = corps.rfind('-');
    if (n > 23 && corps[n - 3] == '_' && chiffres(n - 2)) {
        numero = std::stoi(corps.substr(n - 2));
    } else if (tiret != std::string::npos && tiret >= 20 && n - tiret <= 4 && chiffres(tiret + 1)) {
        numero = std::stoi(corps.substr(tiret + 1));
    }
    return {nom.substr(0, 19), numero, nom};
}

}  // namespace

std::string DossierSauvegardes() {
    const std::string donnees = DossierDonneesUtilisateur();
    return donnees.empty() ? donnees : donnees + "/sauvegardes";
}

// Digits, then an optional unit in either case: B, or K, M or G alone or followed by B or iB, in
// powers of 1024. "5G" gives 5 × 1,073,741,824 = 5,368,709,120. Without a leading digit, with any
// other suffix (a space included) or above 2^62, the result is empty.
std::optional<long long> LireTaille(std::string_view texte) {
    std::size_t i = 0;
    long long valeur = 0;
    for (; i < texte.size() && EstChiffre(texte[i]); ++i) {
        // Checked before each multiplication: 2^56 × 10 + 9 still fits in a long long.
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
    // Unset and empty both give the default; a malformed value gives nothing instead, so that the
    // caller can tell the two apart.
    return v.empty() ? std::optional<long long>(LimiteSauvegardesParDefaut) : LireTaille(v);
}

VerrouFichier::~VerrouFichier() {
    if (descripteur_ >= 0) {
        ::close(descripteur_);
    }
}

VerrouFichier::VerrouFichier(VerrouFichier&& autre) noexcept
    : descripteur_(std::exchange(autre.descripteur_, -1)) {}

VerrouFichier& VerrouFichier::operator=(VerrouFichier&& autre) noexcept {
    if (this != &autre) {
        if (descripteur_ >= 0) {
            ::close(descripteur_);
        }
        descripteur_ = std::exchange(autre.descripteur_, -1);
    }
    return *this;
}

Sauvegarde Sauvegarder(const std::string& dossier, const std::uint8_t* octets, int taille,
                       std::string_view type, std::time_t quand) {
    Sauvegarde s;
    s.Dossier = dossier;
    if (dossier.empty()) {
        s.Echec = EchecSauvegarde::SansDossier;
        return s;
    }
    if (!CreerDossier(dossier, s)) {
        return s;
    }
    VerifierDossier(dossier, s);
    if (!s.Gardee()) {
        return s;
    }
    std::tm local{};
    localtime_r(&quand, &local);
    char horodatage[32];
    std::strftime(horodatage, sizeof horodatage, "%Y-%m-%d_%H-%M-%S", &local);
    const std::string base = dossier + "/" + horodatage + "_" + std::string(type);

    // The name is taken first, so that two programs saving in the same second
    // never write over each other; the safe writer then replaces that empty
    // file. Under the folder's lock, so that no pruning sees it half made.
    const VerrouFichier dossierTenu = VerrouillerDossier(dossier);
    // Past the highest number of that second, not in a gap a pruning left:
    // the names keep the order the backups were made in.
    const std::string prefixe = fs::path(base).filename().string();
    int premier = 1;
    std::error_code e;
    for (fs::directory_iterator it(dossier, e), fin; !e && it != fin; it.increment(e)) {
        const std::string nom = it->path().filename().string();
        if (NomDeSauvegarde(nom) && nom.compare(0, prefixe.size(), prefixe) == 0 &&
            (nom.size() == prefixe.size() + 4 || nom[prefixe.size()] == '_' ||
             nom[prefixe.size()] == '-')) {
            premier = std::max(premier, std::get<1>(Rang(nom)) + 1);
        }
    }
    std::string chemin;
    for (int n = premier; n < 100 && chemin.empty(); ++n) {
        char numero[16];
        std::snprintf(numero, sizeof numero, "_%02d", n);
        const std::string essai = base + (n == 1 ? "" : numero) + ".bin";
        const int fd = ::open(essai.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            chemin = essai;
        } else if (errno != EEXIST) {
            s.Echec = EchecSauvegarde::Nom;
            s.Cible = essai;
            s.Erreur = errno;
            return s;
        }
    }
    if (chemin.empty()) {
        s.Echec = EchecSauvegarde::TropDeCopies;
        s.Cible = base + ".bin";
        return s;
    }
    errno = 0;
    const bool ok = EcrireFichierEntier(chemin, [&](std::FILE* f) {
        return std::fwrite(octets, 1, static_cast<std::size_t>(taille), f) ==
               static_cast<std::size_t>(taille);
    });
    if (!ok) {
        s.Echec = EchecSauvegarde::Ecriture;
        s.Cible = chemin;
        s.Erreur = errno;
        ::unlink(chemin.c_str());
        return s;
    }
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0 && ::flock(fd, LOCK_SH | LOCK_NB) == 0) {
        s.Verrou = VerrouFichier(fd);
    } else if (fd >= 0) {
        ::close(fd);
    }
    s.Chemin = chemin;
    return s;
}

Elagage ElaguerSauvegardes(const std::string& dossier, long long limite,
                           const std::string& garder) {
    Elagage elagage;
    elagage.Limite = limite;
    Sauvegarde verification;
    VerifierDossier(dossier, verification);
    if (!verification.Gardee()) {
        return elagage;  // not a folder of the user's: nothing in it is theirs to prune
    }
    const VerrouFichier tenu = VerrouillerDossier(dossier);
    if (!tenu.Tenu()) {
        elagage.VerrouIndisponible = true;
        return elagage;
    }
    struct Fichier {
        std::string nom;
        std::tuple<std::string, int, std::string> rang;
        long long taille;
    };
    std::vector<Fichier> fichiers;
    std::error_code e;
    for (fs::directory_iterator it(dossier, e), fin; !e && it != fin; it.increment(e)) {
        const std::string nom = it->path().filename().string();
        if (!NomDeSauvegarde(nom)) {
            continue;
        }
        // The user's own regular files only: another's is neither counted nor touched.
        struct stat etat {};
        if (::lstat(it->path().c_str(), &etat) != 0 || !S_ISREG(etat.st_mode) ||
            etat.st_uid != ::geteuid()) {
            continue;
        }
        fichiers.push_back({nom, Rang(nom), static_cast<long long>(etat.st_size)});
    }
    std::sort(fichiers.begin(), fichiers.end(),
              [](const Fichier& a, const Fichier& b) { return a.rang < b.rang; });
    long long total = 0;
    for (const auto& f : fichiers) {
        total += f.taille;
    }
    const std::string nomGarde =
        garder.empty() ? std::string() : fs::path(garder).filename().string();
    // Oldest first, the newest always left.
    for (std::size_t i = 0; i + 1 < fichiers.size() && total > limite; ++i) {
        const Fichier& f = fichiers[i];
        if (f.nom == nomGarde) {
            continue;
        }
        const std::string chemin = dossier + "/" + f.nom;
        const int fd = ::open(chemin.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        const VerrouFichier verrou(fd);
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            break;  // a running command's backup: it and every younger one stay
        }
        if (::unlink(chemin.c_str()) == 0) {
            total -= f.taille;
            elagage.OctetsLiberes += f.taille;
            elagage.Retirees.push_back(f.nom);
        }
    }
    return elagage;
}

Sauvegarde GarderCopie(const std::uint8_t* octets, int taille, std::string_view type,
                       long long limite) {
    const std::string dossier = DossierSauvegardes();
    Sauvegarde s = Sauvegarder(dossier, octets, taille, type, std::time(nullptr));
    if (!s.Chemin.empty()) {
        s.Elague = ElaguerSauvegardes(dossier, limite, s.Chemin);
    }
    return s;
}

Sauvegarde GarderCopie(const std::uint8_t* octets, int taille, std::string_view type) {
    return GarderCopie(octets, taille, type,
                       LimiteSauvegardesEnvironnement().value_or(LimiteSauvegardesParDefaut));
}

}  // namespace valdorne
