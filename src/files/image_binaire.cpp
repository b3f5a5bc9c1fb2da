// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/image_binaire.h"

#include <algorithm>
#include <cstdio>

#include "commun/ecriture_sure.h"

namespace valdorne {

ChargementBinaire ChargerImageBinaire(const std::string& chemin, ImageMemoire& buffer) {
    const Entree entree = LireEntree(chemin, buffer.size());
    ChargementBinaire c;
    c.Obstacle = entree.Obstacle;
    c.Erreur = entree.Erreur;
    if (entree.Lue()) {
        std::copy(entree.Octets.begin(), entree.Octets.end(), buffer.begin());
        c.Octets = static_cast<int>(entree.Octets.size());
    }
    return c;
}

bool SauverImageBinaire(const std::string& chemin, const std::uint8_t* source, int taille,
                        EchecEcriture* echec) {
    if (taille < 0 || (taille > 0 && source == nullptr)) {
        if (echec) {
            *echec = {};
        }
        return false;
    }
    return EcrireFichierEntier(
        chemin,
        [&](std::FILE* f) {
            const auto n = static_cast<std::size_t>(taille);
            return n == 0 || std::fwrite(source, 1, n, f) == n;
        },
        echec);
}

}  // namespace valdorne
