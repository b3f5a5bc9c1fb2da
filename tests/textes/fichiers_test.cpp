// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the file commands and readers: one table per language, each
// row a result or a cause with its facts and the exact words the user reads.

#include "textes/fichiers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace valdorne::textes {
namespace {

LectureHexa Hexa(RefusHexa refus, int ligne = 1) {
    LectureHexa l;
    l.Refus = refus;
    l.Ligne = ligne;
    return l;
}

ResultatOuverture Ouverture(FormatImage format, RefusOuverture refus, int octets = 0) {
    ResultatOuverture r;
    r.Chemin = "/tmp/x.bin";
    r.Format = format;
    r.Refus = refus;
    r.Octets = octets;
    return r;
}

TEST(MotsFichiers, FenetreEnFrancais) {
    using namespace fenetre;
    struct Cas {
        std::string obtenu;
        std::string attendu;
    };
    LectureHexa apresFin = Hexa(RefusHexa::ApresFin, 3);
    apresFin.LigneFin = 2;
    LectureHexa contradiction = Hexa(RefusHexa::Contradiction, 7);
    contradiction.Adresse = 0x12;
    contradiction.Avant = 0x03;
    contradiction.Apres = 0xAA;
    const auto srec = [](valdorne::RefusSrec refus, int ligne, int ligneFin = 0) {
        LectureSrec l;
        l.Refus = refus;
        l.Ligne = ligne;
        l.LigneFin = ligneFin;
        return RefusSrec(l);
    };
    const std::vector<Cas> cas = {
        {srec(valdorne::RefusSrec::PasEnregistrement, 3),
         "Erreur : ligne 3, le fichier n'est pas au format S-record !"},
        {srec(valdorne::RefusSrec::CompteFaux, 1),
         "Erreur : ligne 1, nombre d'octets de l'enregistrement incorrect !"},
        {srec(valdorne::RefusSrec::CompteEnregistrements, 8),
         "Erreur : ligne 8, le nombre d'enregistrements annoncé est faux !"},
        {srec(valdorne::RefusSrec::FinAvecDonnees, 2),
         "Erreur : ligne 2, l'enregistrement de fin contient des données !"},
        {srec(valdorne::RefusSrec::ApresFin, 6, 4),
         "Erreur : la ligne 6 suit l'enregistrement de fin de la ligne 4 !"},
        {RefusHexa(Hexa(RefusHexa::Format)),
         "Erreur : le fichier n'est pas au format HEXA de chez Intel !"},
        {RefusHexa(Hexa(RefusHexa::Nombre)), "Erreur : nombre d'octets de l'échantillon inconnu !"},
        {RefusHexa(Hexa(RefusHexa::TropLong)),
         "Erreur : trop de données sur une même ligne (maxi : 32o) !"},
        {RefusHexa(Hexa(RefusHexa::Adresse)), "Erreur : adresse de l'échantillon incorrecte !"},
        {RefusHexa(Hexa(RefusHexa::Capacite)),
         "Erreur : le nombre de données dépasse la capacité du Buffer !"},
        {RefusHexa(Hexa(RefusHexa::SommeAbsente)), "Erreur : absence de la somme de controle !"},
        {RefusHexa(Hexa(RefusHexa::Donnees)),
         "Erreur : certaines données sont invalides (non HEXA) !"},
        {RefusHexa(Hexa(RefusHexa::Somme)), "Erreur : mauvaise valeur de la somme de contrôle !"},
        {RefusHexa(Hexa(RefusHexa::TypeInconnu)),
         "Erreur : mauvaise valeur de la somme de contrôle !"},
        {RefusHexa(apresFin), "Erreur : la ligne 3 suit l'enregistrement de fin de la ligne 2 !"},
        {RefusHexa(contradiction), "Erreur : ligne 7, l'adresse $0012 reçoit $AA après $03 !"},
        {RaisonEntree(ObstacleEntree::Introuvable, ENOENT), "est introuvable"},
        {RaisonEntree(ObstacleEntree::Dossier, 0), "est un dossier, pas un fichier"},
        {RaisonEntree(ObstacleEntree::Fifo, 0),
         "est un tube nommé (FIFO), pas un fichier ordinaire"},
        {RaisonEntree(ObstacleEntree::PeripheriqueCaracteres, 0),
         "est un périphérique (mode caractère), pas un fichier ordinaire"},
        {RaisonEntree(ObstacleEntree::PeripheriqueBloc, 0),
         "est un périphérique (mode bloc), pas un fichier ordinaire"},
        {RaisonEntree(ObstacleEntree::Socket, 0), "est une socket, pas un fichier ordinaire"},
        {RaisonEntree(ObstacleEntree::Illisible, EACCES),
         "ne peut pas être lu (Permission denied)"},
        {RapportRemplissage(300, 256),
         "300 octets lus.\nLe buffer va être actualisé de l'adresse $0000 à $012B.\nAvec cette "
         "mémoire de 256 octets, les adresses\naccessibles vont de $0000 à $00FF..."},
        {TitreFichier("C:\\eeprom\\tv.bin"), " Valdorne  /  Fichier \"tv.bin\""},
        {TitreFichier("/home/marc/"), " Valdorne  /  Fichier \"/home/marc/\""},
        {std::string(TitreInitial), " Valdorne"},
        {std::string(LibelleFiltre(0)), "fichier binaire BIN (*.bin)"},
        {std::string(LibelleFiltre(3)), "tout fichier au format Intel HEXA (*.*)"},
        {std::string(LibelleFiltre(5)), "tout fichier au format S-record (*.*)"},
        {std::string(LibelleFiltre(6)), ""},
    };
    for (std::size_t i = 0; i < cas.size(); ++i) {
        EXPECT_EQ(cas[i].obtenu, cas[i].attendu) << "row " << i;
    }
}

// The box of each outcome of an open: its words, title and icon.
TEST(MotsFichiers, BoitesDeLaFenetre) {
    using namespace fenetre;
    struct Cas {
        ResultatOuverture r;
        std::string texte;
        std::string titre;
        Icone icone;
    };
    ResultatOuverture dossier = Ouverture(FormatImage::Binaire, RefusOuverture::Entree);
    dossier.Obstacle = ObstacleEntree::Dossier;
    ResultatOuverture absent = Ouverture(FormatImage::Binaire, RefusOuverture::Entree);
    absent.Obstacle = ObstacleEntree::Introuvable;
    ResultatOuverture fifo = Ouverture(FormatImage::Binaire, RefusOuverture::Entree);
    fifo.Obstacle = ObstacleEntree::Fifo;
    ResultatOuverture hexaRefuse = Ouverture(FormatImage::Hexa, RefusOuverture::Hexa);
    hexaRefuse.Hexa = Hexa(RefusHexa::Somme);
    ResultatOuverture srecRefuse = Ouverture(FormatImage::Srec, RefusOuverture::Srec);
    srecRefuse.Srec.Refus = RefusSrec::Somme;
    srecRefuse.Srec.Ligne = 4;
    ResultatOuverture nomme = Ouverture(FormatImage::Binaire, RefusOuverture::NommeEnTexte);
    nomme.FormatNom = FormatImage::Srec;
    const std::vector<Cas> cas = {
        {Ouverture(FormatImage::Binaire, RefusOuverture::Aucun, 5), RapportRemplissage(5, 2048),
         "Ouverture du fichier :", Icone::Aucune},
        {Ouverture(FormatImage::Binaire, RefusOuverture::Vide),
         "Le fichier ne contient aucun octet ! ", "Erreur d'ouverture...", Icone::Aucune},
        {dossier, "Erreur : /tmp/x.bin est un dossier, pas un fichier !", "Erreur d'ouverture...",
         Icone::Aucune},
        {Ouverture(FormatImage::Hexa, RefusOuverture::Aucun, 4),
         "L'analyse du fichier s'est terminée avec succés !",
         "Ouverture du fichier :", Icone::Aucune},
        {absent, "Erreur : /tmp/x.bin est introuvable !", "Erreur d'ouverture...", Icone::Aucune},
        {fifo, "Erreur : /tmp/x.bin est un tube nommé (FIFO), pas un fichier ordinaire !",
         "Erreur d'ouverture...", Icone::Aucune},
        {Ouverture(FormatImage::Srec, RefusOuverture::Aucun, 4),
         "L'analyse du fichier s'est terminée avec succés !",
         "Ouverture du fichier :", Icone::Aucune},
        {srecRefuse, "Erreur : ligne 4, mauvaise valeur de la somme de contrôle !", "Attention...",
         Icone::Avertissement},
        {Ouverture(FormatImage::Binaire, RefusOuverture::Texte),
         "Erreur : /tmp/x.bin est un texte, ni au format HEXA de chez Intel ni au format "
         "S-record !",
         "Erreur d'ouverture...", Icone::Aucune},
        {nomme,
         "Erreur : /tmp/x.bin porte le nom d'un fichier S-record mais contient des données "
         "binaires !",
         "Erreur d'ouverture...", Icone::Aucune},
        {Ouverture(FormatImage::Hexa, RefusOuverture::TropGrand),
         "Erreur : le fichier est trop grand pour un fichier HEXA (plus de 64 Mio) !",
         "Attention...", Icone::Avertissement},
        {hexaRefuse, "Erreur : mauvaise valeur de la somme de contrôle !", "Attention...",
         Icone::Avertissement},
    };
    for (std::size_t i = 0; i < cas.size(); ++i) {
        const Boite b = BoiteOuverture(cas[i].r, 2048);
        EXPECT_EQ(b.Texte, cas[i].texte) << "row " << i;
        EXPECT_EQ(b.Titre, cas[i].titre) << "row " << i;
        EXPECT_EQ(b.Symbole, cas[i].icone) << "row " << i;
    }
    const Boite echec = BoiteEnregistrement({});
    EXPECT_EQ(echec.Texte, "L'enregistrement n'a pas pu être effectué");
    EXPECT_EQ(echec.Titre, "Erreur d'enregistrement...");
}

TEST(MotsFichiers, LigneDeCommandeEnAnglais) {
    using namespace cli;
    struct Cas {
        std::string obtenu;
        std::string attendu;
    };
    LectureHexa apresFin = Hexa(RefusHexa::ApresFin, 5);
    apresFin.LigneFin = 2;
    LectureHexa contradiction = Hexa(RefusHexa::Contradiction, 3);
    contradiction.Adresse = 0x1234;
    contradiction.Avant = 0x01;
    contradiction.Apres = 0x02;
    LectureSrec srec;
    srec.Refus = RefusSrec::Contradiction;
    srec.Ligne = 9;
    srec.Adresse = 0x10;
    srec.Avant = 0xFF;
    srec.Apres = 0x00;
    NatureContenu texte;
    texte.texte = true;
    texte.aspect = valdorne::AspectTexte::Texte;
    texte.premiereLigne = "Bonjour,";
    ChargementImage vide;
    vide.Chemin = "-";
    vide.Refus = RefusImage::Vide;
    ChargementImage pasImage;
    pasImage.Chemin = "notes.txt";
    pasImage.Refus = RefusImage::PasUneImage;
    pasImage.Nature = texte;
    ChargementImage nomme;
    nomme.Chemin = "a.hex";
    nomme.Refus = RefusImage::NommeEnTexte;
    nomme.Format = FormatImage::Hexa;
    ChargementImage decodage;
    decodage.Chemin = "a.hex";
    decodage.Refus = RefusImage::Decodage;
    decodage.Decodage.Cause = DecodageImage::Refus::Hexa;
    decodage.Decodage.Hexa = apresFin;
    ChargementImage sansDonnees;
    sansDonnees.Chemin = "a.srec";
    sansDonnees.Refus = RefusImage::SansDonnees;
    sansDonnees.Format = FormatImage::Srec;
    ChargementImage fifo;
    fifo.Chemin = "tube";
    fifo.Refus = RefusImage::Entree;
    fifo.Obstacle = ObstacleEntree::Fifo;
    Sauvegarde sansDossier;
    sansDossier.Echec = valdorne::EchecSauvegarde::SansDossier;
    Sauvegarde ecriture;
    ecriture.Echec = valdorne::EchecSauvegarde::Ecriture;
    ecriture.Cible = "/s/a.bin";
    ecriture.Erreur = ENOSPC;
    Sauvegarde trop;
    trop.Echec = valdorne::EchecSauvegarde::TropDeCopies;
    trop.Cible = "/s/a.bin";
    LectureHexa typeInconnu = Hexa(RefusHexa::TypeInconnu, 3);
    typeInconnu.Type = 6;
    const EchecEcriture plein{.Cause = CauseEcriture::Systeme, .Erreur = ENOSPC};
    const EchecEcriture lien{
        .Cause = CauseEcriture::Systeme, .Erreur = ENOENT, .Cible = "/d/x.bin"};
    const EchecEcriture perdu{
        .Cause = CauseEcriture::Systeme, .Erreur = EACCES, .Ancien = SortAncien::Perdu};
    const EchecEcriture remis{
        .Cause = CauseEcriture::Systeme, .Erreur = ENOSPC, .Ancien = SortAncien::Remis};
    const EchecEcriture nonRemis{.Cause = CauseEcriture::Systeme,
                                 .Erreur = ENOSPC,
                                 .Ancien = SortAncien::NonRemis,
                                 .ErreurRetour = EIO};
    const std::vector<Cas> cas = {
        {RefusHexa(Hexa(RefusHexa::Format, 4)), "line 4: not an Intel HEX record"},
        {RefusHexa(Hexa(RefusHexa::Somme, 2)), "line 2: wrong checksum"},
        {RefusHexa(Hexa(RefusHexa::SommeAbsente)),
         "line 1: no checksum at the end of the record: the line is shorter than its byte count "
         "says"},
        {RefusHexa(typeInconnu), "line 3: record type 06 is none of Intel HEX's (00 to 05)"},
        {RefusHexa(Hexa(RefusHexa::Capacite)),
         "line 1: the data goes past address 0x3FFFF, the end of the largest memory"},
        {RefusHexa(apresFin), "line 5: text after the end record of line 2"},
        {RefusHexa(contradiction),
         "line 3: address 0x1234 already holds 0x01 from an earlier record, this one gives 0x02"},
        {RefusSrec(srec),
         "line 9: address 0x0010 already holds 0xFF from an earlier record, this one gives 0x00"},
        {RaisonEntree(ObstacleEntree::Socket, 0), "is a socket, not a regular file"},
        {RaisonEntree(ObstacleEntree::Illisible, EACCES), "cannot be read: Permission denied"},
        {AspectTexte(texte),
         "it is text, neither Intel HEX nor S-record; its first line: \"Bonjour,\""},
        {RefusChargement(vide), "standard input: the file is empty: no data to use"},
        {RefusChargement(pasImage),
         "notes.txt: not a memory image: it is text, neither Intel HEX nor S-record; its first "
         "line: \"Bonjour,\" (-f bin takes its characters as the bytes)"},
        {RefusChargement(nomme),
         "a.hex: named as Intel HEX but holds binary data, no text record (-f bin takes it as "
         "raw bytes)"},
        {RefusChargement(decodage), "a.hex: line 5: text after the end record of line 2"},
        {RefusChargement(sansDonnees), "a.srec: this S-record file holds no data: nothing to use"},
        {RefusChargement(fifo), "tube: is a FIFO (named pipe), not a regular file"},
        {NonEcrit("o.hex", FormatImage::Hexa, {}),
         "o.hex: cannot be written: nothing that fits the largest memory"},
        {NonEcrit("o.bin", FormatImage::Binaire, plein),
         "o.bin: cannot be written: No space left on device"},
        {RaisonEcriture(EchecEcriture{.Cause = CauseEcriture::SansNom}), "no file name"},
        {RaisonEcriture(EchecEcriture{.Cause = CauseEcriture::ContenuImpossible}),
         "the content could not be made"},
        {RaisonEcriture(EchecEcriture{.Cause = CauseEcriture::SansLecteur}),
         "no process is reading from it"},
        {RaisonEcriture(EchecEcriture{.Cause = CauseEcriture::FichierChange}),
         "the file changed while it was being saved"},
        {RaisonEcriture(EchecEcriture{.Cause = CauseEcriture::LecteurInterrompu}),
         "interrupted while its reader held the data back"},
        {RaisonEcriture(EchecEcriture{.Cause = CauseEcriture::MiseDeCote, .Erreur = EIO}),
         "its content could not be kept aside: Input/output error"},
        {RaisonEcriture(EchecEcriture{.Cause = CauseEcriture::MemoireMiseDeCote}),
         "not enough memory to keep its content aside"},
        {RaisonEcriture(lien), "/d/x.bin (where the link leads): No such file or directory"},
        {RaisonEcriture(perdu),
         "Permission denied; its previous content is lost (the file cannot be read, so it was "
         "not kept)"},
        {RaisonEcriture(remis), "No space left on device; its previous content was written back"},
        {RaisonEcriture(nonRemis),
         "No space left on device; its previous content could not be written back (Input/output "
         "error): the file may hold part of the new content"},
        {EchecSauvegarde(sansDossier),
         "no folder for the backups (neither XDG_DATA_HOME nor HOME is set)"},
        {EchecSauvegarde(ecriture), "/s/a.bin: No space left on device"},
        {EchecSauvegarde(trop), "/s/a.bin: too many backups in the same second"},
        {NomSortie("-"), "standard output"},
    };
    for (std::size_t i = 0; i < cas.size(); ++i) {
        EXPECT_EQ(cas[i].obtenu, cas[i].attendu) << "row " << i;
    }
}

}  // namespace
}  // namespace valdorne::textes
