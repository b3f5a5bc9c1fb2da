// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chip contents kept before every write of the command line and after
// every read of the window, so that no write destroys the only copy. One
// folder per user; files named by date, time and type; the oldest removed
// once the folder outgrows its limit.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace valdorne {

// The user's data folder (commun/dossier_donnees.h) and its sauvegardes; empty
// when there is none.
std::string DossierSauvegardes();

// Total size the folder may keep, set by VALDORNE_BACKUP_LIMIT (or the command
// line's --backup-limit): a number of bytes, or with K, M or G (KiB, MiB, GiB).
inline constexpr std::string_view VariableLimiteSauvegardes = "VALDORNE_BACKUP_LIMIT";
inline constexpr long long LimiteSauvegardesParDefaut = 64LL * 1024 * 1024;
std::optional<long long> LireTaille(std::string_view texte);
// The environment's limit; the default when it is unset; nothing when it is
// set to something that is not a size.
std::optional<long long> LimiteSauvegardesEnvironnement();

// Why the folder was not used: a folder another user can write into could
// hold their files among the backups, or take the user's away.
enum class RefusDossierSauvegardes {
    Aucun,
    AutreProprietaire,  // not the user's own (Proprietaire says whose)
    OuvertAuxAutres,    // the user's, but its group or others have rights (Mode)
};

// A lock held on a file as long as this lives: a backup of a command still
// running is never pruned.
class VerrouFichier {
  public:
    VerrouFichier() = default;
    explicit VerrouFichier(int descripteur) : descripteur_(descripteur) {}
    ~VerrouFichier();
    VerrouFichier(VerrouFichier&& autre) noexcept;
    VerrouFichier& operator=(VerrouFichier&& autre) noexcept;
    VerrouFichier(const VerrouFichier&) = delete;
    VerrouFichier& operator=(const VerrouFichier&) = delete;
    bool Tenu() const { return descripteur_ >= 0; }

  private:
    int descripteur_ = -1;
};

// What the pruning took out of the folder, oldest first.
struct Elagage {
    std::vector<std::string> Retirees;  // file names, in the folder
    long long OctetsLiberes = 0;
    long long Limite = 0;             // the limit it kept to
    bool VerrouIndisponible = false;  // another program held the folder: nothing was pruned
};

// Why no backup was kept, the folder refused aside.
enum class EchecSauvegarde : std::uint8_t {
    Aucun,
    SansDossier,   // neither XDG_DATA_HOME nor HOME is set
    Dossier,       // the folder Cible could not be made or looked at: Erreur
    Nom,           // the file's name (Cible) could not be taken: Erreur
    TropDeCopies,  // Cible, and the names after it, were taken in the same second
    Ecriture,      // the file (Cible) could not be written: Erreur, 0 when unknown
};

struct Sauvegarde {
    std::string Chemin;  // the file written; empty on failure
    EchecSauvegarde Echec = EchecSauvegarde::Aucun;
    std::string Cible;  // the folder or file the failure names
    int Erreur = 0;     // errno behind it
    RefusDossierSauvegardes Refus = RefusDossierSauvegardes::Aucun;
    std::string Dossier;        // the folder
    unsigned Proprietaire = 0;  // with Refus: the folder's owner (uid)
    unsigned Mode = 0;          // and its permission bits
    Elagage Elague;             // what GarderCopie removed to stay under the limit
    VerrouFichier Verrou;       // held on Chemin: keep it while the command runs

    bool Gardee() const {
        return Echec == EchecSauvegarde::Aucun && Refus == RefusDossierSauvegardes::Aucun;
    }
};

// Writes `taille` bytes as a new file of `dossier`, named
// YYYY-MM-DD_HH-MM-SS_TYPE.bin after the local time `quand`
// (YYYY-MM-DD_HH-MM-SS_TYPE_02.bin, _03... when that name is taken: no backup
// ever replaces another, and the names sort in the order they were made),
// through the safe writer, and holds a shared lock on it. The folder is made
// if missing, readable by its owner only; one that is not the user's own, or
// that others may enter, is refused.
Sauvegarde Sauvegarder(const std::string& dossier, const std::uint8_t* octets, int taille,
                       std::string_view type, std::time_t quand);

// Removes the oldest backups of `dossier` until they hold at most `limite`
// bytes in all, under the folder's lock. Only the user's own regular files
// named as backups are counted and removed; never the newest one, nor
// `garder`, nor a backup that a running command holds, nor any younger than
// that one.
Elagage ElaguerSauvegardes(const std::string& dossier, long long limite,
                           const std::string& garder = {});

// The two together, as both programs do: a backup in DossierSauvegardes(),
// then the folder brought back under `limite`.
Sauvegarde GarderCopie(const std::uint8_t* octets, int taille, std::string_view type,
                       long long limite);
// The same under the limit VALDORNE_BACKUP_LIMIT sets, else the default: the
// window's, which has no option for it.
Sauvegarde GarderCopie(const std::uint8_t* octets, int taille, std::string_view type);

}  // namespace valdorne
