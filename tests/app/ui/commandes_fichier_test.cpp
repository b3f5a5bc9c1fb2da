// SPDX-License-Identifier: GPL-3.0-or-later
// The window's Open and Save commands, with the file dialogs answered by a
// script: what they ask of the screen, the boxes they show and what they leave.

#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <tuple>

#include "app/commandes_fichier.h"
#include "eeprom/catalogue.h"
#include "files/fichier_hexa.h"
#include "files/outils_fichiers.h"
#include "support/ecran_enregistreur.h"
#include "textes/fichiers.h"

namespace valdorne {
namespace {

using test::DossierTemporaire;
using test::LireOctets;
using test::OctetsVaries;
using S = test::Evenement::Sorte;
using textes::fenetre::RapportRemplissage;
using textes::fenetre::TitreFichier;
using textes::fenetre::TitreInitial;

// In the form Journal gives a box: text, title and value, parted by '|'. The literal must match
// the program's accented text byte for byte.
const std::string EchecEnregistrement =
    "Message:L'enregistrement n'a pas pu être effectué|Erreur d'enregistrement...|0";

// Builds the caption expected once a file is open or saved. The leading space and the double
// spaces around the slash are compared too: Titre("a.bin") gives ` Valdorne  /  Fichier "a.bin"`.
std::string Titre(const std::string& court) {
    return " Valdorne  /  Fichier \"" + court + "\"";
}

class CommandesFichier : public ::testing::Test {
  protected:
    // Runs once the members below exist. etat is declared before ecran and so destroyed after it,
    // which keeps the followed buffer alive as long as the screen that follows it.
    CommandesFichier() { ecran.Suivre(etat.Buffer); }

    // Queues one answer, so call it once before each command that opens a dialog; a std::nullopt
    // put in the queue instead stands for Cancel. In these tests filters 1 and 2 go with binary, 3
    // and 4 with HEX, 5 and 6 with S-record.
    void Repondre(const std::string& chemin, int filtre) {
        ecran.reponsesDialogue.push_back(ChoixFichier{chemin, filtre});
    }

    // Everything the commands asked of the screen, one line per call.
    std::vector<std::string> Journal() const {
        // The lines keep the order of the calls, so comparing two journals also checks the
        // sequence, such as the caption being set before the report box opens.
        std::vector<std::string> lignes;
        for (const auto& e : ecran.evenements) {
            switch (e.sorte) {
                case S::Statut:
                    lignes.push_back("Statut:" + e.texte + "|" + std::to_string(e.valeur));
                    break;
                case S::Message:
                    lignes.push_back("Message:" + e.texte + "|" + e.titre + "|" +
                                     std::to_string(e.valeur));
                    break;
                case S::Titre:
                    lignes.push_back("Titre:" + e.texte);
                    break;
                case S::BufferModifie:
                    lignes.push_back("BufferModifie");
                    break;
                case S::FocusGrille:
                    lignes.push_back("FocusGrille");
                    break;
                case S::DialogueOuvrir:
                    lignes.push_back("DialogueOuvrir:" + e.texte + "|" + std::to_string(e.valeur));
                    break;
                case S::DialogueSauver:
                    lignes.push_back("DialogueSauver:" + e.texte + "|" + std::to_string(e.valeur));
                    break;
                default:
                    // An event of another kind still takes a line, so a call that a test does not
                    // expect makes the comparison fail instead of passing unseen.
                    lignes.push_back("other");
            }
        }
        return lignes;
    }

    // The journal between the opening status and the closing status and focus,
    // which every path shows.
    std::vector<std::string> Milieu(const std::string& statut) const {
        // Checks the frame and returns what lies between. A journal of four lines (status, dialog,
        // status, focus) gives the dialog alone. The journal must hold a single command: clear
        // ecran.evenements before the next one, or the first line and the middle will belong to
        // several.
        auto j = Journal();
        EXPECT_GE(j.size(), 3U);
        // EXPECT lets the function go on, and ASSERT cannot be used in one that returns a value.
        // Without this return, j.size() - 2 would wrap around on a journal of one line or none.
        if (j.size() < 3) {
            return j;
        }
        EXPECT_EQ(j.front(), "Statut:" + statut + "|1");
        EXPECT_EQ(j[j.size() - 2], "Statut:|0");
        EXPECT_EQ(j.back(), "FocusGrille");
        // The end is exclusive: end() - 2 leaves out the closing status and the focus.
        return {j.begin() + 1, j.end() - 2};
    }

    // Two types are used here: 1, the 24C00 of 16 bytes, and 11, the 24C512. A test that does not
    // call this works on a memory of 2048 bytes.
    void Choisir(int type) { ChoisirTypeMemoire(etat, type); }

