// SPDX-License-Identifier: GPL-3.0-or-later
#include "textes/indications.h"

#include "commun/hexa.h"

namespace valdorne::textes::fenetre {

namespace {

std::string NomType(int index) {
    return std::string(CatalogueMemoires[static_cast<std::size_t>(index)].Type);
}

}  // namespace

std::string TailleCourte(int octets) {
    return octets < 1024
               ? Remplir(Traduire("Indications", "%1 o"), {std::to_string(octets)})
               : Remplir(Traduire("Indications", "%1 ko"), {std::to_string(octets / 1024)});
}

std::string StatutRepetition(const RepetitionLecture& r) {
    return Remplir(Traduire("Indications", "Répété tous les %1"), {TailleCourte(r.Periode)});
}

std::string Repetition(const RepetitionLecture& r, const EntreeMemoire& type) {
    const std::string constat =
        Remplir(Traduire("Indications",
                         "Les données lues se répètent tous les %1 octets, moins "
                         "que les %2 d'une %3 : la puce est peut-être plus petite"),
                {std::to_string(r.Periode), std::to_string(type.Taille), std::string(type.Type)});
    if (r.Types.empty()) {
        return Remplir(Traduire("Indications", "%1."), {constat});
    }
    // "une 24C02", "une 24C02 ou une 24C04", "une 24C01, une 24C02 ou une 24C04".
    std::string types = Remplir(Traduire("Indications", "une %1"), {NomType(r.Types[0])});
    for (std::size_t i = 1; i < r.Types.size(); ++i) {
        const std::string suivant = NomType(r.Types[i]);
        types = i + 1 == r.Types.size()
                    ? Remplir(Traduire("Indications", "%1 ou une %2"), {types, suivant})
                    : Remplir(Traduire("Indications", "%1, une %2"), {types, suivant});
    }
    return Remplir(Traduire("Indications", "%1 (%2 ?)."), {constat, types});
}

std::string IndicationAdresse(RefusAdresse refus, int tailleMemoire) {
    const std::string fin = HexaDollar(static_cast<unsigned>(tailleMemoire - 1), 4);
    switch (refus) {
        case RefusAdresse::Aucun:
        case RefusAdresse::Vide:
            return Remplir(Traduire("Indications",
                                    "Une adresse hexadécimale de $0000 à %1, avec ou sans « $ »."),
                           {fin});
        case RefusAdresse::PasHexadecimal:
            return Remplir(
                Traduire("Indications",
                         "Chiffres hexadécimaux seulement (0 à 9, A à F), de $0000 à %1."),
                {fin});
        case RefusAdresse::HorsMemoire:
            return Remplir(
                Traduire("Indications", "Hors de la mémoire : ses adresses vont de $0000 à %1."),
                {fin});
    }
    return {};
}

std::string FichierRecentDisparu(std::string_view chemin) {
    return Remplir(Traduire("Indications",
                            "Le fichier %1 n'existe plus : il est retiré de la liste "
                            "des fichiers récents."),
                   {chemin});
}

std::string BusI2cUtilise(std::string_view chemin, int adresse) {
    return Remplir(Traduire("Indications", "Bus %1, adresse %2"),
                   {chemin, HexaDollar(static_cast<unsigned>(adresse), 2)});
}

}  // namespace valdorne::textes::fenetre
