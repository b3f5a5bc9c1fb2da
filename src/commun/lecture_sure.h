// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a file the user names as input without ever waiting on it: a FIFO,
// a device or a folder is refused for what it is before anything is read, and
// a regular file comes back as its bytes, for each format's reader to parse.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace valdorne {

// What stood in the way of reading, when something did.
enum class ObstacleEntree {
    Aucun,        // a regular file, read
    Introuvable,  // nothing at that path (a dangling link included)
    Dossier,
    Fifo,
    PeripheriqueCaracteres,
    PeripheriqueBloc,
    Socket,
    Illisible,  // a regular file that could not be opened or read (Erreur says why)
};

struct Entree {
    std::vector<std::uint8_t> Octets;
    bool Tronquee = false;  // the file goes on past the bytes asked for
    ObstacleEntree Obstacle = ObstacleEntree::Aucun;
    int Erreur = 0;  // errno behind Introuvable and Illisible

    bool Lue() const { return Obstacle == ObstacleEntree::Aucun; }
};

// What a file of that st_mode is, for a reader that wants a regular one.
ObstacleEntree NatureDuMode(unsigned mode);

// Reads at most plafond bytes of the file at chemin from its start. Nothing but
// a regular file is opened for reading, and the opening itself never blocks.
Entree LireEntree(const std::string& chemin, std::size_t plafond);

}  // namespace valdorne
