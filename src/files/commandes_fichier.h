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

// One filter of both dialogs: its patterns, the format a save under it
// writes, and the extension a save adds to a name that has none. On this
// system "*.*" only matches names that hold a dot.
struct FiltreFichier {
    std::string_view Motif;
    FormatImage Format;
    std::string_view Extension;  // without its dot
};

// Entry i is filter index i + 1 (the dialogs' index is 1-based): the four of
// old, then S-record.
inline constexpr std::array<FiltreFichier, 6> FiltresFichier{{
    {"*.bin", FormatImage::Binaire, "bin"},
    {"*.*", FormatImage::Binaire, "bin"},
    {"*.hex", FormatImage::Hexa, "hex"},
    {"*.*", FormatImage::Hexa, "hex"},
    {"*.srec *.s19 *.s28 *.s37 *.mot", FormatImage::Srec, "srec"},
    {"*.*", FormatImage::Srec, "srec"},
}};

// The filter of an index; the first for an index out of the list.
constexpr const FiltreFichier& Filtre(int filtre) {
    return filtre >= 1 && filtre <= static_cast<int>(FiltresFichier.size())
               ? FiltresFichier[static_cast<std::size_t>(filtre - 1)]
               : FiltresFichier[0];
}

// What the file commands remember during one run (nothing of it is saved).
struct EtatFichiers {
    std::string NomFichier = "*.bin";  // full path of the last file chosen in a dialog
    int FiltreOuvrir = 1;              // filter index each dialog opens on
    int FiltreSauver = 1;
    // The simulated chip's file, written back when the program ends: a save
    // there would be lost, so it is refused.
    std::string ImageSimulee;
};

// The filter that stands for a file named without a dialog, on the window's
// command line, so that the next dialog lists the file's neighbours and saves
// in its format: the format FormatSelonNom gives the name, with the filter of
// its own pattern when the extension is one ("*.bin", "*.hex", the S-record
// ones), else the format's "*.*".
int FiltrePourNom(std::string_view chemin);

// The same for a file whose format is known: the filter of that format whose
// pattern the name matches, else the format's "*.*".
int FiltrePourFormat(std::string_view chemin, FormatImage format);

// Why an open loaded nothing, or not all.
enum class RefusOuverture : std::uint8_t {
    Aucun,
    Entree,        // the file could not be read: Obstacle, Erreur
    TropGrand,     // a text format file of more than PlafondFichierHexa bytes
    Vide,          // no byte at all
    Texte,         // text, neither Intel HEX nor S-record: Nature
    NommeEnTexte,  // binary data under a name that says FormatNom
    Hexa,          // an Intel HEX refusal: Hexa
    Srec,          // an S-record refusal: Srec
};

struct ResultatOuverture {
    std::string Chemin;
    FormatImage Format = FormatImage::Binaire;  // what the content was taken for
    RefusOuverture Refus = RefusOuverture::Aucun;
    ObstacleEntree Obstacle = ObstacleEntree::Aucun;
    int Erreur = 0;  // errno behind Obstacle
    // Bytes that landed from address 0 (binary), or data bytes examined (a
    // text format, see LectureHexa::OctetsLus).
    int Octets = 0;
    FormatImage FormatNom = FormatImage::Binaire;  // NommeEnTexte: what the name says
    NatureContenu Nature;
    LectureHexa Hexa;  // line numbers counted in the file
    LectureSrec Srec;

    bool Reussie() const { return Refus == RefusOuverture::Aucun; }
    // Whether the buffer may have changed, so that the grid is redrawn:
    // records before a refused line are kept.
    bool BufferTouche() const { return Octets > 0; }
};

// Loads the buffer from chemin in the format its content shows, as the
// command line tells it: Intel HEX or S-record records over what the buffer
// holds, else a binary image from address 0 (at most the whole buffer; bytes
// past the file keep their contents). Text that is neither, and binary data
// under a text format's name, are refused and leave the buffer as it was.
ResultatOuverture ChargerFichier(const std::string& chemin, ImageMemoire& buffer);

struct ResultatEnregistrement {
    std::string Chemin;
    FormatImage Format = FormatImage::Binaire;
    int Octets = 0;  // asked for; all of them reached the disk when Reussi
    bool Reussi = false;
    EchecEcriture Echec;  // the safe writer's, when it failed
};

// Saves the first `taille` bytes of octets in the format: Intel HEX or S1
// records of 16 bytes, or a binary image. A failed save leaves any earlier file as it was.
ResultatEnregistrement EnregistrerFichier(const std::string& chemin, FormatImage format,
                                          const std::uint8_t* octets, int taille);

}  // namespace valdorne
