// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving a file so that what the user had survives: the target named through
// symbolic links, its other hard links, its owner, group and mode, and its old
// content whenever the save fails.

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>

namespace valdorne {

// A content up to this size is made in memory before it is written; a larger
// one in a temporary file ($TMPDIR, else /tmp), unlinked at once.
inline constexpr std::size_t SeuilContenuEnMemoire = std::size_t{1} << 20;

// Follows symbolic links from chemin to the name they end on, which need not
// exist: a dangling link names the file a save through it makes. 0 or errno.
int SuivreLiens(const std::string& chemin, std::string& cible);

// Whether a save at chemin could start, checked before a long command that
// saves at its end: 0, or the errno it would fail with at once (a folder, a
// missing folder, a file or a folder that may not be written). A device or a
// FIFO passes; what the disk does later is not foreseen.
int EmpechementEcriture(const std::string& chemin);

// A temporary file in $TMPDIR (else /tmp), unlinked at once so that it goes
// with the process however that ends, open for reading and writing: its
// descriptor, or -1 with errno set.
int CreerFichierAnonyme();

// Why a save failed. Systeme and MiseDeCote carry the system's errno.
enum class CauseEcriture {
    Aucune,
    SansNom,            // an empty file name
    ContenuImpossible,  // the content could not be made
    Systeme,            // the system refused: Erreur
    SansLecteur,        // a FIFO that no process reads
    FichierChange,      // the file changed kind while it was being saved
    LecteurInterrompu,  // interrupted while a reader held the data back
    MiseDeCote,         // the old content could not be read aside: Erreur
    MemoireMiseDeCote,  // no memory to keep the old content aside
};

// What became of the old content after an in-place write failed part way.
enum class SortAncien {
    SansObjet,  // nothing was overwritten
    Perdu,      // the file may be written but not read: it was not kept
    Remis,      // written back
    NonRemis,   // could not be written back (ErreurRetour)
};

struct EchecEcriture {
    CauseEcriture Cause = CauseEcriture::Aucune;
    int Erreur = 0;
    // The final target when symbolic links led there from another name,
    // empty otherwise.
    std::string Cible{};
    SortAncien Ancien = SortAncien::SansObjet;
    int ErreurRetour = 0;

    bool Echoue() const { return Cause != CauseEcriture::Aucune; }
};

// Writes the file at chemin with the content ecrire produces (ecrire returns
// false as soon as one of its writes fails; nothing reaches the disk then).
// Returns true only when the whole content reached the disk. On failure,
// echec (when given) says why.
//
//  - Symbolic links are followed to the final target, which is created when
//    the last link dangles; the links stay as they were.
//  - A regular target is replaced through a new file beside it, written,
//    flushed, given the target's owner, group and mode, then renamed over it:
//    a failure leaves the target untouched and removes the new file.
//  - When that route would lose something (the target has other hard links,
//    its owner or group cannot be given to a new file) or is closed (no new
//    file can be made in the folder), the target is rewritten in place. Its
//    old bytes are kept aside first and written back if the save fails;
//    echec->Ancien then says whether they could be.
//  - A target that exists but may not be written is refused, as is a folder.
//  - A device or a FIFO is written in place. Nothing waits for a reader: a
//    FIFO that no process reads fails at once.
bool EcrireFichierEntier(const std::string& chemin, const std::function<bool(std::FILE*)>& ecrire,
                         EchecEcriture* echec = nullptr);

}  // namespace valdorne