    EtatProgramme etat;
    // Carries the last name and filter from one command to the next, so the order of the commands
    // in a test decides what each dialog proposes. It starts at "*.bin" with filter 1.
    EtatFichiers fichiers;
    test::EcranEnregistreur ecran;
    DossierTemporaire dossier;
};

TEST_F(CommandesFichier, AnnulerNeChangeRien) {
    // One refusal for each of the two commands below.
    ecran.reponsesDialogue = {std::nullopt, std::nullopt};
    OuvrirFichier(etat, fichiers, ecran);
    EXPECT_EQ(Milieu("Ouvrir un fichier"), std::vector<std::string>{"DialogueOuvrir:*.bin|1"});
    // Milieu expects the opening status on the first line, so the events of the first command must
    // go before the second is checked.
    ecran.evenements.clear();
    SauverFichier(etat, fichiers, ecran);
    EXPECT_EQ(Milieu("Enregistrer le buffer"), std::vector<std::string>{"DialogueSauver:*.bin|1"});
    // Still the starting pattern: a cancelled dialog gives no name to remember. A fresh buffer
    // holds 0xFF throughout, which the next check relies on.
    EXPECT_EQ(fichiers.NomFichier, "*.bin");
    EXPECT_TRUE(
        std::all_of(etat.Buffer.begin(), etat.Buffer.end(), [](auto o) { return o == 0xFF; }));
}

TEST_F(CommandesFichier, BinaireSansOctet) {
    const std::string vide = dossier / "vide.bin";
    test::EcrireFichier(vide, "");
    // An empty file and one that does not exist.
    std::string propose = "*.bin|1";
    // Both paths end in the same box when they come from the dialog. A missing file named on the
    // command line gets another message; see FichierNommeOuvertCommeParLeDialogue.
    for (const std::string& chemin : {vide, dossier / "absent.bin"}) {
        SCOPED_TRACE(chemin);
        ecran.evenements.clear();
        Repondre(chemin, 2);
        OuvrirFichier(etat, fichiers, ecran);
        EXPECT_EQ(Milieu("Ouvrir un fichier"),
                  (std::vector<std::string>{
                      "DialogueOuvrir:" + propose,
                      "Message:Le fichier ne contient aucun octet ! |Erreur d'ouverture...|0"}));
        // The caption stays, but the next dialog proposes this file.
        EXPECT_EQ(fichiers.NomFichier, chemin);
        // The first pass sees "*.bin|1" proposed, the second the path of vide.bin with filter 2,
        // although that file could not be loaded.
        propose = chemin + "|2";
    }
    EXPECT_TRUE(
        std::all_of(etat.Buffer.begin(), etat.Buffer.end(), [](auto o) { return o == 0xFF; }));
}

// A folder, a FIFO (which would wait for a writer) and a device (endless
// zeros) are not files to load: the box says what they are.
TEST_F(CommandesFichier, BinaireQuiNEstPasUnFichier) {
    const std::string fifo = test::CreerFifo(dossier / "tube.bin");
    const std::vector<std::pair<std::string, std::string>> cas = {
        {dossier.Chemin(), "est un dossier, pas un fichier"},
        {fifo, "est un tube nommé (FIFO), pas un fichier ordinaire"},
        {"/dev/zero", "est un périphérique (mode caractère), pas un fichier ordinaire"},
    };
    for (const auto& [chemin, nature] : cas) {
        SCOPED_TRACE(chemin);
        ecran.evenements.clear();
        Repondre(chemin, 2);
        // Opening a FIFO for reading blocks until a writer comes. The ASSERT ends the test if the
        // command did not finish by itself, as the checks below would then mean nothing.
        ASSERT_TRUE(test::TermineSansAttendre(fifo, [&] { OuvrirFichier(etat, fichiers, ecran); }));
        const auto milieu = Milieu("Ouvrir un fichier");
        // Asserted before milieu[1] is read. The dialog in milieu[0] is not compared, because the
        // file it proposes changes at each pass.
        ASSERT_EQ(milieu.size(), 2U);
        EXPECT_EQ(milieu[1],
                  "Message:Erreur : " + chemin + " " + nature + " !|Erreur d'ouverture...|0");
    }
    EXPECT_TRUE(
        std::all_of(etat.Buffer.begin(), etat.Buffer.end(), [](auto o) { return o == 0xFF; }));
}

TEST_F(CommandesFichier, CentOctetsSurUn24C16) {
    // A value other than the initial 0xFF, so the last check can tell bytes left alone from bytes
    // reset by the load.
    etat.Buffer.fill(0x11);
    const auto contenu = OctetsVaries(100, 1);
    test::EcrireFichier(dossier / "cent.bin", contenu);
    Repondre(dossier / "cent.bin", 1);
    // The grid is already redrawn when the report opens.
    ecran.aLOuvertureMessage = [&](const test::Evenement&) {
        EXPECT_EQ(ecran.Compte(S::BufferModifie), 1);
    };
    OuvrirFichier(etat, fichiers, ecran);
    // 100 bytes from $0000 end at 99, which is $0063; 2048 bytes of memory end at $07FF. The
    // caption and the grid come before the box.
    EXPECT_EQ(Milieu("Ouvrir un fichier"),
              (std::vector<std::string>{
                  "DialogueOuvrir:*.bin|1", "Titre:" + Titre("cent.bin"), "BufferModifie",
                  "Message:100 octets lus.\nLe buffer va être actualisé de l'adresse $0000 à "
                  "$0063.\nAvec cette mémoire de 2048 octets, les adresses\naccessibles vont de "
                  "$0000 à $07FF...|Ouverture du fichier :|0"}));
    // The length comes from contenu, so this covers the first 100 bytes; the next check takes the
    // rest of the buffer.
    EXPECT_TRUE(std::equal(contenu.begin(), contenu.end(), etat.Buffer.begin()));
    EXPECT_TRUE(std::all_of(etat.Buffer.begin() + 100, etat.Buffer.end(),
                            [](auto o) { return o == 0x11; }));
}

TEST_F(CommandesFichier, FichierPlusGrandQueLeBuffer) {
    // 4464 bytes more than the buffer can take. The report counts the bytes kept, 262144 ($40000,
    // last address $3FFFF), and not the size of the file.
    const auto contenu = OctetsVaries(TailleBuffer + 4464, 2);
    test::EcrireFichier(dossier / "gros.bin", contenu);
    Choisir(1);  // 24C00: the whole buffer is loaded all the same
    Repondre(dossier / "gros.bin", 2);
    OuvrirFichier(etat, fichiers, ecran);
    const auto messages = ecran.Messages();
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0].texte,
              "262144 octets lus.\nLe buffer va être actualisé de l'adresse $0000 à $3FFFF.\nAvec "
              "cette mémoire de 16 octets, les adresses\naccessibles vont de $0000 à $000F...");
    // Iterates over the buffer, the shorter of the two, so the surplus at the end of contenu is
    // left out.
    EXPECT_TRUE(std::equal(etat.Buffer.begin(), etat.Buffer.end(), contenu.begin()));
}

