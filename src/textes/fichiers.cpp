// SPDX-License-Identifier: GPL-3.0-or-later
#include "textes/fichiers.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace valdorne::textes {

namespace {

std::string Format(const char* modele, auto... valeurs) {
    char texte[160];
    std::snprintf(texte, sizeof texte, modele, valeurs...);
    return texte;
}

// One wording per obstacle, in the order of ObstacleEntree; Illisible takes
// the system's reason (%1 in the window's, after it in the command line's).
struct MotsObstacle {
    ObstacleEntree Obstacle;
    const char* Francais;
    const char* Anglais;
};

// clang-format off
constexpr std::array<MotsObstacle, 8> MotsObstacles{{
    {ObstacleEntree::Aucun, "", ""},
    {ObstacleEntree::Introuvable, QT_TRANSLATE_NOOP("Fichiers", "est introuvable"), "no such file"},
    {ObstacleEntree::Dossier, QT_TRANSLATE_NOOP("Fichiers", "est un dossier, pas un fichier"),
     "is a directory, not a file"},
    {ObstacleEntree::Fifo,
     QT_TRANSLATE_NOOP("Fichiers", "est un tube nommé (FIFO), pas un fichier ordinaire"),
     "is a FIFO (named pipe), not a regular file"},
    {ObstacleEntree::PeripheriqueCaracteres,
     QT_TRANSLATE_NOOP("Fichiers", "est un périphérique (mode caractère), pas un fichier ordinaire"),
     "is a character device, not a regular file"},
    {ObstacleEntree::PeripheriqueBloc,
     QT_TRANSLATE_NOOP("Fichiers", "est un périphérique (mode bloc), pas un fichier ordinaire"),
     "is a block device, not a regular file"},
    {ObstacleEntree::Socket, QT_TRANSLATE_NOOP("Fichiers", "est une socket, pas un fichier ordinaire"),
     "is a socket, not a regular file"},
    {ObstacleEntree::Illisible, QT_TRANSLATE_NOOP("Fichiers", "ne peut pas être lu (%1)"), "cannot be read: "},
}};

// The nine checks of a line, then the two across lines: the window's box
// texts, and the command line's words (which follow "line N: ").
struct MotsRefus {
    valdorne::RefusHexa Refus;
    const char* Francais;
    const char* Anglais;
};

constexpr std::array<MotsRefus, NombreRefusHexa> MotsRefusHexa{{
    {valdorne::RefusHexa::Format,
     QT_TRANSLATE_NOOP("Fichiers", "Erreur : le fichier n'est pas au format HEXA de chez Intel !"),
     "not an Intel HEX record"},
    {valdorne::RefusHexa::Nombre,
     QT_TRANSLATE_NOOP("Fichiers", "Erreur : nombre d'octets de l'échantillon inconnu !"),
     "the byte count is not two hexadecimal digits"},
    {valdorne::RefusHexa::TropLong,
     QT_TRANSLATE_NOOP("Fichiers", "Erreur : trop de données sur une même ligne (maxi : 32o) !"),
     "more than 32 data bytes in one record"},
    {valdorne::RefusHexa::Adresse,
     QT_TRANSLATE_NOOP("Fichiers", "Erreur : adresse de l'échantillon incorrecte !"),
     "the address is not four hexadecimal digits"},
    {valdorne::RefusHexa::Capacite,
     QT_TRANSLATE_NOOP("Fichiers", "Erreur : le nombre de données dépasse la capacité du Buffer !"),
     "the data goes past address 0x3FFFF, the end of the largest memory"},
    {valdorne::RefusHexa::SommeAbsente,
     QT_TRANSLATE_NOOP("Fichiers", "Erreur : absence de la somme de controle !"),
     "no checksum at the end of the record: the line is shorter than its byte count says"},
    {valdorne::RefusHexa::Donnees,
     QT_TRANSLATE_NOOP("Fichiers", "Erreur : certaines données sont invalides (non HEXA) !"),
     "a data byte is not two hexadecimal digits"},
    {valdorne::RefusHexa::Somme,
     QT_TRANSLATE_NOOP("Fichiers", "Erreur : mauvaise valeur de la somme de contrôle !"),
     "wrong checksum"},
    // The window says what it says of an unreadable type; the command line names it.
    {valdorne::RefusHexa::TypeInconnu,
     QT_TRANSLATE_NOOP("Fichiers", "Erreur : mauvaise valeur de la somme de contrôle !"),
     "record type %02X is none of Intel HEX's (00 to 05)"},
    {valdorne::RefusHexa::ApresSomme,
     QT_TRANSLATE_NOOP("Fichiers", "Erreur : du texte suit la somme de contrôle !"),
     "text after the record's checksum (two records on one line?)"},
    // These two name their facts: the window's with %1..., the command line's printf.
    {valdorne::RefusHexa::ApresFin,
     QT_TRANSLATE_NOOP("Fichiers", "Erreur : la ligne %1 suit l'enregistrement de fin de la ligne %2 !"),
     "text after the end record of line %d"},
    {valdorne::RefusHexa::Contradiction,
     QT_TRANSLATE_NOOP("Fichiers", "Erreur : ligne %1, l'adresse $%2 reçoit $%3 après $%4 !"),
     "address 0x%04X already holds 0x%02X from an earlier record, this one gives 0x%02X"},
}};
// clang-format on

constexpr bool DansLOrdre() {
    for (std::size_t i = 0; i < MotsObstacles.size(); ++i) {
        if (static_cast<std::size_t>(MotsObstacles[i].Obstacle) != i) {
            return false;
        }
    }
    for (std::size_t i = 0; i < MotsRefusHexa.size(); ++i) {
        if (static_cast<std::size_t>(MotsRefusHexa[i].Refus) != i) {
            return false;
        }
    }
    return true;
}
static_assert(DansLOrdre(), "one wording per cause, in the order of the causes");

const MotsRefus& Mots(valdorne::RefusHexa refus) {
    return MotsRefusHexa[static_cast<std::size_t>(refus)];
}

constexpr char HexaTropGrand[] = QT_TRANSLATE_NOOP(
    "Fichiers", "Erreur : le fichier est trop grand pour un fichier HEXA (plus de 64 Mio) !");

std::string Tr(const char* francais) {
    return Traduire("Fichiers", francais);
}

std::string Nombre(long long n) {
    return std::to_string(n);
}

}  // namespace

