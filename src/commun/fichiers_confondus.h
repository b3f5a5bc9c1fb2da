// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two names of one command that are one file: `--trace fw.bin write fw.bin`
// would replace the firmware by the trace. Such a line is refused before
// anything runs, whatever the spelling (a link, a hard link, "./x" and "x").

#include <optional>
#include <span>
#include <string>

namespace valdorne {

// What a named file is for in the command.
enum class RoleFichier {
    Entree,    // read: the file to write, to verify, to convert
    Sortie,    // made: read's file, convert's output, the window's save
    Image,     // the simulated chip's content: read at start, written back at the end
    Trace,     // the bus trace, written at the end
    Compteur,  // the serial counter: read, then written after the write
    Journal,   // the production log: appended to at the end
};

struct FichierNomme {
    RoleFichier Role;
    std::string Chemin;  // as the user gave it
};

// Two of the names that are the same file.
struct FichiersConfondus {
    FichierNomme Premier;
    FichierNomme Second;
};

// The first pair of `fichiers` that are one file: the same device and inode
// for two regular files that exist, the same absolute path (links of the
// folders followed) when either is not made yet. Two inputs may be one file,
// and what is no regular file (a FIFO, /dev/null, a terminal) is never one
// to lose; empty names are skipped.
std::optional<FichiersConfondus> ChercherFichiersConfondus(std::span<const FichierNomme> fichiers);

}  // namespace valdorne