TEST(RapportRemplissage, ExempleDuVingtQuatreCZeroDeux) {
    // The fill range comes from the byte count alone and is not cut to the memory: 300 - 1 is
    // $012B, beyond the last accessible address, 256 - 1 or $00FF.
    EXPECT_EQ(RapportRemplissage(300, 256),
              "300 octets lus.\n"
              "Le buffer va être actualisé de l'adresse $0000 à $012B.\n"
              "Avec cette mémoire de 256 octets, les adresses\n"
              "accessibles vont de $0000 à $00FF...");
}

TEST_F(CommandesFichier, FiltrePasseDUnDialogueALAutre) {
    const std::string hex = dossier / "a.hex";
    // A lone end record: valid HEX without data, enough to make the open command take the name and
    // the filter.
    test::EcrireFichier(hex, ":00000001FF\r\n");
    const std::string bin = dossier / "b.bin";
    // The open under filter 3 makes the save dialog propose a.hex with 3. Its answer, b.bin with
    // 2, is then what the next open dialog proposes. That one is cancelled, so the last save
    // dialog proposes b.bin with 2 again.
    Repondre(hex, 3);
    OuvrirFichier(etat, fichiers, ecran);
    Repondre(bin, 2);
    SauverFichier(etat, fichiers, ecran);
    ecran.reponsesDialogue = {std::nullopt, std::nullopt};
    OuvrirFichier(etat, fichiers, ecran);  // a cancelled dialog hands nothing over
    SauverFichier(etat, fichiers, ecran);
    std::vector<std::string> dialogues;
    for (const auto& ligne : Journal()) {
        // rfind with position 0 looks at the start of the line only, which makes it a prefix test.
        // It keeps the four dialogs out of the journal of four commands.
        if (ligne.rfind("Dialogue", 0) == 0) {
            dialogues.push_back(ligne);
        }
    }
    EXPECT_EQ(dialogues, (std::vector<std::string>{
                             "DialogueOuvrir:*.bin|1", "DialogueSauver:" + hex + "|3",
                             "DialogueOuvrir:" + bin + "|2", "DialogueSauver:" + bin + "|2"}));
}

// ---- A file named on the command line ----

// The same boxes, caption and grid as the open command, without its dialog;
// the next dialog proposes the file and its filter.
TEST_F(CommandesFichier, FichierNommeOuvertCommeParLeDialogue) {
    const std::string hex = dossier / "m.HEX";
    // Four bytes, 1 to 4, at address 0x0010, so they land in 0x10 to 0x13. The extension is in
    // capitals and must still lead to filter 3 in the save dialog below.
    test::EcrireFichier(hex, ":0400100001020304E2\r\n:00000001FF\r\n");
    OuvrirFichierNomme(etat, fichiers, ecran, hex);
    EXPECT_EQ(Milieu("Ouvrir un fichier"),
              (std::vector<std::string>{
                  "Titre:" + Titre("m.HEX"), "BufferModifie",
                  "Message:L'analyse du fichier s'est terminée avec succés !|Ouverture du fichier "
                  ":|0"}));
    EXPECT_EQ(etat.Buffer[0x10], 1);
    EXPECT_EQ(etat.Buffer[0x13], 4);
    ecran.reponsesDialogue = {std::nullopt};
    ecran.evenements.clear();
    SauverFichier(etat, fichiers, ecran);
    EXPECT_EQ(Journal()[1], "DialogueSauver:" + hex + "|3");

    // A binary image under any other name; a leading ':' does not make it HEX.
    ecran.evenements.clear();
    const std::string rom = dossier / "dump.rom";
    // Six bytes: ':', four digits and 0x01. The length is given so that it agrees with the count
    // in the expected report.
    test::EcrireFichier(rom, std::string(":0400\x01", 6));
    OuvrirFichierNomme(etat, fichiers, ecran, rom);
    EXPECT_EQ(Milieu("Ouvrir un fichier"),
              (std::vector<std::string>{
                  "Titre:" + Titre("dump.rom"), "BufferModifie",
                  "Message:" + RapportRemplissage(6, 2048) + "|Ouverture du fichier :|0"}));
    EXPECT_EQ(etat.Buffer[0], ':');
    // Left by the HEX file loaded before: the six bytes fill addresses 0 to 5, and a load does not
    // clear the rest of the buffer.
    EXPECT_EQ(etat.Buffer[0x10], 1);

    // Missing: said so, in the form of the open command's other obstacles (no
    // dialog showed the file to exist); the buffer stays.
    ecran.evenements.clear();
    const std::string absent = dossier / "absent.bin";
    OuvrirFichierNomme(etat, fichiers, ecran, absent);
    EXPECT_EQ(Milieu("Ouvrir un fichier"),
              (std::vector<std::string>{"Message:Erreur : " + absent +
                                        " est introuvable !|Erreur d'ouverture...|0"}));
    EXPECT_EQ(etat.Buffer[0], ':');

    ecran.reponsesDialogue = {std::nullopt};
    ecran.evenements.clear();
    OuvrirFichier(etat, fichiers, ecran);
    // The name is remembered even though nothing could be read from it, as with the empty file in
    // BinaireSansOctet.
    EXPECT_EQ(Journal()[1], "DialogueOuvrir:" + absent + "|1");
}