namespace fenetre {

std::string TitreFichier(std::string_view nomFichier) {
    // Both separators: a name typed on Windows, or a path of this system.
    const auto p = nomFichier.find_last_of("\\/");
    std::string_view court = nomFichier;
    if (p != std::string_view::npos && p + 1 < nomFichier.size()) {
        court = nomFichier.substr(p + 1);
    }
    return Remplir(Traduire("Fichiers", " Valdorne  /  Fichier \"%1\""), {court});
}

namespace {

constexpr std::array<const char*, FiltresFichier.size()> LibellesFiltres{{
    QT_TRANSLATE_NOOP("Fichiers", "fichier binaire BIN (*.bin)"),
    QT_TRANSLATE_NOOP("Fichiers", "tout fichier binaire (*.*)"),
    QT_TRANSLATE_NOOP("Fichiers", "fichier Intel HEXA (*.hex)"),
    QT_TRANSLATE_NOOP("Fichiers", "tout fichier au format Intel HEXA (*.*)"),
    QT_TRANSLATE_NOOP("Fichiers", "fichier S-record (*.srec *.s19 *.s28 *.s37 *.mot)"),
    QT_TRANSLATE_NOOP("Fichiers", "tout fichier au format S-record (*.*)"),
}};

}  // namespace

std::string LibelleFiltre(std::size_t index) {
    return index < LibellesFiltres.size() ? Tr(LibellesFiltres[index]) : std::string();
}

std::string StatutOuvrir() {
    return Traduire("Fichiers", "Ouvrir un fichier");
}

std::string StatutSauver() {
    return Traduire("Fichiers", "Enregistrer le buffer");
}

std::string RaisonEntree(ObstacleEntree obstacle, int erreur) {
    const MotsObstacle& m = MotsObstacles[static_cast<std::size_t>(obstacle)];
    if (obstacle == ObstacleEntree::Aucun) {
        return {};
    }
    return Remplir(Tr(m.Francais), {std::strerror(erreur)});
}

std::string RefusHexa(const LectureHexa& lecture) {
    if (!lecture.Refus) {
        return {};
    }
    const std::string modele = Tr(Mots(*lecture.Refus).Francais);
    switch (*lecture.Refus) {
        case valdorne::RefusHexa::ApresFin:
            return Remplir(modele, {Nombre(lecture.Ligne), Nombre(lecture.LigneFin)});
        case valdorne::RefusHexa::Contradiction:
            return Remplir(modele, {Nombre(lecture.Ligne), Format("%04X", lecture.Adresse),
                                    Format("%02X", lecture.Apres), Format("%02X", lecture.Avant)});
        default:
            return modele;
    }
}

std::string RefusSrec(const LectureSrec& l) {
    if (!l.Refus) {
        return {};
    }
    const std::string ligne = Nombre(l.Ligne);
    switch (*l.Refus) {
        case valdorne::RefusSrec::ApresFin:
            return Remplir(Tr(Mots(valdorne::RefusHexa::ApresFin).Francais),
                           {ligne, Nombre(l.LigneFin)});
        case valdorne::RefusSrec::Contradiction:
            return Remplir(Tr(Mots(valdorne::RefusHexa::Contradiction).Francais),
                           {ligne, Format("%04X", static_cast<int>(l.Adresse)),
                            Format("%02X", l.Apres), Format("%02X", l.Avant)});
        case valdorne::RefusSrec::PasEnregistrement:
        case valdorne::RefusSrec::TypeS4:
            return Remplir(Traduire("Fichiers",
                                    "Erreur : ligne %1, le fichier n'est pas au format S-record !"),
                           {ligne});
        case valdorne::RefusSrec::ChiffreInvalide:
            return Remplir(
                Traduire("Fichiers",
                         "Erreur : ligne %1, certaines données sont invalides (non HEXA) !"),
                {ligne});
        case valdorne::RefusSrec::SansCompte:
        case valdorne::RefusSrec::ChiffresImpairs:
        case valdorne::RefusSrec::CompteFaux:
        case valdorne::RefusSrec::TropCourt:
            return Remplir(
                Traduire("Fichiers",
                         "Erreur : ligne %1, nombre d'octets de l'enregistrement incorrect !"),
                {ligne});
        case valdorne::RefusSrec::Somme:
            return Remplir(Traduire("Fichiers",
                                    "Erreur : ligne %1, mauvaise valeur de la somme de contrôle !"),
                           {ligne});
        case valdorne::RefusSrec::HorsCapacite:
            return Remplir(
                Traduire("Fichiers",
                         "Erreur : ligne %1, le nombre de données dépasse la capacité du Buffer !"),
                {ligne});
        case valdorne::RefusSrec::CompteAvecDonnees:
        case valdorne::RefusSrec::CompteEnregistrements:
            return Remplir(
                Traduire("Fichiers",
                         "Erreur : ligne %1, le nombre d'enregistrements annoncé est faux !"),
                {ligne});
        case valdorne::RefusSrec::FinAvecDonnees:
            return Remplir(
                Traduire("Fichiers",
                         "Erreur : ligne %1, l'enregistrement de fin contient des données !"),
                {ligne});
    }
    return {};
}

std::string RapportRemplissage(int n, int tailleMemoire) {
    // One template, its plural chosen by the count read.
    return Remplir(Traduire("Fichiers",
                            "%1 octets lus.\n"
                            "Le buffer va être actualisé de l'adresse $0000 à $%2.\n"
                            "Avec cette mémoire de %3 octets, les adresses\n"
                            "accessibles vont de $0000 à $%4...",
                            nullptr, n),
                   {Nombre(n), Format("%04X", n - 1), Nombre(tailleMemoire),
                    Format("%04X", tailleMemoire - 1)});
}

Boite BoiteOuverture(const ResultatOuverture& r, int tailleMemoire) {
    const std::string Ouverture = Traduire("Fichiers", "Ouverture du fichier :");
    const std::string ErreurOuverture = Traduire("Fichiers", "Erreur d'ouverture...");
    const std::string Attention = Traduire("Fichiers", "Attention...");
    switch (r.Refus) {
        case RefusOuverture::Aucun:
            if (r.Format != FormatImage::Binaire) {
                return {Traduire("Fichiers", "L'analyse du fichier s'est terminée avec succés !"),
                        Ouverture};
            }
            return {RapportRemplissage(r.Octets, tailleMemoire), Ouverture};
        case RefusOuverture::Entree:
            return {Remplir(Traduire("Fichiers", "Erreur : %1 %2 !"),
                            {r.Chemin, RaisonEntree(r.Obstacle, r.Erreur)}),
                    ErreurOuverture};
        case RefusOuverture::TropGrand:
            return {Tr(HexaTropGrand), Attention, Icone::Avertissement};
        case RefusOuverture::Vide:
            return {Traduire("Fichiers", "Le fichier ne contient aucun octet ! "), ErreurOuverture};
        case RefusOuverture::Texte:
            return {Remplir(Traduire("Fichiers",
                                     "Erreur : %1 est un texte, ni au format HEXA de "
                                     "chez Intel ni au format S-record !"),
                            {r.Chemin}),
                    ErreurOuverture};
        case RefusOuverture::NommeEnTexte:
            // %2: the format's name, the same in every language.
            return {Remplir(Traduire("Fichiers",
                                     "Erreur : %1 porte le nom d'un fichier %2 mais "
                                     "contient des données binaires !"),
                            {r.Chemin, r.FormatNom == FormatImage::Hexa ? "HEXA" : "S-record"}),
                    ErreurOuverture};
        case RefusOuverture::Hexa:
            return {RefusHexa(r.Hexa), Attention, Icone::Avertissement};
        case RefusOuverture::Srec:
            return {RefusSrec(r.Srec), Attention, Icone::Avertissement};
    }
    return {};
}

Boite BoiteEnregistrement(const ResultatEnregistrement&) {
    return {Traduire("Fichiers", "L'enregistrement n'a pas pu être effectué"),
            Traduire("Fichiers", "Erreur d'enregistrement...")};
}

}  // namespace fenetre

