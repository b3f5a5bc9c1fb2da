// SPDX-License-Identifier: GPL-3.0-or-later
#include "textes/indications.h"

#include <cstdio>

namespace valdorne {

namespace {

std::string Adresse4(int adresse) {
    char texte[8];
    std::snprintf(texte, sizeof texte, "$%04X", static_cast<unsigned>(adresse) & 0xFFFFu);
    return texte;
}

std::string NomType(int index) {
    return std::string(CatalogueMemoires[static_cast<std::size_t>(index)].Type);
}

}  // namespace

std::string TailleCourte(int octets) {
    return octets < 1024 ? std::to_string(octets) + " o" : std::to_string(octets / 1024) + " ko";
}

std::string TexteStatutRepetition(const RepetitionLecture& r) {
    return "Répété tous les " + TailleCourte(r.Periode);
}

std::string TexteRepetition(const RepetitionLecture& r, const EntreeMemoire& type) {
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

std::string TexteRefusAdresse(RefusAdresse refus, int tailleMemoire) {
    const std::string etendue = "de $0000 à " + Adresse4(tailleMemoire - 1);
    switch (refus) {
        case RefusAdresse::Aucun:
            return {};
        case RefusAdresse::Vide:
            return "Une adresse hexadécimale " + etendue + ", avec ou sans « $ ».";
        case RefusAdresse::PasHexadecimal:
            return "Chiffres hexadécimaux seulement (0 à 9, A à F), " + etendue + ".";
        case RefusAdresse::HorsMemoire:
            return "Hors de la mémoire : ses adresses vont " + etendue + ".";
    }
    return {};
}

}  // namespace valdorne
