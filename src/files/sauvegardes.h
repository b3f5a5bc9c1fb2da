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

// Why no backup was kept.
enum class EchecSauvegarde : std::uint8_t {
    Aucun,
    SansDossier,   // neither XDG_DATA_HOME nor HOME is set
    Dossier,       // the folder (Cible) could not be made: Erreur
    Nom,           // the file's name (Cible) could not be taken: Erreur
    TropDeCopies,  // Cible, and the 998 names after it, were taken in the same second
    Ecriture,      // the file (Cible) could not be written: Erreur, 0 when unknown
};

struct Sauvegarde {
    std::string Chemin;  // the file written; empty on failure
    EchecSauvegarde Echec = EchecSauvegarde::Aucun;
    std::string Cible;  // the folder or file the failure names
    int Erreur = 0;     // errno behind it

    bool Gardee() const { return Echec == EchecSauvegarde::Aucun; }
};

// Writes `taille` bytes as a new file of `dossier`, named
// YYYY-MM-DD_HH-MM-SS_TYPE.bin after the local time `quand` (-2, -3... when
// that name is taken: no backup ever replaces another), through the safe
// writer. The folder is made if missing, readable by its owner only.
Sauvegarde Sauvegarder(const std::string& dossier, const std::uint8_t* octets, int taille,
                       std::string_view type, std::time_t quand);

// Removes the oldest backups of `dossier` until they hold at most `limite`
// bytes in all, never the newest one, nor `garder`, nor any file that is not
// named as a backup. Returns how many it removed.
int ElaguerSauvegardes(const std::string& dossier, long long limite,
                       const std::string& garder = {});

// The two together, as both programs do: a backup in DossierSauvegardes(),
// then the folder brought back under `limite`.
Sauvegarde GarderCopie(const std::uint8_t* octets, int taille, std::string_view type,
                       long long limite);

}  // namespace valdorne
