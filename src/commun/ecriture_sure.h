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

// A temporary file in $TMPDIR (else /tmp), unlinked at once so that it goes
// with the process however that ends, open for reading and writing: its
// descriptor, or -1 with errno set.
int CreerFichierAnonyme();

// Writes the file at chemin with the content ecrire produces (ecrire returns
// false as soon as one of its writes fails; nothing reaches the disk then).
// Returns true only when the whole content reached the disk. On failure,
// raison (when given) says why, in the system's own words (English).
//
//  - Symbolic links are followed to the final target, which is created when
//    the last link dangles; the links stay as they were.
//  - A regular target is replaced through a new file beside it, written,
//    flushed, given the target's owner, group and mode, then renamed over it:
//    a failure leaves the target untouched and removes the new file.
//  - When that route would lose something (the target has other hard links,
//    its owner or group cannot be given to a new file) or is closed (no new
//    file can be made in the folder), the target is rewritten in place. Its
//    old bytes are kept aside first and written back if the save fails; the
//    reason then says whether they could be.
//  - A target that exists but may not be written is refused, as is a folder.
//  - A device or a FIFO is written in place. Nothing waits for a reader: a
//    FIFO that no process reads fails at once.
bool EcrireFichierEntier(const std::string& chemin, const std::function<bool(std::FILE*)>& ecrire,
                         std::string* raison = nullptr);

}  // namespace valdorne