TEST(TitreFichier, NomCourt) {
    // The short name is what follows the last '/' or '\', whichever comes later, on any platform.
    // A path that ends in a separator would leave nothing, so it is shown whole. Patterns and the
    // empty name pass through unchanged.
    const std::pair<const char*, const char*> cas[] = {
        {"C:\\eeprom\\tv.bin", "tv.bin"},
        {"/home/marc/eeprom/tv.bin", "tv.bin"},
        {"tv.bin", "tv.bin"},
        {"C:\\eeprom\\", "C:\\eeprom\\"},
        {"/home/marc/", "/home/marc/"},
        {"\\tv.bin", "tv.bin"},
        {"/mnt/C:\\eeprom\\tv.bin", "tv.bin"},
        {"C:\\eeprom/tv.bin", "tv.bin"},
        {"*.bin", "*.bin"},
        {"", ""},
    };
    for (const auto& [nom, court] : cas) {
        EXPECT_EQ(TitreFichier(nom), Titre(court)) << nom;
    }
    EXPECT_EQ(TitreInitial, " Valdorne");
}

TEST_F(CommandesFichier, HexaEchouantALaCinquiemeLigne) {
    const std::string chemin = dossier / "cinq.hex";
    // The first four records hold 4 + 4 + 4 + 1 = 13 bytes, with the values 1 to 13 at addresses 0
    // to 12. The fifth has "GG" where the byte for address 13 should be, and reading stops there.
    test::EcrireFichier(chemin,
                        ":0400000001020304F2\r\n:0400040005060708DE\r\n:04000800090A0B0CCA\r\n"
                        ":01000C000DE6\r\n:01000D00GG00\r\n:00000001FF\r\n");
    Repondre(chemin, 4);
    OuvrirFichier(etat, fichiers, ecran);
    // The caption and the grid are updated despite the error, since part of the file did reach the
    // buffer. The box then carries the value 2 and the title "Attention...", where a success has 0
    // and the title of the report.
    EXPECT_EQ(
        Milieu("Ouvrir un fichier"),
        (std::vector<std::string>{
            "DialogueOuvrir:*.bin|1", "Titre:" + Titre("cinq.hex"), "BufferModifie",
            "Message:Erreur : certaines données sont invalides (non HEXA) !|Attention...|2"}));
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(etat.Buffer[static_cast<std::size_t>(i)], i + 1) << i;
    }
    // First address after the last good record: the invalid line wrote nothing.
    EXPECT_EQ(etat.Buffer[13], 0xFF);
}

TEST_F(CommandesFichier, HexaReussiOuSansDonnee) {
    const std::string bon = dossier / "bon.hex";
    // The first record is of type 04 and sets the upper half of the address, here to zero, so the
    // data still lands at 0x0010.
    test::EcrireFichier(bon, ":020000040000FA\r\n:0400100001020304E2\r\n:00000001FF\r\n");
    Repondre(bon, 3);
    OuvrirFichier(etat, fichiers, ecran);
    EXPECT_EQ(Milieu("Ouvrir un fichier"),
              (std::vector<std::string>{
                  "DialogueOuvrir:*.bin|1", "Titre:" + Titre("bon.hex"), "BufferModifie",
                  "Message:L'analyse du fichier s'est terminée avec succés !|Ouverture du fichier "
                  ":|0"}));
    EXPECT_EQ(etat.Buffer[0x10], 1);

    // Gone since the dialog listed it: nothing to read, whatever the filter.
    ecran.evenements.clear();
    const std::string absent = dossier / "absent.hex";
    Repondre(absent, 3);
    OuvrirFichier(etat, fichiers, ecran);
    // The dialog proposes the file read just before. Neither a caption nor a grid update follows,
    // as nothing was loaded.
    EXPECT_EQ(Milieu("Ouvrir un fichier"),
              (std::vector<std::string>{
                  "DialogueOuvrir:" + bon + "|3",
                  "Message:Le fichier ne contient aucun octet ! |Erreur d'ouverture...|0"}));
}

