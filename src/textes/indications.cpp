// SPDX-License-Identifier: GPL-3.0-or-later
#include "textes/indications.h"

#include <cstdio>

namespace valdorne::textes::fenetre {

namespace {

std::string Hexa(int valeur, int chiffres) {
    char texte[16];
    std::snprintf(texte, sizeof texte, "$%0*X", chiffres, static_cast<unsigned>(valeur));
    return texte;
}

std::string NomType(int index) {
    return std::string(CatalogueMemoires[static_cast<std::size_t>(index)].Type);
}

}  // namespace

std::string TailleCourte(int octets) {
    return octets < 1024 ? std::to_string(octets) + " o" : std::to_string(octets / 1024) + " ko";
}

std::string StatutRepetition(const RepetitionLecture& r) {
    return "Répété tous les " + TailleCourte(r.Periode);
}

std::string Repetition(const RepetitionLecture& r, const EntreeMemoire& type) {
    std::string texte = "Les données lues se répètent tous les " + std::to_string(r.Periode) +
                        " octets, moins que les " + std::to_string(type.Taille) + " d'une " +
                        std::string(type.Type) + " : la puce est peut-être plus petite";
    if (!r.Types.empty()) {
        texte += " (une ";
        for (std::size_t i = 0; i < r.Types.size(); ++i) {
            if (i > 0) {
                texte += i + 1 == r.Types.size() ? " ou une " : ", une ";
            }
            texte += NomType(r.Types[i]);
        }
        texte += " ?)";
    }
    return texte + ".";
}

std::string IndicationAdresse(RefusAdresse refus, int tailleMemoire) {
    const std::string etendue = "de $0000 à " + Hexa(tailleMemoire - 1, 4);
    switch (refus) {
        case RefusAdresse::Aucun:
        case RefusAdresse::Vide:
            return "Une adresse hexadécimale " + etendue + ", avec ou sans « $ ».";
        case RefusAdresse::PasHexadecimal:
            return "Chiffres hexadécimaux seulement (0 à 9, A à F), " + etendue + ".";
        case RefusAdresse::HorsMemoire:
            return "Hors de la mémoire : ses adresses vont " + etendue + ".";
    }
    return {};
}

std::string FichierRecentDisparu(std::string_view chemin) {
    return "Le fichier " + std::string(chemin) +
           " n'existe plus : il est retiré de la liste des fichiers récents.";
}

std::string BusI2cUtilise(std::string_view chemin, int adresse) {
    return "Bus " + std::string(chemin) + ", adresse " + Hexa(adresse, 2);
}

}  // namespace valdorne::textes::fenetre
