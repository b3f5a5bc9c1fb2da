// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/commandes_fichier.h"

#include <cctype>
#include <filesystem>

#include "files/image_binaire.h"

namespace valdorne {

namespace {

constexpr int LongueurEnregistrementHexa = 16;

ResultatOuverture ChargerHexa(const std::string& chemin, ImageMemoire& buffer) {
    ResultatOuverture r;
    const LectureFichierHexa lecture = LireFichierHexa(chemin, buffer.data(), TailleBuffer);
    r.Obstacle = lecture.Obstacle;
    r.Erreur = lecture.Erreur;
    r.Hexa = lecture.Texte;
    r.Octets = lecture.Texte.OctetsLus;
    if (lecture.Obstacle != ObstacleEntree::Aucun) {
        r.Refus = RefusOuverture::Entree;
    } else if (lecture.TropGrand) {
        r.Refus = RefusOuverture::TropGrand;
    } else if (!lecture.Texte.Reussie()) {
        r.Refus = RefusOuverture::Hexa;
    }
    return r;
}

ResultatOuverture ChargerBinaire(const std::string& chemin, ImageMemoire& buffer) {
    ResultatOuverture r;
    const ChargementBinaire c = ChargerImageBinaire(chemin, buffer);
    r.Obstacle = c.Obstacle;
    r.Erreur = c.Erreur;
    r.Octets = c.Octets;
    if (c.Obstacle != ObstacleEntree::Aucun) {
        r.Refus = RefusOuverture::Entree;
    } else if (c.Octets == 0) {
        r.Refus = RefusOuverture::Vide;
    }
    return r;
}

}  // namespace

int FiltrePourNom(std::string_view chemin) {
    std::string extension = std::filesystem::path(chemin).extension().string();
    for (char& c : extension) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (FormatSelonNom(chemin) == FormatImage::Hexa) {
        return extension == ".hex" ? 3 : 4;
    }
    return extension == ".bin" ? 1 : 2;
}

ResultatOuverture ChargerFichier(const std::string& chemin, FormatImage format,
                                 ImageMemoire& buffer) {
    ResultatOuverture r =
        format == FormatImage::Hexa ? ChargerHexa(chemin, buffer) : ChargerBinaire(chemin, buffer);
    r.Chemin = chemin;
    r.Format = format;
    return r;
}

ResultatEnregistrement EnregistrerFichier(const std::string& chemin, FormatImage format,
                                          const std::uint8_t* octets, int taille) {
    ResultatEnregistrement r;
    r.Chemin = chemin;
    r.Format = format;
    r.Octets = taille;
    r.Reussi = format == FormatImage::Hexa ? EcrireFichierHexa(taille, LongueurEnregistrementHexa,
                                                               chemin, octets, &r.Raison)
                                           : SauverImageBinaire(chemin, octets, taille, &r.Raison);
    return r;
}

}  // namespace valdorne
