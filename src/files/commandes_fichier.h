// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's two file commands, Open and Save, once the dialog has given a
// path and a filter: they load the buffer or write it and say what they did.
// The window asks, puts words on the result and shows them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "commun/etat_programme.h"
#include "commun/lecture_sure.h"
#include "files/fichier_hexa.h"
#include "files/format_image.h"

namespace valdorne {

// One filter of both dialogs: its pattern and the format it stands for. On
// this system "*.*" only matches names that hold a dot.
struct FiltreFichier {
    std::string_view Motif;
    FormatImage Format;
};

// Entry i is filter index i + 1 (the dialogs' index is 1-based).
inline constexpr std::array<FiltreFichier, 4> FiltresFichier{{
    {"*.bin", FormatImage::Binaire},
    {"*.*", FormatImage::Binaire},
    {"*.hex", FormatImage::Hexa},
    {"*.*", FormatImage::Hexa},
}};

// The format of a filter index; binary for an index out of the list.
constexpr FormatImage FormatDuFiltre(int filtre) {
    return filtre >= 1 && filtre <= static_cast<int>(FiltresFichier.size())
               ? FiltresFichier[static_cast<std::size_t>(filtre - 1)].Format
               : FormatImage::Binaire;
}

// What the file commands remember during one run (nothing of it is saved).
struct EtatFichiers {
    std::string NomFichier = "*.bin";  // full path of the last file chosen in a dialog
    int FiltreOuvrir = 1;              // filter index each dialog opens on
    int FiltreSauver = 1;
};

// The filter that stands for a file named without a dialog, on the window's
// command line: Intel HEX for the names FormatSelonNom gives as such (.hex,
// .ihx, .ihex, in any case), a binary image otherwise, S-record names included,
// as the open command's binary filter would; "*.hex" and "*.bin" for those
// extensions, "*.*" for the others, so that the next dialog lists the file's
// neighbours.
int FiltrePourNom(std::string_view chemin);

// Why an open loaded nothing, or not all.
enum class RefusOuverture : std::uint8_t {
    Aucun,
    Entree,     // the file could not be read: Obstacle, Erreur
    TropGrand,  // an Intel HEX file of more than PlafondFichierHexa bytes
    Vide,       // a binary file without a byte
    Hexa,       // an Intel HEX refusal: Hexa
};

struct ResultatOuverture {
    std::string Chemin;
    FormatImage Format = FormatImage::Binaire;
    RefusOuverture Refus = RefusOuverture::Aucun;
    ObstacleEntree Obstacle = ObstacleEntree::Aucun;
    int Erreur = 0;  // errno behind Obstacle
    // Bytes that landed from address 0 (binary), or data bytes examined (Intel
    // HEX, see LectureHexa::OctetsLus).
    int Octets = 0;
    LectureHexa Hexa;

    bool Reussie() const { return Refus == RefusOuverture::Aucun; }
    // Whether the buffer may have changed, so that the grid is redrawn:
    // records before a refused line are kept.
    bool BufferTouche() const { return Octets > 0; }
};

// Loads the buffer from chemin in the given format: a binary image from
// address 0 (at most the whole buffer; bytes past the file keep their
// contents), or Intel HEX records over what the buffer holds.
ResultatOuverture ChargerFichier(const std::string& chemin, FormatImage format,
                                 ImageMemoire& buffer);

struct ResultatEnregistrement {
    std::string Chemin;
    FormatImage Format = FormatImage::Binaire;
    int Octets = 0;  // asked for; all of them reached the disk when Reussi
    bool Reussi = false;
    std::string Raison;  // the safe writer's, when it failed
};

// Saves the first `taille` bytes of octets in the format: Intel HEX records of
// 16 bytes, or a binary image. A failed save leaves any earlier file as it was.
ResultatEnregistrement EnregistrerFichier(const std::string& chemin, FormatImage format,
                                          const std::uint8_t* octets, int taille);

}  // namespace valdorne
