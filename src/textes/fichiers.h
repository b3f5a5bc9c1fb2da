// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the two programs say of the file commands and readers: the window in
// its language (namespace fenetre: French, or its translation), valdorne-cli
// in English (namespace cli). Each function puts words on one result or cause
// of the files floor; none decides anything.

#include <string>
#include <string_view>

#include "commun/ecran.h"
#include "commun/ecriture_sure.h"
#include "commun/lecture_sure.h"
#include "files/commandes_fichier.h"
#include "files/fichier_hexa.h"
#include "files/fichier_srec.h"
#include "files/format_image.h"
#include "files/sauvegardes.h"
#include "textes/traduction.h"

namespace valdorne::textes {

namespace fenetre {

inline constexpr std::string_view TitreInitial = " Valdorne";

// " Valdorne  /  Fichier \"short name\"", where the short name follows the
// last '\' or '/', unless there is none or the name ends with it, in which
// case it is the whole name.
std::string TitreFichier(std::string_view nomFichier);

// The dialogs' filter labels, one per entry of FiltresFichier, in its order;
// each holds its pattern in brackets.
std::string LibelleFiltre(std::size_t index);

// The status line while a dialog is open.
std::string StatutOuvrir();
std::string StatutSauver();

// A box as the window shows it.
struct Boite {
    std::string Texte;
    std::string Titre;
    Icone Symbole = Icone::Aucune;
};

// The box after an open: the report of what was loaded, or why it was not.
Boite BoiteOuverture(const ResultatOuverture& r, int tailleMemoire);

// The box after a failed save.
Boite BoiteEnregistrement(const ResultatEnregistrement& r);

// The report shown after a binary load of n bytes (n > 0).
std::string RapportRemplissage(int n, int tailleMemoire);

// Why an input was not read, to follow its name: "est un dossier, pas un fichier".
std::string RaisonEntree(ObstacleEntree obstacle, int erreur);

// One Intel HEX or S-record refusal, as the box says it.
std::string RefusHexa(const LectureHexa& lecture);
std::string RefusSrec(const LectureSrec& lecture);

}  // namespace fenetre

namespace cli {

// Why an input was not read, to follow its name: "is a directory, not a file".
std::string RaisonEntree(ObstacleEntree obstacle, int erreur);

// A reader's refusal, "line N: ..." with the line counted in the file.
std::string RefusHexa(const LectureHexa& lecture);
std::string RefusSrec(const LectureSrec& lecture);
std::string RefusDecodage(const DecodageImage& d);

// What a text that is no image looks like: "it is text, neither Intel HEX nor
// S-record; its first line: \"...\"".
std::string AspectTexte(const NatureContenu& n);

const char* NomFormat(FormatImage format);  // "Intel HEX", "S-record", "binary"

// How messages name a file: its path, or "standard input" / "standard output".
std::string NomEntree(const std::string& chemin);
std::string NomSortie(const std::string& chemin);

// Why an input was not taken as an image: "<name>: <reason>".
std::string RefusChargement(const ChargementImage& c);

inline constexpr std::string_view SortieTerminal =
    "standard output is a terminal: binary data would garble it (redirect it to a "
    "file or a pipe, or name a text format with -f hex or -f srec)";

// "<path>: cannot be written: <reason>".
std::string NonEcrit(const std::string& chemin, FormatImage format, const EchecEcriture& echec);

// Why the safe writer failed, in the system's own words where it has some:
// "<target> (where the link leads): Permission denied; ...".
std::string RaisonEcriture(const EchecEcriture& echec);

// Why a save of that format failed: the safe writer's reason, or what the
// format cannot hold when it did not fail.
std::string RaisonEcriture(FormatImage format, const EchecEcriture& echec);

// Why no backup was kept: "<file>: <reason>".
std::string EchecSauvegarde(const Sauvegarde& s);

}  // namespace cli

}  // namespace valdorne::textes
