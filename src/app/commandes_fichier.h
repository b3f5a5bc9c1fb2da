// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's two file commands, Open and Save, and the caption that names the
// current file. They talk to the user only through Ecran and work on the shared
// EtatProgramme, so the window wires them as:
//     OuvrirFichier(etat, fichiers, ecran);   // OptionOuvrirFichier, BoutonOuvrir
//     SauverFichier(etat, fichiers, ecran);   // OptionSauverFichier, BoutonSauver
// with one EtatFichiers that lives as long as the window. The loading and
// saving are the files floor's (files/commandes_fichier.h), the words
// textes/fichiers.h's.
//
// What the window's Ecran must do for them:
//  - DialogueOuvrir / DialogueSauver show a file dialog with the filters of
//    FiltresFichier (in that order; Filtre is 1-based), no title of their own,
//    the proposed name in the name box and the proposed filter selected; they
//    return the chosen path and the filter the user ended on, or nothing when
//    cancelled. Open accepts only an existing file. Save gives a name without
//    an extension the filter's, asks before overwriting an existing file and
//    refuses a read-only one.
//  - Titre sets the main window caption; the caption before any file is
//    textes::fenetre::TitreInitial.

#include <optional>
#include <string>

#include "commun/ecran.h"
#include "commun/etat_programme.h"
#include "commun/fichiers_confondus.h"
#include "files/commandes_fichier.h"

namespace valdorne {

// Loads the buffer from the file chosen in the dialog, in the format its
// content shows (the filter only lists the files). A whole file leaves the
// buffer not modified; the records before a refused line are a change.
void OuvrirFichier(EtatProgramme& etat, EtatFichiers& fichiers, Ecran& ecran);

// Loads the buffer from `chemin` as the open command does once its dialog is
// confirmed with FiltrePourNom(chemin): same status line, caption, grid and
// report box, and the next dialogs propose this file and its filter.
void OuvrirFichierNomme(EtatProgramme& etat, EtatFichiers& fichiers, Ecran& ecran,
                        const std::string& chemin);

// Saves the first TailleMemoire bytes of the buffer in the format of the filter;
// once saved, the buffer is no longer modified. A file chosen that is the
// simulated chip's image is not written: the pair is returned, for the window
// to say.
std::optional<FichiersConfondus> SauverFichier(EtatProgramme& etat, EtatFichiers& fichiers,
                                               Ecran& ecran);

// Sets the window caption from NomFichier.
void AfficherNomFichier(const EtatFichiers& fichiers, Ecran& ecran);

}  // namespace valdorne