// The content decides, whatever the filter the file was chosen under; the
// next save then writes what was read.
TEST_F(CommandesFichier, LeContenuDitLeFormat) {
    const std::string srec = dossier / "prog.s19";
    // In the S1 record the count 07 covers two address bytes, four data bytes and the checksum;
    // the data goes to 0x0010.
    test::EcrireFichier(srec, "S0030000FC\r\nS107001001020304DE\r\nS9030000FC\r\n");
    const std::string hex = dossier / "prog.txt";
    // HEX under a .txt name, with lines ending in a bare LF: neither may hinder its recognition.
    test::EcrireFichier(hex, ":0200200041425B\n:00000001FF\n");
    const std::string notes = dossier / "notes.bin";
    test::EcrireFichier(notes, "Bonjour,\nvoici le firmware.\n");
    const std::string binaire = dossier / "binaire.hex";
    // The length is needed because the first byte is a NUL, which would otherwise end the literal
    // and give an empty file.
    test::EcrireFichier(binaire, std::string("\x00\x01\x02", 3));
    const std::string succes =
        "Message:L'analyse du fichier s'est terminée avec succés !|Ouverture du fichier :|0";
    struct Cas {
        std::string chemin;
        int filtre;
        std::vector<std::string> milieu;
        // Expected afterwards for both the open and the save dialog.
        int filtreSuivant;
    };
    // A recognised format moves the filter to its own pair and keeps its place there: 1 becomes 5
    // for an S-record, 2 becomes 4 for HEX. A refused file leaves the filter it was chosen under.
    // Neighbouring rows expect different filters, so a value left by the row before cannot pass
    // for the right one.
    const std::vector<Cas> cas = {
        {srec, 1, {"Titre:" + Titre("prog.s19"), "BufferModifie", succes}, 5},
        {hex, 2, {"Titre:" + Titre("prog.txt"), "BufferModifie", succes}, 4},
        {srec, 5, {"Titre:" + Titre("prog.s19"), "BufferModifie", succes}, 5},
        {notes,
         2,
         {"Message:Erreur : " + notes +
          " est un texte, ni au format HEXA de chez Intel ni au format S-record !|Erreur "
          "d'ouverture...|0"},
         2},
        {binaire,
         3,
         {"Message:Erreur : " + binaire +
          " porte le nom d'un fichier HEXA mais contient des données binaires !|Erreur "
          "d'ouverture...|0"},
         3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.chemin);
        etat.Buffer.fill(0xFF);
        ecran.evenements.clear();
        fichiers.FiltreOuvrir = 1;
        Repondre(c.chemin, c.filtre);
        OuvrirFichier(etat, fichiers, ecran);
        auto milieu = Milieu("Ouvrir un fichier");
        // Its text depends on the file of the row before, so it is dropped instead of being listed
        // in the table.
        milieu.erase(milieu.begin());  // the dialog
        EXPECT_EQ(milieu, c.milieu);
        EXPECT_EQ(fichiers.FiltreSauver, c.filtreSuivant);
        EXPECT_EQ(fichiers.FiltreOuvrir, c.filtreSuivant);
    }
    // Records land at their addresses, nothing else changes; a refused text leaves all.
    for (const auto& [chemin, adresse, valeurs] :
         std::vector<std::tuple<std::string, int, std::vector<int>>>{
             {srec, 0x10, {1, 2, 3, 4}}, {hex, 0x20, {0x41, 0x42}}, {notes, 0, {0xFF}}}) {
        // Refilled before each load, so that a byte other than 0xFF can only come from the file
        // just opened.
        etat.Buffer.fill(0xFF);
        Repondre(chemin, 1);
        OuvrirFichier(etat, fichiers, ecran);
        for (std::size_t i = 0; i < valeurs.size(); ++i) {
            EXPECT_EQ(etat.Buffer[static_cast<std::size_t>(adresse) + i], valeurs[i]) << chemin;
        }
        // The byte just after the data must be untouched. For the refused text, whose expected
        // value is 0xFF at address 0, this and the loop above check that addresses 0 and 1 were
        // left alone.
        EXPECT_EQ(etat.Buffer[static_cast<std::size_t>(adresse) + valeurs.size()], 0xFF) << chemin;
    }
}

