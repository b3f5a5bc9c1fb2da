// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/commandes_fichier.h"

#include <cctype>
#include <cstdio>
#include <filesystem>

#include "files/fichier_hexa.h"
#include "files/format_image.h"
#include "files/image_binaire.h"

namespace valdorne {

namespace {

constexpr int LongueurEnregistrementHexa = 16;

std::string Hexa4(int valeur) {
    char texte[16];
    std::snprintf(texte, sizeof texte, "%04X", static_cast<unsigned>(valeur));
    return texte;
}

void ChargerHexa(const std::string& chemin, EtatProgramme& etat, EtatFichiers& fichiers,
                 Ecran& ecran) {
    std::string message;
    int lus = 0;
    const bool ok = LireFichierHexa(chemin, etat.Buffer.data(), TailleBuffer, message, lus);
    AfficherNomFichier(fichiers, ecran);
    // Records stored before a failing line are shown too.
    if (lus > 0) {
        ecran.AfficherBuffer();
    }
    if (ok) {
        ecran.Message("L'analyse du fichier s'est terminée avec succés !",
                      "Ouverture du fichier :", Icone::Aucune);
    } else {
        ecran.Message(message, "Attention...", Icone::Avertissement);
    }
}

// nomme: a file named on the command line, that no dialog showed to exist.
void ChargerBinaire(const std::string& chemin, EtatProgramme& etat, EtatFichiers& fichiers,
                    Ecran& ecran, bool nomme) {
    std::string obstacle;
    const int n = ChargerImageBinaire(chemin, etat.Buffer, &obstacle, nomme);
    if (!obstacle.empty()) {
        ecran.Message("Erreur : " + chemin + " " + obstacle + " !", "Erreur d'ouverture...",
                      Icone::Aucune);
        return;
    }
    if (n <= 0) {
        ecran.Message("Le fichier ne contient aucun octet ! ", "Erreur d'ouverture...",
                      Icone::Aucune);
        return;
    }
    AfficherNomFichier(fichiers, ecran);
    ecran.AfficherBuffer();
    ecran.Message(RapportRemplissage(n, etat.TailleMemoire),
                  "Ouverture du fichier :", Icone::Aucune);
}

}  // namespace

std::string TitreFichier(std::string_view nomFichier) {
    // Both separators: a name typed on Windows, or a path of this system.
    const auto p = nomFichier.find_last_of("\\/");
    std::string_view court = nomFichier;
    if (p != std::string_view::npos && p + 1 < nomFichier.size()) {
        court = nomFichier.substr(p + 1);
    }
    std::string titre = " Valdorne  /  Fichier \"";
    titre += court;
    titre += '"';
    return titre;
}

std::string RapportRemplissage(int n, int tailleMemoire) {
    return std::to_string(n) + " octets lus." +
           "\nLe buffer va être actualisé de l'adresse $0000 à $" + Hexa4(n - 1) +
           ".\nAvec cette mémoire de " + std::to_string(tailleMemoire) + " octets, les adresses" +
           "\naccessibles vont de $0000 à $" + Hexa4(tailleMemoire - 1) + "...";
}

void AfficherNomFichier(const EtatFichiers& fichiers, Ecran& ecran) {
    ecran.Titre(TitreFichier(fichiers.NomFichier));
}

namespace {

// What the open command does once a file and its filter are chosen.
void Ouvrir(const ChoixFichier& choix, EtatProgramme& etat, EtatFichiers& fichiers, Ecran& ecran,
            bool nomme = false) {
    fichiers.NomFichier = choix.Chemin;
    fichiers.FiltreOuvrir = choix.Filtre;
    fichiers.FiltreSauver = choix.Filtre;
    if (FiltreHexa(choix.Filtre)) {
        ChargerHexa(choix.Chemin, etat, fichiers, ecran);
    } else {
        ChargerBinaire(choix.Chemin, etat, fichiers, ecran, nomme);
    }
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

void OuvrirFichier(EtatProgramme& etat, EtatFichiers& fichiers, Ecran& ecran) {
    ecran.Statut("Ouvrir un fichier", FondStatut::Operation);
    if (const auto choix = ecran.DialogueOuvrir({fichiers.NomFichier, fichiers.FiltreOuvrir})) {
        Ouvrir(*choix, etat, fichiers, ecran);
    }
    ecran.Statut("", FondStatut::Repos);
    ecran.FocusGrille();
}

void OuvrirFichierNomme(EtatProgramme& etat, EtatFichiers& fichiers, Ecran& ecran,
                        const std::string& chemin) {
    ecran.Statut("Ouvrir un fichier", FondStatut::Operation);
    Ouvrir({chemin, FiltrePourNom(chemin)}, etat, fichiers, ecran, /*nomme=*/true);
    ecran.Statut("", FondStatut::Repos);
    ecran.FocusGrille();
}

std::optional<FichiersConfondus> SauverFichier(const EtatProgramme& etat, EtatFichiers& fichiers,
                                               Ecran& ecran) {
    ecran.Statut("Enregistrer le buffer", FondStatut::Operation);
    std::optional<FichiersConfondus> confondus;
    auto choix = ecran.DialogueSauver({fichiers.NomFichier, fichiers.FiltreSauver});
    if (choix) {
        const FichierNomme noms[] = {{RoleFichier::Sortie, choix->Chemin},
                                     {RoleFichier::Image, fichiers.ImageSimulee}};
        confondus = ChercherFichiersConfondus(noms);
        if (confondus) {
            choix.reset();
        }
    }
    if (choix) {
        fichiers.NomFichier = choix->Chemin;
        fichiers.FiltreSauver = choix->Filtre;
        fichiers.FiltreOuvrir = choix->Filtre;
        const bool ok =
            FiltreHexa(choix->Filtre)
                ? EcrireFichierHexa(etat.TailleMemoire, LongueurEnregistrementHexa, choix->Chemin,
                                    etat.Buffer.data())
                : SauverImageBinaire(choix->Chemin, etat.Buffer.data(), etat.TailleMemoire);
        if (ok) {
            AfficherNomFichier(fichiers, ecran);
        } else {
            ecran.Message("L'enregistrement n'a pas pu être effectué", "Erreur d'enregistrement...",
                          Icone::Aucune);
        }
    }
    ecran.Statut("", FondStatut::Repos);
    ecran.FocusGrille();
    return confondus;
}

}  // namespace valdorne