namespace cli {

std::string RaisonEntree(ObstacleEntree obstacle, int erreur) {
    const MotsObstacle& m = MotsObstacles[static_cast<std::size_t>(obstacle)];
    if (obstacle == ObstacleEntree::Illisible) {
        return m.Anglais + std::string(std::strerror(erreur));
    }
    return m.Anglais;
}

std::string RefusHexa(const LectureHexa& lecture) {
    if (!lecture.Refus) {
        return {};
    }
    const char* modele = Mots(*lecture.Refus).Anglais;
    std::string texte;
    switch (*lecture.Refus) {
        case valdorne::RefusHexa::ApresFin:
            texte = Format(modele, lecture.LigneFin);
            break;
        case valdorne::RefusHexa::Contradiction:
            texte = Format(modele, lecture.Adresse, lecture.Avant, lecture.Apres);
            break;
        case valdorne::RefusHexa::TypeInconnu:
            texte = Format(modele, lecture.Type);
            break;
        default:
            texte = modele;
            break;
    }
    return "line " + std::to_string(lecture.Ligne) + ": " + texte;
}

namespace {

std::string Hexa(long long valeur, int chiffres) {
    return Format("0x%0*llX", chiffres, valeur);
}

// "1 byte", "3 bytes".
std::string Compte(long long n, const char* nom) {
    return std::to_string(n) + " " + nom + (n == 1 ? "" : "s");
}

// A character as the message shows it: itself when printable, else its code.
std::string Caractere(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7F) {
        return std::string("'") + c + "'";
    }
    return "byte " + Hexa(u, 2);
}

std::string MotsSrec(const LectureSrec& l) {
    std::string nom = "S";
    nom += std::to_string(l.Type);
    switch (*l.Refus) {
        case RefusSrec::ApresFin:
            return "text after the end record of line " + std::to_string(l.LigneFin);
        case RefusSrec::PasEnregistrement:
            return "not an S-record (a record starts with S and its type digit)";
        case RefusSrec::TypeS4:
            return "S4 is not a record type";
        case RefusSrec::ChiffreInvalide:
            return Caractere(l.Caractere) + " at column " + std::to_string(l.Colonne) +
                   " is not a hexadecimal digit";
        case RefusSrec::SansCompte:
            return "no byte count";
        case RefusSrec::ChiffresImpairs:
            return "odd number of hexadecimal digits";
        case RefusSrec::CompteFaux:
            return "the byte count says " + Compte(l.Compte, "byte") + ", the line holds " +
                   std::to_string(l.Presents);
        case RefusSrec::TropCourt:
            return "too short for an " + nom + " record: " + Compte(l.Compte, "byte") +
                   " where its address and checksum take " + std::to_string(l.Largeur + 1);
        case RefusSrec::Somme:
            return "checksum " + Hexa(l.SommeLue, 2) + ", the record's bytes give " +
                   Hexa(l.SommeAttendue, 2);
        case RefusSrec::HorsCapacite:
            return "data at " + Hexa(l.Adresse, 4) + "-" +
                   Hexa(l.Adresse + std::max(l.Nombre, 1) - 1, 4) + " goes past address " +
                   Hexa(l.Capacite - 1, 4);
        case RefusSrec::CompteAvecDonnees:
            return "an " + nom + " record holds a count, no data";
        case RefusSrec::CompteEnregistrements:
            return "the " + nom + " record counts " + Compte(l.Adresse, "data record") +
                   ", the file holds " + std::to_string(l.Enregistrements) + " before it";
        case RefusSrec::FinAvecDonnees:
            return "an " + nom + " record holds an address, no data";
        case RefusSrec::Contradiction:
            return Format(Mots(valdorne::RefusHexa::Contradiction).Anglais,
                          static_cast<int>(l.Adresse), l.Avant, l.Apres);
    }
    return {};
}

}  // namespace

