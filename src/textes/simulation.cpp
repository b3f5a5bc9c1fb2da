// SPDX-License-Identifier: GPL-3.0-or-later
#include "textes/simulation.h"

#include <cstring>

#include "textes/fichiers.h"

namespace valdorne::textes::cli {

std::string ProblemeImage(const valdorne::ProblemeImage& p) {
    switch (p.Cause) {
        case CauseImage::Aucune:
            return {};
        case CauseImage::Illisible:
            return p.Chemin + ": " + RaisonEntree(p.Obstacle, p.Erreur);
        case CauseImage::TropGrande:
            return p.Chemin + ": larger than " + std::to_string(PlafondImage >> 20) +
                   " MiB: not an image of a chip";
        case CauseImage::DossierAbsent:
            return p.Chemin + ": the image's folder " + p.Dossier + " does not exist";
        case CauseImage::Ecriture:
            return p.Chemin + ": " + RaisonEcriture(p.Ecriture);
    }
    return {};
}

std::string TraceImpossible(const std::string& trace, int erreur) {
    return trace + ": the trace could not be written: " + std::strerror(erreur) +
           "; nothing was done";
}

std::string AvisLectureSeule(const std::string& image) {
    return image + ": read-only: the simulated chip starts from it, and nothing is saved";
}

}  // namespace valdorne::textes::cli
