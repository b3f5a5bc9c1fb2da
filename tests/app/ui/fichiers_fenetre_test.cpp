// SPDX-License-Identifier: GPL-3.0-or-later
// Open and Save run from the real window (menu, shortcut, toolbar), the file
// dialogs answered by a script and the message boxes closed as they open.
#include <gtest/gtest.h>
#include <QAction>
#include <QTest>
#include <filesystem>

#include "files/fichier_hexa.h"
#include "files/outils_fichiers.h"
#include "session_fixture.h"

namespace valdorne::test {
namespace {

// The caption the window must show once a file is current, spaces and quotes included: "b" gives '
// Valdorne  /  Fichier "b"'.
std::string Titre(const std::string& court) {
    return " Valdorne  /  Fichier \"" + court + "\"";
}

// The high nibble indexes the first digit and the low one the second, so the result has two
// characters even for small values: 0xA5 gives "A5", 0x07 gives "07".
std::string Hexa2(std::uint8_t octet) {
    static constexpr char chiffres[] = "0123456789ABCDEF";
    return {chiffres[octet >> 4], chiffres[octet & 15]};
}

struct FichiersFenetre : ::testing::Test, ProgrammeSimule {
    std::string Caption() { return Fenetre().windowTitle().toStdString(); }

    // The grid shows `octets` from address 0: each hexadecimal cell checked.
    void GrilleMontre(const std::vector<std::uint8_t>& octets, const char* cas) {
        for (std::size_t i = 0; i < octets.size(); ++i) {
            // Sixteen bytes to a row, with the data cells starting at row 1, column 2. Address
            // 2047 gives 2047 / 16 + 1 = row 128 and 15 + 2 = column 17, the cell that the open
            // test reads by hand.
            const int ligne = static_cast<int>(i / 16) + 1;
            const int colonne = static_cast<int>(i % 16) + 2;
            // A failed ASSERT leaves this helper at the first wrong cell, so one shifted byte does
            // not print thousands of failures. The calling test goes on.
            ASSERT_EQ(Fenetre().TexteCellule(colonne, ligne), Hexa2(octets[i]))
                << cas << ", address " << i;
        }
    }

    // The grid has the keyboard whenever the window is active again.
    bool GrilleAuClavier() { return Fenetre().focusWidget() == &Grille(); }

