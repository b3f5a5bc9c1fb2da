#pragma once
// Binary images: the buffer byte for byte from address 0, no header, no trailer.

#include <cstdint>
#include <string>

#include "commun/etat_programme.h"

namespace valdorne {

// Reads at most the whole buffer (65,536 bytes) from the start of the file
// straight into buffer[0] onward, whatever the selected memory size. Returns
// the number of bytes that landed in the buffer: 0 for a file that cannot be
// opened or read. Bytes past that count keep their contents.
int ChargerImageBinaire(const std::string& chemin, ImageMemoire& buffer);

// Writes exactly taille bytes of source. True only when all of them reached the
// disk; a failed save leaves any previous file as it was (see EcrireFichierEntier).
bool SauverImageBinaire(const std::string& chemin, const std::uint8_t* source, int taille);

}  // namespace valdorne
