// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/image_binaire.h"

#include <algorithm>
#include <cstdio>

#include "commun/ecriture_sure.h"
#include "commun/lecture_sure.h"

namespace valdorne {

int ChargerImageBinaire(const std::string& chemin, ImageMemoire& buffer, std::string* obstacle,
                        bool toutDire) {
    const Entree entree = LireEntree(chemin, buffer.size());
    if (obstacle) {
        obstacle->clear();
    }
    if (!entree.Lue()) {
        if (obstacle && (toutDire || (entree.Obstacle != ObstacleEntree::Introuvable &&
                                      entree.Obstacle != ObstacleEntree::Illisible))) {
            *obstacle = RaisonEntree(entree, Langue::Francais);
        }
        return 0;
    }
    std::copy(entree.Octets.begin(), entree.Octets.end(), buffer.begin());
    return static_cast<int>(entree.Octets.size());
}

bool SauverImageBinaire(const std::string& chemin, const std::uint8_t* source, int taille,
                        std::string* raison) {
    if (taille < 0 || (taille > 0 && source == nullptr)) {
        if (raison) {
            *raison = "no bytes to save";
        }
        return false;
    }
    return EcrireFichierEntier(
        chemin,
        [&](std::FILE* f) {
            const auto n = static_cast<std::size_t>(taille);
            return n == 0 || std::fwrite(source, 1, n, f) == n;
        },
        raison);
}

}  // namespace valdorne
