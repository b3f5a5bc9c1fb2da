// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandes_fichier.h"

#include "textes/fichiers.h"

namespace valdorne {

namespace {

void Montrer(const textes::fenetre::Boite& boite, Ecran& ecran) {
    ecran.Message(boite.Texte, boite.Titre, boite.Symbole);
}

// nomme: a file named on the command line, that no dialog showed to exist.
void Ouvrir(const ChoixFichier& choix, EtatProgramme& etat, EtatFichiers& fichiers, Ecran& ecran,
            bool nomme = false) {
    fichiers.NomFichier = choix.Chemin;
    fichiers.FiltreOuvrir = choix.Filtre;
    fichiers.FiltreSauver = choix.Filtre;
    ResultatOuverture r = ChargerFichier(choix.Chemin, etat.Buffer);
    // A dialog only hands over a file it saw: one gone meanwhile has no byte to give.
    const bool absent =
        r.Obstacle == ObstacleEntree::Introuvable || r.Obstacle == ObstacleEntree::Illisible;
    if (absent && !nomme) {
        r.Refus = RefusOuverture::Vide;
    }
    // Records, even some before a refused line: the file is the buffer's now.
    const bool enregistrements = r.Refus == RefusOuverture::Aucun ||
                                 r.Refus == RefusOuverture::Hexa || r.Refus == RefusOuverture::Srec;
    if (!enregistrements) {
        Montrer(textes::fenetre::BoiteOuverture(r, etat.TailleMemoire()), ecran);
        return;
    }
    // The next save writes what was read, whatever the filter it was chosen under.
    if (Filtre(choix.Filtre).Format != r.Format) {
        fichiers.FiltreSauver = FiltrePourFormat(choix.Chemin, r.Format);
        fichiers.FiltreOuvrir = fichiers.FiltreSauver;
    }
    AfficherNomFichier(fichiers, ecran);
    etat.Buffer.Publier();  // the grid follows
    // Only a whole file is what the buffer now holds.
    if (r.Reussie()) {
        etat.Buffer.MarquerReference();
    }
    Montrer(textes::fenetre::BoiteOuverture(r, etat.TailleMemoire()), ecran);
}

}  // namespace

void AfficherNomFichier(const EtatFichiers& fichiers, Ecran& ecran) {
    ecran.Titre(textes::fenetre::TitreFichier(fichiers.NomFichier));
}

void OuvrirFichier(EtatProgramme& etat, EtatFichiers& fichiers, Ecran& ecran) {
    ecran.Statut(textes::fenetre::StatutOuvrir(), FondStatut::Operation);
    if (const auto choix = ecran.DialogueOuvrir({fichiers.NomFichier, fichiers.FiltreOuvrir})) {
        Ouvrir(*choix, etat, fichiers, ecran);
    }
    ecran.Statut("", FondStatut::Repos);
    ecran.FocusGrille();
}

void OuvrirFichierNomme(EtatProgramme& etat, EtatFichiers& fichiers, Ecran& ecran,
                        const std::string& chemin) {
    ecran.Statut(textes::fenetre::StatutOuvrir(), FondStatut::Operation);
    Ouvrir({chemin, FiltrePourNom(chemin)}, etat, fichiers, ecran, /*nomme=*/true);
    ecran.Statut("", FondStatut::Repos);
    ecran.FocusGrille();
}

std::optional<FichiersConfondus> SauverFichier(EtatProgramme& etat, EtatFichiers& fichiers,
                                               Ecran& ecran) {
    ecran.Statut(textes::fenetre::StatutSauver(), FondStatut::Operation);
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
        const ResultatEnregistrement r = EnregistrerFichier(
            choix->Chemin, Filtre(choix->Filtre).Format, etat.Buffer.data(), etat.TailleMemoire());
        if (r.Reussi) {
            etat.Buffer.MarquerReference();
            AfficherNomFichier(fichiers, ecran);
        } else {
            Montrer(textes::fenetre::BoiteEnregistrement(r), ecran);
        }
    }
    ecran.Statut("", FondStatut::Repos);
    ecran.FocusGrille();
    return confondus;
}

}  // namespace valdorne