// Two files joined end to end, or two values for one address: the records
// before the line stay, and the box names the line.
TEST_F(CommandesFichier, EnregistrementsApresLaFinOuContradictoires) {
    struct Cas {
        const char* nom;
        std::string contenu;
        std::string message;
    };
    const std::vector<Cas> cas = {
        {"joints.hex", ":0100000001FE\r\n:00000001FF\r\n:0100010002FC\r\n:00000001FF\r\n",
         "Erreur : la ligne 3 suit l'enregistrement de fin de la ligne 2 !"},
        {"conflit.hex", ":0100000001FE\n:0100000002FD\n",
         "Erreur : ligne 2, l'adresse $0000 reçoit $02 après $01 !"},
        {"joints.srec", "S104000001FA\nS9030000FC\nS104000102F8\nS9030000FC\n",
         "Erreur : la ligne 3 suit l'enregistrement de fin de la ligne 2 !"},
        {"conflit.srec", "S104000001FA\nS104000002F9\n",
         "Erreur : ligne 2, l'adresse $0000 reçoit $02 après $01 !"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        etat.Buffer.fill(0xFF);
        ecran.evenements.clear();
        test::EcrireFichier(dossier / c.nom, c.contenu);
        // Filter 1 is a binary one, yet the files are read as HEX or S-record: the content decides
        // here too.
        Repondre(dossier / c.nom, 1);
        OuvrirFichier(etat, fichiers, ecran);
        const auto messages = ecran.Messages();
        ASSERT_EQ(messages.size(), 1U);
        EXPECT_EQ(messages[0].texte, c.message);
        EXPECT_EQ(messages[0].titre, "Attention...");
        EXPECT_EQ(etat.Buffer[0], 1);
        EXPECT_EQ(etat.Buffer[1], 0xFF);
    }
    // Blank lines and a DOS end-of-file byte after the end record are no second file.
    test::EcrireFichier(dossier / "dos.hex", ":0100000001FE\r\n:00000001FF\r\n\r\n\x1A");
    ecran.evenements.clear();
    Repondre(dossier / "dos.hex", 3);
    OuvrirFichier(etat, fichiers, ecran);
    ASSERT_EQ(ecran.Messages().size(), 1U);
    // Success and failure both show one box, and the title tells them apart: a stopped load would
    // say "Attention...".
    EXPECT_EQ(ecran.Messages()[0].titre, "Ouverture du fichier :");
}

TEST_F(CommandesFichier, SauvegardeSRecordPuisRelecture) {
    const auto v = OctetsVaries(2048, 5);
    std::copy(v.begin(), v.end(), etat.Buffer.begin());
    for (const int filtre : {5, 6}) {
        const std::string chemin = dossier / ("m" + std::to_string(filtre) + ".s19");
        Repondre(chemin, filtre);
        SauverFichier(etat, fichiers, ecran);
        const std::string texte = test::LireTexte(chemin);
        // The header record takes 10 characters and a CR LF, 12 in all. A data record takes 44:
        // "S1", 2 for the count, 4 for the address, 32 for 16 bytes, 2 for the checksum and 2 for
        // the line end. The whole is 12 + 128 * 44 + 12 = 5656.
        EXPECT_EQ(texte.rfind("S0030000FC\r\n", 0), 0U) << filtre;
        // Header, 128 records of 16 bytes, end.
        EXPECT_EQ(texte.size(), 12U + 2048U / 16 * 44 + 12) << filtre;
        ImageMemoire relu;
        // Zeroed first, so the match below has to come from the file and not from what the image
        // held. The reading goes straight through ChargerFichier, without dialog or screen.
        relu.fill(0);
        EXPECT_TRUE(ChargerFichier(chemin, relu).Reussie());
        EXPECT_TRUE(std::equal(v.begin(), v.end(), relu.begin()));
    }
}

TEST_F(CommandesFichier, SauvegardeBinaireDeLaTailleDeLaMemoire) {
    etat.Buffer = [] {
        ImageMemoire b{};
        // 65536 bytes, the capacity of the 24C512 chosen in the second pass, so each byte saved
        // there has a known value.
        const auto v = OctetsVaries(65536, 3);
        std::copy(v.begin(), v.end(), b.begin());
        return b;
    }();
    for (const int type : {1, 11}) {
        Choisir(type);
        ecran.evenements.clear();
        const std::string chemin = dossier / (type == 1 ? "petit.bin" : "grand.bin");
        Repondre(chemin, type == 1 ? 1 : 2);
        SauverFichier(etat, fichiers, ecran);
        const auto fichier = LireOctets(chemin);
        // The size follows the chosen memory, not the buffer: type 1 writes 16 bytes. It is
        // asserted first because the comparison below takes its length from the file.
        ASSERT_EQ(fichier.size(), static_cast<std::size_t>(etat.TailleMemoire()));
        EXPECT_TRUE(std::equal(fichier.begin(), fichier.end(), etat.Buffer.begin()));
        const auto milieu = Milieu("Enregistrer le buffer");
        // The dialog and the new caption: a save that succeeds shows no box.
        ASSERT_EQ(milieu.size(), 2U);
        EXPECT_EQ(milieu[1], "Titre:" + Titre(type == 1 ? "petit.bin" : "grand.bin"));
    }
    // Nothing but the two images: no temporary file stays behind.
    EXPECT_EQ(dossier.Noms(), (std::vector<std::string>{"grand.bin", "petit.bin"}));
}

// A name at the file system's limit still leaves room for the temporary file
// that protects the previous one.
TEST_F(CommandesFichier, NomDeLongueurMaximaleRemplaceLAncien) {
    const long maximum = ::pathconf(dossier.Chemin().c_str(), _PC_NAME_MAX);
    // pathconf returns -1 on an error or when there is no limit; cast to an unsigned size, that
    // would ask for an enormous string.
    ASSERT_GT(maximum, 0);
    const std::string nom(static_cast<std::size_t>(maximum), 'n');
    test::EcrireFichier(dossier / nom, "ancien contenu");
    for (const int filtre : {1, 3}) {
        ecran.evenements.clear();
        Repondre(dossier / nom, filtre);
        SauverFichier(etat, fichiers, ecran);
        EXPECT_TRUE(ecran.Messages().empty()) << filtre;
        // 2048 bytes in binary. In HEX, each 16 bytes take 45 characters (':', 2 for the length, 4
        // for the address, 2 for the type, 32 of data, 2 for the checksum, CR LF) and the end
        // record 13: 128 * 45 + 13 = 5773.
        EXPECT_EQ(test::LireTexte(dossier / nom).size(),
                  filtre == 1 ? 2048U : 2048U / 16 * 45 + 13);
        EXPECT_EQ(dossier.Noms(), std::vector<std::string>{nom});
    }
}

// The simulated chip's image is written back when the program ends: a save
// there, under its own name or another, is refused and the file left as it is;
// the next dialog still proposes the name chosen before.
TEST_F(CommandesFichier, NEnregistrePasSurLImageDeLaMemoireSimulee) {
    test::EcrireFichier(dossier / "puce.bin", "la puce");
    // A hard link: two names for one file. Comparing the paths would miss it, so the refusal has
    // to recognise the file itself.
    ASSERT_EQ(::link((dossier / "puce.bin").c_str(), (dossier / "meme.bin").c_str()), 0);
    fichiers.ImageSimulee = dossier / "puce.bin";
    for (const std::string nom : {"puce.bin", "meme.bin"}) {
        ecran.evenements.clear();
        Repondre(dossier / nom, 1);
        // The refusal is returned to the caller as the pair of roles that clash, the output first
        // and the simulated image second. An empty optional means that no such clash was found.
        const auto refus = SauverFichier(etat, fichiers, ecran);
        ASSERT_TRUE(refus.has_value()) << nom;
        EXPECT_EQ(refus->Premier.Role, RoleFichier::Sortie);
        EXPECT_EQ(refus->Second.Role, RoleFichier::Image);
        EXPECT_EQ(test::LireTexte(dossier / "puce.bin"), "la puce") << nom;
        EXPECT_EQ(fichiers.NomFichier, "*.bin") << nom;
    }
    // The refusals leave nothing that blocks a later save: another name in the same folder works,
    // with ImageSimulee still set.
    Repondre(dossier / "autre.bin", 1);
    EXPECT_FALSE(SauverFichier(etat, fichiers, ecran).has_value());
    EXPECT_EQ(test::LireTexte(dossier / "autre.bin").size(), 2048U);
}

TEST_F(CommandesFichier, SauvegardeHexaPuisRelecture) {
    const auto v = OctetsVaries(2048, 4);
    std::copy(v.begin(), v.end(), etat.Buffer.begin());
    const std::string chemin = dossier / "m.hex";
    Repondre(chemin, 3);
    SauverFichier(etat, fichiers, ecran);
    EXPECT_EQ(test::LireTexte(chemin).size(), 2048U / 16 * 45 + 13);
    // Clears the source of the saved file, so the match proves that the data was read back. The
    // zeros beyond 2048 then show that the load stops at the last record.
    etat.Buffer.fill(0);
    Repondre(chemin, 3);
    OuvrirFichier(etat, fichiers, ecran);
    EXPECT_TRUE(std::equal(v.begin(), v.end(), etat.Buffer.begin()));
    EXPECT_TRUE(
        std::all_of(etat.Buffer.begin() + 2048, etat.Buffer.end(), [](auto o) { return o == 0; }));
}

// ---- Failed saves: the message, the caption kept, the old file intact ----

class SauvegardeEchouee : public CommandesFichier, public ::testing::WithParamInterface<int> {
  protected:
    // Saves with the filter under test and checks what the user sees.
    void SauverEtVerifierEchec(const std::string& chemin) {
        Repondre(chemin, GetParam());
        SauverFichier(etat, fichiers, ecran);
        // No caption line appears, so the window keeps the old one. The dialog is expected with
        // the starting name and filter, so call this before any other command of the test.
        EXPECT_EQ(Milieu("Enregistrer le buffer"),
                  (std::vector<std::string>{"DialogueSauver:*.bin|1", EchecEnregistrement}));
        // Unlike a cancelled dialog, a failed save keeps the chosen name and filter, so the next
        // dialog proposes them again.
        EXPECT_EQ(fichiers.NomFichier, chemin);
        EXPECT_EQ(fichiers.FiltreOuvrir, GetParam());
    }
};

// A writable file there is saved in place (see EcritureSure); one that is
// read-only too cannot be saved at all.
TEST_P(SauvegardeEchouee, DossierEtFichierEnLectureSeule) {
    const std::string protege = dossier / "protege";
    std::filesystem::create_directory(protege);
    // The folder's mode forbids creating a temporary file beside the image, and the file's own
    // mode forbids writing it in place. Both are needed for the save to fail.
    const std::string ancien = protege + "/image";
    test::EcrireFichier(ancien, "ancien contenu");
    ::chmod(ancien.c_str(), 0444);
    ::chmod(protege.c_str(), 0555);
    test::DroitsAppliques droits;
    // Mode bits do not stop a process that has CAP_DAC_OVERRIDE, so the folder is tried for real
    // before a failure is expected.
    if (test::DossierInscriptible(protege)) {
        GTEST_SKIP() << "this process may write into a read-only folder (root that cannot drop "
                        "CAP_DAC_OVERRIDE)";
    }
    SauverEtVerifierEchec(ancien);
    EXPECT_EQ(test::LireTexte(ancien), "ancien contenu");
    // The image is still the single entry: the failed attempt left nothing beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(protege),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_P(SauvegardeEchouee, DisquePlein) {
    const std::string point = dossier / "disque";
    std::filesystem::create_directory(point);
    test::PetitDisque disque(point, "64k");
    if (!disque.Monte()) {
        GTEST_SKIP() << "cannot mount a small tmpfs here (no right to mount)";
    }
    const std::string ancien = point + "/image";
    // Written before the disk is filled, while there is still room for it.
    test::EcrireFichier(ancien, "ancien contenu");
    const std::string remplissage = disque.Remplir();
    Choisir(1);  // 24C00: a few bytes, so only the flush and the close can tell
    SauverEtVerifierEchec(ancien);
    EXPECT_EQ(test::LireTexte(ancien), "ancien contenu");
    std::vector<std::string> noms;
    for (const auto& e : std::filesystem::directory_iterator(point)) {
        noms.push_back(e.path().filename().string());
    }
    std::sort(noms.begin(), noms.end());
    // The old image and the filler alone: the temporary file of the failed save is gone.
    EXPECT_EQ(noms, (std::vector<std::string>{"image", "remplissage"}));

    // With room again the same save goes through.
    std::filesystem::remove(remplissage);
    ecran.evenements.clear();
    Repondre(ancien, GetParam());
    SauverFichier(etat, fichiers, ecran);
    EXPECT_EQ(ecran.Messages().size(), 0U);
    // The exact size depends on the filter under test, so it is enough that the old content was
    // replaced.
    EXPECT_NE(test::LireTexte(ancien), "ancien contenu");
}

TEST_P(SauvegardeEchouee, PeripheriquePlein) {
    struct stat avant {};
    // On Linux, writing to /dev/full fails with "no space left". Without such a character device,
    // the save would not meet the failure wanted here.
    if (::stat("/dev/full", &avant) != 0 || !S_ISCHR(avant.st_mode)) {
        GTEST_SKIP() << "no /dev/full";
    }
    Choisir(11);  // 24C512: the writes themselves fail part way
    SauverEtVerifierEchec("/dev/full");
    struct stat apres {};
    ASSERT_EQ(::stat("/dev/full", &apres), 0);
    // Renaming a temporary file over the path would put a regular file in place of the device
    // node, when the process has the right to do so.
    EXPECT_TRUE(S_ISCHR(apres.st_mode)) << "the device was replaced by a file";
}

TEST_P(SauvegardeEchouee, DossierAbsent) {
    // The parent folder does not exist, so neither the file nor a temporary one beside it can be
    // created.
    SauverEtVerifierEchec(dossier / "absent/image");
}

TEST_P(SauvegardeEchouee, CheminQuiEstUnDossier) {
    const std::string cible = dossier / "images";
    std::filesystem::create_directory(cible);
    // Gives the folder some content, so the checks show that it was neither replaced nor emptied.
    test::EcrireFichier(cible + "/ancienne", "ancien contenu");
    SauverEtVerifierEchec(cible);
    EXPECT_TRUE(std::filesystem::is_directory(cible));
    EXPECT_EQ(test::LireTexte(cible + "/ancienne"), "ancien contenu");
    EXPECT_EQ(dossier.Noms(), std::vector<std::string>{"images"});
}

TEST_P(SauvegardeEchouee, NomTropLong) {
    const long maximum = ::pathconf(dossier.Chemin().c_str(), _PC_NAME_MAX);
    ASSERT_GT(maximum, 0);
    // A file beside the target, to show that the failure touches nothing else in the folder.
    test::EcrireFichier(dossier / "voisin", "ancien contenu");
    // One character over the file system's limit.
    SauverEtVerifierEchec(dossier / std::string(static_cast<std::size_t>(maximum) + 1, 'n'));
    EXPECT_EQ(test::LireTexte(dossier / "voisin"), "ancien contenu");
    EXPECT_EQ(dossier.Noms(), std::vector<std::string>{"voisin"});
}

TEST_P(SauvegardeEchouee, CheminTropLong) {
    std::string chemin = dossier.Chemin();
    // Adds 201 characters at a time until PATH_MAX is passed. Names of 200 stay under the usual
    // limit of 255, so it is the length of the whole path that fails and not that of one name.
    while (chemin.size() <= PATH_MAX) {
        chemin += "/" + std::string(200, 'd');
    }
    SauverEtVerifierEchec(chemin);
    EXPECT_TRUE(dossier.Noms().empty());
}

// Each test of the suite runs twice, with the binary filter 1 and the HEX filter 3.
INSTANTIATE_TEST_SUITE_P(Formats, SauvegardeEchouee, ::testing::Values(1, 3),
                         [](const auto& filtre) {
                             // Becomes the end of the test's name, where only letters, digits and
                             // underscores are allowed; it must differ for each value.
                             return std::string(filtre.param == 1 ? "Binaire" : "Hexa");
                         });

// A whole file loaded or saved is what the buffer holds; half a file is not.
TEST_F(CommandesFichier, ChargerOuEnregistrerRendLeBufferNonModifie) {
    const std::string bin = dossier / "image.bin";
    const std::string hex = dossier / "image.hex";
    const std::string abime = dossier / "abime.hex";
    test::EcrireFichier(bin, OctetsVaries(64, 3));
    // One good record, then one that is not HEX: the load stops after four bytes, so the buffer
    // matches no whole file.
    test::EcrireFichier(abime, ":0400000001020304F2\r\n:01000D00GG00\r\n");
    struct Cas {
        const char* quoi;
        std::function<void()> commande;
        // What Modifie() must return after the command; each row starts with true.
        bool modifieApres;
    };
    // The order matters: "HEX save" writes image.hex, which "HEX load" then reads.
    const Cas cas[] = {
        {"binary load",
         [&] {
             Repondre(bin, 1);
             OuvrirFichier(etat, fichiers, ecran);
         },
         false},
        {"HEX save",
         [&] {
             Repondre(hex, 3);
             (void)SauverFichier(etat, fichiers, ecran);
         },
         false},
        {"HEX load",
         [&] {
             Repondre(hex, 3);
             OuvrirFichier(etat, fichiers, ecran);
         },
         false},
        {"failing HEX load",
         [&] {
             Repondre(abime, 3);
             OuvrirFichier(etat, fichiers, ecran);
         },
         true},
        {"cancelled save",
         [&] {
             ecran.reponsesDialogue.push_back(std::nullopt);
             (void)SauverFichier(etat, fichiers, ecran);
         },
         true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // Adding 1 gives a different value even at 255, which the cast turns into 0, so the buffer
        // is marked modified before each command. A false afterwards can then only come from the
        // command. Address 100 lies beyond the 64 bytes of image.bin, and loading that file must
        // still clear the mark.
        etat.Buffer.Ecrire(100, static_cast<std::uint8_t>(etat.Buffer[100] + 1));
        ASSERT_TRUE(etat.Buffer.Modifie());
        c.commande();
        EXPECT_EQ(etat.Buffer.Modifie(), c.modifieApres);
    }
}

}  // namespace
}  // namespace valdorne