std::string RefusSrec(const LectureSrec& lecture) {
    if (!lecture.Refus) {
        return {};
    }
    return "line " + std::to_string(lecture.Ligne) + ": " + MotsSrec(lecture);
}

std::string RefusDecodage(const DecodageImage& d) {
    switch (d.Cause) {
        case DecodageImage::Refus::Aucun:
            return {};
        case DecodageImage::Refus::TropGrand:
            return "larger than " + std::to_string(d.Capacite) + " bytes";
        case DecodageImage::Refus::Hexa:
            return RefusHexa(d.Hexa);
        case DecodageImage::Refus::Srec:
            return RefusSrec(d.Srec);
    }
    return {};
}

std::string AspectTexte(const NatureContenu& n) {
    const std::string& premiere = n.premiereLigne;
    switch (n.aspect) {
        case valdorne::AspectTexte::Aucun:
            return {};
        case valdorne::AspectTexte::Utf16:
            return "it is text saved as UTF-16, which no image format uses (save it as ASCII "
                   "or UTF-8)";
        case valdorne::AspectTexte::Blancs:
            return "it holds only blank characters";
        case valdorne::AspectTexte::DeuxPoints:
            return "it starts with ':' as Intel HEX does, but its first line is not a record: \"" +
                   premiere + "\"";
        case valdorne::AspectTexte::DebutSrec:
            return "it starts as an S-record does, but its first line is not a record: \"" +
                   premiere + "\"";
        case valdorne::AspectTexte::Vidage:
            return "it looks like a hexadecimal dump printed as text: \"" + premiere + "\"";
        case valdorne::AspectTexte::Texte:
            return "it is text, neither Intel HEX nor S-record; its first line: \"" + premiere +
                   "\"";
    }
    return {};
}