    // The fill goes straight into the array, so the window is told to redraw; otherwise the grid
    // could still show the earlier bytes.
    void Remplir(std::uint8_t valeur) {
        Etat().Buffer.fill(valeur);
        Fenetre().AfficherBuffer();
    }
};

// The three ways to reach each command.
struct Entree {
    const char* nom;
    // `sauver` selects Save when true and Open when false. The fixture is passed in because these
    // functions live outside any test body.
    std::function<void(FichiersFenetre&, bool sauver)> lancer;
};
// The order matters: other tests pick the menu as Entrees[0] and the shortcut as Entrees[1].
const Entree Entrees[] = {
    {"menu",
     [](FichiersFenetre& t, bool sauver) {
         Action(t.Fenetre(), sauver ? "OptionSauverFichier" : "OptionOuvrirFichier")->trigger();
     }},
    {"shortcut",
     [](FichiersFenetre& t, bool sauver) {
         t.Fenetre().activateWindow();  // the test platform does not give it back after a box
         // Inside a lambda this ASSERT only leaves the lambda: the key is then not sent, and the
         // caller's own checks run against a command that never started.
         ASSERT_TRUE(QTest::qWaitForWindowActive(&t.Fenetre()));
         QTest::keyClick(&t.Grille(), sauver ? Qt::Key_S : Qt::Key_O, Qt::ControlModifier);
     }},
    {"toolbar",
     [](FichiersFenetre& t, bool sauver) {
         QTest::mouseClick(t.Controle<QWidget>(sauver ? "BoutonSauver" : "BoutonOuvrir"),
                           Qt::LeftButton);
     }},
};

TEST_F(FichiersFenetre, SauverPuisOuvrirDansLesDeuxFormats) {
    const auto octets = OctetsVaries(2048, 7);
    int essai = 0;
    for (const Entree& e : Entrees) {
        for (const int filtre : {1, 3}) {
            const std::string cas = std::string(e.nom) + (filtre == 1 ? ", binary" : ", HEX");
            const std::string nom =
                "image" + std::to_string(++essai) + (filtre == 1 ? ".bin" : ".hex");
            const std::string chemin = travail.Chemin(nom.c_str());
            std::copy(octets.begin(), octets.end(), Etat().Buffer.begin());
            Fenetre().AfficherBuffer();

            dialogues.reponses.push_back(ChoixFichier{chemin, filtre});
            e.lancer(*this, true);
            EXPECT_TRUE(repondeur.boites.empty()) << cas << ": " << repondeur.boites[0].texte;
            EXPECT_EQ(Caption(), Titre(nom)) << cas;
            EXPECT_EQ(dialogues.demandes.back().statut, "Enregistrer le buffer") << cas;
            EXPECT_TRUE(dialogues.demandes.back().statutNoir) << cas;
            if (filtre == 1) {
                EXPECT_EQ(LireOctets(chemin), octets) << cas;
            } else {
                // 128 records of 16 bytes and the end record, read back whole.
                EXPECT_EQ(std::filesystem::file_size(chemin), 2048u / 16 * 45 + 13) << cas;
                std::vector<std::uint8_t> relu(TailleBuffer, 0);
                EXPECT_TRUE(LireFichierHexa(chemin, relu.data(), TailleBuffer).Reussie()) << cas;
                EXPECT_TRUE(std::equal(octets.begin(), octets.end(), relu.begin())) << cas;
            }

            Remplir(0x00);
            Fenetre().setWindowTitle(QStringLiteral(" Valdorne"));
            dialogues.reponses.push_back(ChoixFichier{chemin, filtre});
            std::string celluleVue;  // the grid behind the report
            repondeur.pendant = [&](const BoiteVue&) {
                celluleVue = Fenetre().TexteCellule(17, 128);
            };
            e.lancer(*this, false);
            repondeur.pendant = nullptr;
            EXPECT_EQ(dialogues.demandes.back().statut, "Ouvrir un fichier") << cas;
            EXPECT_TRUE(dialogues.demandes.back().statutNoir) << cas;
            ASSERT_EQ(repondeur.boites.size(), 1u) << cas;
            const std::string attendu =
                filtre == 1
                    ? "2048 octets lus.\nLe buffer va être actualisé de l'adresse $0000 à "
                      "$07FF.\nAvec cette mémoire de 2048 octets, les adresses\naccessibles "
                      "vont de $0000 à $07FF..."
                    : "L'analyse du fichier s'est terminée avec succés !";
            EXPECT_EQ(repondeur.boites[0].texte, attendu) << cas;
            EXPECT_EQ(repondeur.boites[0].titre, "Ouverture du fichier :") << cas;
            EXPECT_EQ(repondeur.boites[0].icone, QMessageBox::NoIcon) << cas;
            EXPECT_EQ(celluleVue, Hexa2(octets[2047])) << cas;
            EXPECT_TRUE(std::equal(octets.begin(), octets.end(), Etat().Buffer.begin())) << cas;
            GrilleMontre(octets, cas.c_str());
            EXPECT_EQ(Caption(), Titre(nom)) << cas;
            EXPECT_TRUE(StatutAuRepos()) << cas;
            EXPECT_TRUE(GrilleAuClavier()) << cas;
            repondeur.boites.clear();
        }
    }
    EXPECT_TRUE(dialogues.reponses.empty());
}

TEST_F(FichiersFenetre, HexaRejeteALaCinquiemeLigne) {
    // A good file of 2,048 bytes whose fifth record has a wrong checksum.
    const auto octets = OctetsVaries(2048, 3);
    const std::string chemin = travail.Chemin("abime.hex");
    ASSERT_TRUE(EcrireFichierHexa(2048, 16, chemin, octets.data()));
    std::string texte = LireTexte(chemin);
    std::size_t debut = 0;
    for (int ligne = 1; ligne < 5; ++ligne) {
        debut = texte.find('\n', debut) + 1;
    }
    const std::size_t somme = texte.find('\r', debut) - 1;
    texte[somme] = texte[somme] == '0' ? '1' : '0';
    EcrireFichier(chemin, texte);

    Remplir(0xA5);
    dialogues.reponses.push_back(ChoixFichier{chemin, 4});
    Entrees[1].lancer(*this, false);

    ASSERT_EQ(repondeur.boites.size(), 1u);
    EXPECT_EQ(repondeur.boites[0].texte, "Erreur : mauvaise valeur de la somme de contrôle !");
    EXPECT_EQ(repondeur.boites[0].titre, "Attention...");
    EXPECT_EQ(repondeur.boites[0].icone, QMessageBox::Warning);
    // Lines 1 to 4 are in the buffer and on the grid; the rest is as it was.
    std::vector<std::uint8_t> attendu(2048, 0xA5);
    std::copy(octets.begin(), octets.begin() + 64, attendu.begin());
    EXPECT_TRUE(std::equal(attendu.begin(), attendu.end(), Etat().Buffer.begin()));
    GrilleMontre(attendu, "after the failing line");
    // Half a file is not what the buffer was loaded from: its changes are unsaved.
    EXPECT_EQ(Caption(), Titre("abime.hex") + " *");
    EXPECT_TRUE(StatutAuRepos());
    EXPECT_TRUE(GrilleAuClavier());
}

// The content decides in the window too: an S-record chosen under the binary
// filter loads as its records, a text that is no image is refused, and the
// next save writes S-record again.
TEST_F(FichiersFenetre, LeContenuDitLeFormat) {
    const std::string srec = travail.Chemin("prog.s19");
    EcrireFichier(srec, "S0030000FC\r\nS107000001020304EE\r\nS9030000FC\r\n");
    const std::string notes = travail.Chemin("notes.bin");
    EcrireFichier(notes, "Bonjour,\nvoici le firmware.\n");

    Remplir(0xA5);
    dialogues.reponses.push_back(ChoixFichier{srec, 1});
    Entrees[2].lancer(*this, false);
    ASSERT_EQ(repondeur.boites.size(), 1u);
    EXPECT_EQ(repondeur.boites[0].texte, "L'analyse du fichier s'est terminée avec succés !");
    EXPECT_EQ(repondeur.boites[0].titre, "Ouverture du fichier :");
    GrilleMontre({1, 2, 3, 4, 0xA5}, "S-record under the binary filter");
    EXPECT_EQ(Caption(), Titre("prog.s19"));
    repondeur.boites.clear();

    dialogues.reponses.push_back(ChoixFichier{notes, 2});
    Entrees[1].lancer(*this, false);
    ASSERT_EQ(repondeur.boites.size(), 1u);
    EXPECT_EQ(repondeur.boites[0].texte,
              "Erreur : " + notes +
                  " est un texte, ni au format HEXA de chez Intel ni au format S-record !");
    EXPECT_EQ(repondeur.boites[0].titre, "Erreur d'ouverture...");
    EXPECT_EQ(repondeur.boites[0].icone, QMessageBox::NoIcon);
    GrilleMontre({1, 2, 3, 4, 0xA5}, "after the text refused");
    EXPECT_EQ(Caption(), Titre("prog.s19"));
    EXPECT_TRUE(StatutAuRepos());
    EXPECT_TRUE(GrilleAuClavier());
    repondeur.boites.clear();

    // The S-record filter saves S-record.
    const std::string copie = travail.Chemin("copie.s19");
    dialogues.reponses.push_back(ChoixFichier{copie, 5});
    Entrees[0].lancer(*this, true);
    EXPECT_TRUE(repondeur.boites.empty());
    EXPECT_EQ(LireTexte(copie).rfind("S0030000FC\r\nS1130000010203", 0), 0u);
    EXPECT_EQ(Caption(), Titre("copie.s19"));
}

TEST_F(FichiersFenetre, SauvegardeRateeGardeLAncienFichier) {
    namespace fs = std::filesystem;
    const std::string protege = travail.Chemin("protege");
    fs::create_directory(protege);
    const std::string ancien = protege + "/image";
    EcrireFichier(ancien, "ancien contenu");
    // Read-only too: a writable file in a read-only folder is saved in place.
    fs::permissions(ancien, fs::perms::owner_read);
    // Read and execute rights still let the test list the folder and read the old file, but not
    // create an entry. They are set last, since the file had to be created first.
    fs::permissions(protege, fs::perms::owner_read | fs::perms::owner_exec);
    DroitsAppliques droits;
    // Mode bits do not stop every process, root for example, so the result is probed. The rights
    // are given back before skipping so that the folder can be removed.
    if (DossierInscriptible(protege)) {
        fs::permissions(protege, fs::perms::owner_all);
        GTEST_SKIP() << "this process may write into a read-only folder";
    }
    // One binary filter and one HEX filter, so that both kinds of save meet the refusal.
    for (const int filtre : {2, 4}) {
        dialogues.reponses.push_back(ChoixFichier{ancien, filtre});
        QTest::mouseClick(Controle<QWidget>("BoutonSauver"), Qt::LeftButton);
        ASSERT_EQ(repondeur.boites.size(), 1u) << filtre;
        EXPECT_EQ(repondeur.boites[0].texte, "L'enregistrement n'a pas pu être effectué") << filtre;
        EXPECT_EQ(repondeur.boites[0].titre, "Erreur d'enregistrement...") << filtre;
        EXPECT_EQ(repondeur.boites[0].icone, QMessageBox::NoIcon) << filtre;
        EXPECT_EQ(LireTexte(ancien), "ancien contenu") << filtre;
        // Counts the folder's entries: 1 is the old file alone, and a leftover temporary file
        // would make it 2.
        EXPECT_EQ(std::distance(fs::directory_iterator(protege), fs::directory_iterator()), 1)
            << filtre << ": something was left beside the old file";
        EXPECT_EQ(Caption(), " Valdorne") << filtre;
        EXPECT_TRUE(StatutAuRepos()) << filtre;
        EXPECT_TRUE(GrilleAuClavier()) << filtre;
        repondeur.boites.clear();
    }
    fs::permissions(protege, fs::perms::owner_all);
}

TEST_F(FichiersFenetre, LeFiltreEtLeNomPassentDUnDialogueALAutre) {
    const std::string a = travail.Chemin("a.hex");
    const std::string b = travail.Chemin("b");
    const auto octets = OctetsVaries(2048, 5);
    ASSERT_TRUE(EcrireFichierHexa(2048, 16, a, octets.data()));

    // Used up in order by the five commands below: cancel an open, open `a` with filter 3, save to
    // `b` with filter 2, cancel an open, cancel a save.
    dialogues.reponses = {std::nullopt, ChoixFichier{a, 3}, ChoixFichier{b, 2}, std::nullopt,
                          std::nullopt};
    for (const bool sauver : {false, false, true, false, true}) {
        Entrees[0].lancer(*this, sauver);
        repondeur.boites.clear();
    }
    ASSERT_EQ(dialogues.demandes.size(), 5u);
    struct Attendu {
        bool sauver;
        std::string nom;
        int filtre;
    };
    const Attendu attendus[] = {
        {false, "*.bin", 1},  // the first proposal, before any file
        {false, "*.bin", 1},  // a cancel hands nothing over
        {true, a, 3},         // the open's file and filter
        {false, b, 2},        // the save's, taken as typed (no suffix)
        {true, b, 2},
    };
    // Each recorded request holds what the dialog proposed when it opened, so entry i shows the
    // effect of the answers before it and not of its own.
    for (std::size_t i = 0; i < std::size(attendus); ++i) {
        const auto& d = dialogues.demandes[i];
        EXPECT_EQ(d.sauver, attendus[i].sauver) << i;
        EXPECT_EQ(d.propose.Chemin, attendus[i].nom) << i;
        EXPECT_EQ(d.propose.Filtre, attendus[i].filtre) << i;
    }
    EXPECT_EQ(LireOctets(b), octets);  // filter 2: a binary image, whatever the name
    // The two cancelled dialogs that came after the save leave its name in the caption.
    EXPECT_EQ(Caption(), Titre("b"));
    EXPECT_TRUE(StatutAuRepos());
}

}  // namespace
}  // namespace valdorne::test
