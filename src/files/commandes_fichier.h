// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's two file commands, Open and Save, and the caption that names the
// current file. They talk to the user only through Ecran and work on the shared
// EtatProgramme, so the window wires them as:
//     OuvrirFichier(etat, fichiers, ecran);   // OptionOuvrirFichier, BoutonOuvrir
//     SauverFichier(etat, fichiers, ecran);   // OptionSauverFichier, BoutonSauver
// with one EtatFichiers that lives as long as the window.
//
// What the window's Ecran must do for them:
//  - DialogueOuvrir / DialogueSauver show a file dialog with the four filters
//    below (FiltresFichier, in that order; Filtre is 1-based), no title of their
//    own and no default suffix, the proposed name in the name box and the
//    proposed filter selected; they return the chosen path and the filter the
//    user ended on, or nothing when cancelled. Open accepts only an existing
//    file. Save asks before overwriting an existing file and refuses a
//    read-only one.
//  - Titre sets the main window caption; the caption before any file is
//    TitreInitial.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "commun/ecran.h"
#include "commun/etat_programme.h"
#include "commun/fichiers_confondus.h"

namespace valdorne {

// The filter list of both dialogs, as one text: label|pattern|label|pattern...
inline constexpr std::string_view ListeFiltresFichier =
    "fichier binaire BIN (*.bin)|*.bin|tout fichier binaire (*.*)|*.*|"
    "fichier Intel HEXA (*.hex)|*.hex|tout fichier au format Intel HEXA (*.*)|*.*";

struct FiltreFichier {
    std::string_view Libelle;  // shown in the dialog; holds its pattern in brackets
    std::string_view Motif;
    bool Hexa;  // the format the filter stands for: Intel HEX, otherwise binary
};

// The same list, one entry per filter; entry i is filter index i + 1. On this
// system "*.*" only matches names that hold a dot.
inline constexpr std::array<FiltreFichier, 4> FiltresFichier{{
    {"fichier binaire BIN (*.bin)", "*.bin", false},
    {"tout fichier binaire (*.*)", "*.*", false},
    {"fichier Intel HEXA (*.hex)", "*.hex", true},
    {"tout fichier au format Intel HEXA (*.*)", "*.*", true},
}};

// The format is chosen by the filter, never by the name's extension.
constexpr bool FiltreHexa(int filtre) {
    return filtre == 3 || filtre == 4;
}

inline constexpr std::string_view TitreInitial = " Valdorne";

// What the file commands remember during one run (nothing of it is saved).
struct EtatFichiers {
    std::string NomFichier = "*.bin";  // full path of the last file chosen in a dialog
    int FiltreOuvrir = 1;              // filter index each dialog opens on
    int FiltreSauver = 1;
    // The simulated chip's file, written back when the program ends: a save
    // there would be lost, so it is refused.
    std::string ImageSimulee;
};

// Loads the buffer from a binary image (filters 1, 2) or an Intel HEX file (3, 4).
void OuvrirFichier(EtatProgramme& etat, EtatFichiers& fichiers, Ecran& ecran);

// The filter that stands for a file named without a dialog, on the window's
// command line: Intel HEX for the names FormatSelonNom gives as such (.hex,
// .ihx, .ihex, in any case), a binary image otherwise, S-record names included,
// as the open command's binary filter would; "*.hex" and "*.bin" for those
// extensions, "*.*" for the others, so that the next dialog lists the file's
// neighbours.
int FiltrePourNom(std::string_view chemin);

// Loads the buffer from `chemin` as the open command does once its dialog is
// confirmed with FiltrePourNom(chemin): same status line, caption, grid and
// report box, and the next dialogs propose this file and its filter.
void OuvrirFichierNomme(EtatProgramme& etat, EtatFichiers& fichiers, Ecran& ecran,
                        const std::string& chemin);

// Saves the first TailleMemoire bytes of the buffer in the format of the filter.
// A file chosen that is the simulated chip's image is not written: the pair is
// returned, for the window to say.
std::optional<FichiersConfondus> SauverFichier(const EtatProgramme& etat, EtatFichiers& fichiers,
                                               Ecran& ecran);

// Sets the window caption from NomFichier.
void AfficherNomFichier(const EtatFichiers& fichiers, Ecran& ecran);

// The caption for a file name: " Valdorne  /  Fichier \"short name\"", where the
// short name follows the last '\' or '/', unless there is none or the name ends
// with it, in which case it is the whole name.
std::string TitreFichier(std::string_view nomFichier);

// The report shown after a binary load of n bytes (n > 0).
std::string RapportRemplissage(int n, int tailleMemoire);

}  // namespace valdorne