const char* NomFormat(FormatImage format) {
    switch (format) {
        case FormatImage::Hexa:
            return "Intel HEX";
        case FormatImage::Srec:
            return "S-record";
        case FormatImage::Binaire:
            break;
    }
    return "binary";
}

std::string NomEntree(const std::string& chemin) {
    return chemin == "-" ? "standard input" : chemin;
}

std::string NomSortie(const std::string& chemin) {
    return chemin == "-" ? "standard output" : chemin;
}

std::string RefusChargement(const ChargementImage& c) {
    const std::string nom = NomEntree(c.Chemin);
    switch (c.Refus) {
        case RefusImage::Aucun:
            return {};
        case RefusImage::Entree:
            return nom + ": " + RaisonEntree(c.Obstacle, c.Erreur);
        case RefusImage::TropGrand:
            return nom + ": larger than any memory image file (16 MiB)";
        case RefusImage::Terminal:
            return "standard input is a terminal: pipe the image in (cat image.bin | "
                   "valdorne-cli write -)";
        case RefusImage::Interrompue:
            return nom + ": interrupted while waiting for data; nothing was written";
        case RefusImage::Flux:
            return nom + ": " + std::strerror(c.Erreur);
        case RefusImage::Vide:
            return nom + ": the file is empty: no data to use";
        case RefusImage::PasUneImage:
            return nom + ": not a memory image: " + AspectTexte(c.Nature) +
                   " (-f bin takes its characters as the bytes)";
        case RefusImage::NommeEnTexte:
            return nom + ": named as " + NomFormat(c.Format) +
                   " but holds binary data, no text record (-f bin takes it as raw bytes)";
        case RefusImage::Decodage:
            return nom + ": " + RefusDecodage(c.Decodage);
        case RefusImage::SansDonnees:
            return nom + ": this " + std::string(NomFormat(c.Format)) +
                   " file holds no data: nothing to use";
    }
    return {};
}

