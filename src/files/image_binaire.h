// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Binary images: the buffer byte for byte from address 0, no header, no trailer.

#include <cstdint>
#include <string>

#include "commun/ecriture_sure.h"
#include "commun/etat_programme.h"
#include "commun/lecture_sure.h"

namespace valdorne {

// What a load did: Octets bytes landed in the buffer, or Obstacle says what
// stood in the way (Erreur: the errno behind Introuvable and Illisible).
struct ChargementBinaire {
    int Octets = 0;
    ObstacleEntree Obstacle = ObstacleEntree::Aucun;
    int Erreur = 0;
};

// Reads at most the whole buffer (TailleBuffer bytes) from the start of the file
// into buffer[0] onward, whatever the selected memory size. Bytes past the
// count keep their contents. A folder, a FIFO or a device is not opened.
ChargementBinaire ChargerImageBinaire(const std::string& chemin, ImageMemoire& buffer);

// Writes exactly taille bytes of source. True only when all of them reached the
// disk; a failed save leaves any previous file as it was and says why in echec
// (see EcrireFichierEntier; no failure when taille is no size).
bool SauverImageBinaire(const std::string& chemin, const std::uint8_t* source, int taille,
                        EchecEcriture* echec = nullptr);

}  // namespace valdorne
