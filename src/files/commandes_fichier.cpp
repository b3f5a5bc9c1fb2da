// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/commandes_fichier.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "files/fichier_srec.h"
#include "files/image_binaire.h"

namespace valdorne {

namespace {

constexpr int LongueurEnregistrement = 16;

}  // namespace

int FiltrePourNom(std::string_view chemin) {
    return FiltrePourFormat(chemin, FormatSelonNom(chemin));
}

namespace {

// A filter's patterns between spaces, so that " *.hex " finds a whole one.
std::string Entoure(std::string_view motifs) {
    std::string t = " ";
    t += motifs;
    t += ' ';
    return t;
}

}  // namespace

int FiltrePourFormat(std::string_view chemin, FormatImage format) {
    std::string extension = std::filesystem::path(chemin).extension().string();
    for (char& c : extension) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    int parDefaut = 0;
    for (std::size_t i = 0; i < FiltresFichier.size(); ++i) {
        const FiltreFichier& f = FiltresFichier[i];
        if (f.Format != format) {
            continue;
        }
        if (f.Motif == "*.*") {
            parDefaut = static_cast<int>(i) + 1;
        } else if (!extension.empty() &&
                   Entoure(f.Motif).find(" *" + extension + " ") != std::string::npos) {
            return static_cast<int>(i) + 1;
        }
    }
    return parDefaut;
}

ResultatOuverture ChargerFichier(const std::string& chemin, ImageMemoire& buffer) {
    ResultatOuverture r;
    r.Chemin = chemin;
    // Read whole first: the content decides, and a text format may be long.
    const Entree entree = LireEntree(chemin, PlafondFichierHexa);
    if (!entree.Lue()) {
        r.Refus = RefusOuverture::Entree;
        r.Obstacle = entree.Obstacle;
        r.Erreur = entree.Erreur;
        return r;
    }
    if (entree.Octets.empty()) {
        r.Refus = RefusOuverture::Vide;
        return r;
    }
    const ChoixFormat choix = ChoisirFormat(entree.Octets, chemin);
    r.Nature = choix.Nature;
    r.Format = choix.Format;
    r.FormatNom = choix.FormatNom;
    if (choix.Cause != ChoixFormat::Refus::Aucun) {
        r.Refus = choix.Cause == ChoixFormat::Refus::Texte ? RefusOuverture::Texte
                                                           : RefusOuverture::NommeEnTexte;
        return r;
    }
    if (r.Format == FormatImage::Binaire) {
        const auto n = std::min(entree.Octets.size(), buffer.size());
        std::copy_n(entree.Octets.begin(), n, buffer.begin());
        r.Octets = static_cast<int>(n);
        return r;
    }
    if (entree.Tronquee) {
        r.Refus = RefusOuverture::TropGrand;
        return r;
    }
    const DecodageImage d = DecoderImage(entree.Octets, r.Format, buffer);
    r.Hexa = d.Hexa;
    r.Srec = d.Srec;
    r.Octets = r.Format == FormatImage::Hexa ? d.Hexa.OctetsLus : d.Srec.Octets;
    if (!d.Reussi()) {
        r.Refus = r.Format == FormatImage::Hexa ? RefusOuverture::Hexa : RefusOuverture::Srec;
    }
    return r;
}

ResultatEnregistrement EnregistrerFichier(const std::string& chemin, FormatImage format,
                                          const std::uint8_t* octets, int taille) {
    ResultatEnregistrement r;
    r.Chemin = chemin;
    r.Format = format;
    r.Octets = taille;
    switch (format) {
        case FormatImage::Hexa:
            r.Reussi = EcrireFichierHexa(taille, LongueurEnregistrement, chemin, octets, &r.Echec);
            break;
        case FormatImage::Srec:
            r.Reussi = EcrireFichierSrec(taille, LongueurEnregistrement, chemin, octets, &r.Echec);
            break;
        case FormatImage::Binaire:
            r.Reussi = SauverImageBinaire(chemin, octets, taille, &r.Echec);
            break;
    }
    return r;
}

}  // namespace valdorne
