// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Binary images: the buffer byte for byte from address 0, no header, no trailer.

#include <cstdint>
#include <string>

#include "commun/etat_programme.h"

namespace valdorne {

// Reads at most the whole buffer (65,536 bytes) from the start of the file
// into buffer[0] onward, whatever the selected memory size. Returns the number
// of bytes that landed in the buffer: 0 for a file that cannot be opened or
// read. Bytes past that count keep their contents. A folder, a FIFO or a
// device is not opened: 0, and obstacle (when given) says what it is, in
// French, after its name ("est un tube nommé (FIFO), ..."); it stays empty
// for a missing or unreadable file unless toutDire asks for those reasons too
// ("est introuvable"), for a file the user named outside any dialog.
int ChargerImageBinaire(const std::string& chemin, ImageMemoire& buffer,
                        std::string* obstacle = nullptr, bool toutDire = false);

// Writes exactly taille bytes of source. True only when all of them reached the
// disk; a failed save leaves any previous file as it was and says why in raison
// (see EcrireFichierEntier).
bool SauverImageBinaire(const std::string& chemin, const std::uint8_t* source, int taille,
                        std::string* raison = nullptr);

}  // namespace valdorne