std::string NonEcrit(const std::string& chemin, FormatImage format, const EchecEcriture& echec) {
    return chemin + ": cannot be written: " + RaisonEcriture(format, echec);
}

std::string RaisonEcriture(const EchecEcriture& echec) {
    std::string texte;
    switch (echec.Cause) {
        case CauseEcriture::Aucune:
            return {};
        case CauseEcriture::SansNom:
            texte = "no file name";
            break;
        case CauseEcriture::ContenuImpossible:
            texte = "the content could not be made";
            break;
        case CauseEcriture::Systeme:
            texte = std::strerror(echec.Erreur);
            break;
        case CauseEcriture::SansLecteur:
            texte = "no process is reading from it";
            break;
        case CauseEcriture::FichierChange:
            texte = "the file changed while it was being saved";
            break;
        case CauseEcriture::LecteurInterrompu:
            texte = "interrupted while its reader held the data back";
            break;
        case CauseEcriture::MiseDeCote:
            texte =
                std::string("its content could not be kept aside: ") + std::strerror(echec.Erreur);
            break;
        case CauseEcriture::MemoireMiseDeCote:
            texte = "not enough memory to keep its content aside";
            break;
    }
    switch (echec.Ancien) {
        case SortAncien::SansObjet:
            break;
        case SortAncien::Perdu:
            texte += "; its previous content is lost (the file cannot be read, so it was not kept)";
            break;
        case SortAncien::Remis:
            texte += "; its previous content was written back";
            break;
        case SortAncien::NonRemis:
            texte += std::string("; its previous content could not be written back (") +
                     std::strerror(echec.ErreurRetour) +
                     "): the file may hold part of the new content";
            break;
    }
    return echec.Cible.empty() ? texte : echec.Cible + " (where the link leads): " + texte;
}

std::string RaisonEcriture(FormatImage format, const EchecEcriture& echec) {
    if (echec.Echoue()) {
        return RaisonEcriture(echec);
    }
    switch (format) {
        case FormatImage::Hexa:
            return "nothing that fits the largest memory";
        case FormatImage::Srec:
            return "nothing that fits the largest memory";
        case FormatImage::Binaire:
            break;
    }
    return "no bytes to save";
}

std::string EchecSauvegarde(const Sauvegarde& s) {
    const std::string raison = s.Erreur != 0 ? std::strerror(s.Erreur) : "could not be written";
    switch (s.Echec) {
        case valdorne::EchecSauvegarde::Aucun:
            return {};
        case valdorne::EchecSauvegarde::SansDossier:
            return "no folder for the backups (neither XDG_DATA_HOME nor HOME is set)";
        case valdorne::EchecSauvegarde::TropDeCopies:
            return s.Cible + ": too many backups in the same second";
        case valdorne::EchecSauvegarde::Dossier:
        case valdorne::EchecSauvegarde::Nom:
        case valdorne::EchecSauvegarde::Ecriture:
            return s.Cible + ": " + raison;
    }
    return {};
}

}  // namespace cli

}  // namespace valdorne::textes
