// SPDX-License-Identifier: GPL-3.0-or-later
// No edit lost in the window: the caption's mark while changes are unsaved,
// undo and redo from the keyboard, and the question before a command would
// drop those changes.
#include <gtest/gtest.h>
#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>

#include "buffer/disposition_grille.h"
#include "poste_fenetre.h"
#include "session_fixture.h"

namespace valdorne::test {
namespace {

using D = DispositionGrille;

struct Modifications : ::testing::Test, PosteFenetre {
    Modifications() {
        fenetre.ChangerDialogues(&dialogues);
        banc.Puce().DureeCycleEcritureUs = 0;
    }
    ~Modifications() override { fenetre.ChangerDialogues(nullptr); }

    std::string Titre() const { return fenetre.windowTitle().toStdString(); }
    bool Actif(const char* nom) { return Action(fenetre, nom)->isEnabled(); }
    // Each character as a key pressed where the focus is.
    void Taper(std::initializer_list<char16_t> texte) {
        for (char16_t c : texte) {
            QWidget* w = QApplication::focusWidget();
            QTest::sendKeyEvent(QTest::Press, w, c == u'\r' ? Qt::Key_Return : Qt::Key_A,
                                QString(QChar{c}), Qt::NoModifier);
        }
    }
    // Types two digits on the byte at address 0 and commits them.
    void EditerPremierOctet(char16_t a, char16_t b) {
        Grille().AllerA(D::PremiereHexa, 1);
        Taper({u'\r', a, b, u'\r'});
    }
    std::string Legende() {
        return fenetre.findChild<QLabel*>(QStringLiteral("StaticText1"))->text().toStdString();
    }

    DialoguesScriptes dialogues;
};

TEST_F(Modifications, LaMarqueSuitLesChangementsEtLAnnulation) {
    EXPECT_EQ(Titre(), " Valdorne");
    EXPECT_FALSE(Actif("OptionAnnuler"));
    EXPECT_FALSE(Actif("OptionRetablir"));

    EditerPremierOctet(u'1', u'2');
    EXPECT_EQ(etat.Buffer[0], 0x12);
    EXPECT_EQ(Titre(), " Valdorne *");
    EXPECT_TRUE(Actif("OptionAnnuler"));

    Touche(Qt::Key_F8);  // complement: asks nothing, nothing is lost
    EXPECT_TRUE(repondeur.boites.empty());
    EXPECT_EQ(etat.Buffer[0], 0xED);

    Touche(Qt::Key_Z);
    EXPECT_EQ(etat.Buffer[0], 0x12);
    EXPECT_EQ(etat.Buffer[1], 0xFF);
    Touche(Qt::Key_Z);
    EXPECT_EQ(etat.Buffer[0], 0xFF);
    EXPECT_EQ(fenetre.TexteCellule(D::PremiereHexa, 1), "FF");
    EXPECT_EQ(fenetre.TexteEdit1(), "FF");
    EXPECT_EQ(Titre(), " Valdorne") << "back to what it was: nothing unsaved";
    EXPECT_FALSE(Actif("OptionAnnuler"));
    EXPECT_TRUE(Actif("OptionRetablir"));

    Touche(Qt::Key_Y);
    EXPECT_EQ(etat.Buffer[0], 0x12);
    EXPECT_EQ(fenetre.TexteCellule(D::PremiereHexa, 1), "12");
    EXPECT_EQ(Titre(), " Valdorne *");
    EXPECT_EQ(QApplication::focusWidget(), &Grille());
}

// Ctrl+Z in the byte editor, where the user is typing, takes the typing back
// as a text box would; with nothing typed it undoes the buffer. Either way the
// boxes then show the selected byte, whichever byte the undo changed.
TEST_F(Modifications, CtrlZDansLEditeurReprendDAbordLaSaisie) {
    EditerPremierOctet(u'1', u'2');
    Grille().AllerA(D::PremiereHexa + 1, 1);
    Taper({u'\r', u'3', u'4'});  // on address 1, not committed
    QWidget* boite = QApplication::focusWidget();
    ASSERT_EQ(fenetre.TexteEdit1(), "34");

    QTest::keyClick(boite, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(etat.Buffer[0], 0x12) << "the typing went back, not the edit before it";
    EXPECT_EQ(etat.Buffer[1], 0xFF);
    EXPECT_EQ(fenetre.TexteEdit1(), "FF");
    EXPECT_EQ(Legende(), "$FF = 255");
    EXPECT_EQ(QApplication::focusWidget(), &Grille());

    Taper({u'\r'});  // the editor open again, nothing typed
    ASSERT_EQ(QApplication::focusWidget(), boite);
    QTest::keyClick(boite, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(etat.Buffer[0], 0xFF);
    EXPECT_EQ(Titre(), " Valdorne");

    // Redo while a value is typed: the typing is newer than the step undone,
    // so it is kept, as Enter would, and there is nothing left to redo.
    Taper({u'\r', u'5'});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(etat.Buffer[0], 0xFF);
    EXPECT_EQ(etat.Buffer[1], 0xF5);
    EXPECT_EQ(fenetre.TexteEdit1(), "F5");
    EXPECT_EQ(Legende(), "$F5 = 245");
    EXPECT_FALSE(Actif("OptionRetablir"));
    EXPECT_EQ(QApplication::focusWidget(), &Grille());
}

// A value typed and not committed when a toolbar button, a menu item or a
// shortcut starts a device or file command is what the command works on.
TEST_F(Modifications, UneCommandeTravailleSurLaValeurTapee) {
    constexpr int adresse = 0x123;
    const std::string fichier = travail.Chemin("sauve.bin");
    const auto Puce = [this] { return banc.Puce().Contenu()[adresse]; };
    const auto Fichier = [&fichier] {
        std::ifstream f(fichier, std::ios::binary);
        f.seekg(adresse);
        return static_cast<std::uint8_t>(f.get());
    };
    struct Cas {
        const char* quoi;
        std::function<void()> commande;
        std::function<std::uint8_t()> ecrit;  // where the typed byte must land
    };
    const Cas cas[] = {
        {"BoutonProgMem", [this] { Cliquer("BoutonProgMem"); }, Puce},
        {"BoutonProgOctet", [this] { Cliquer("BoutonProgOctet"); }, Puce},
        {"OptionProgramMem",
         [this] {
             Action(fenetre, "OptionProgramMem")->trigger();
             Reactiver();
         },
         Puce},
        {"Ctrl+P in the box",
         [this] {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
             Reactiver();
         },
         Puce},
        {"BoutonSauver",
         [this, &fichier] {
             dialogues.reponses.push_back(ChoixFichier{fichier, 1});
             Cliquer("BoutonSauver");
         },
         Fichier},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        banc.Puce().Contenu().assign(2048, 0x55);
        etat.Buffer.Remplir(0, 2048, 0x55);
        etat.Buffer.MarquerReference();
        Reactiver();
        Grille().AllerA(D::ColonneHexaDe(adresse), D::LigneDe(adresse));
        Taper({u'\r', u'A', u'B'});  // no Enter
        ASSERT_EQ(fenetre.TexteEdit1(), "AB");
        ASSERT_EQ(etat.Buffer[adresse], 0x55);
        repondeur.boites.clear();

        c.commande();

        EXPECT_EQ(etat.Buffer[adresse], 0xAB);
        EXPECT_EQ(c.ecrit(), 0xAB);
        EXPECT_EQ(QApplication::focusWidget(), &Grille());
        EXPECT_TRUE(dialogues.reponses.empty());
    }

    // Compare sees it too: the one difference is the byte typed.
    banc.Puce().Contenu().assign(2048, 0x55);
    Taper({u'\r', u'0', u'1'});
    Cliquer("BoutonComparer");
    EXPECT_EQ(fenetre.Differences(), std::vector<int>{adresse});
}

TEST_F(Modifications, UnRemplissageAnnuleNEstPasProgramme) {
    banc.Puce().Contenu().assign(2048, 0x5A);
    Touche(Qt::Key_F1);  // all 00
    Touche(Qt::Key_Z);
    Touche(Qt::Key_M);
    ASSERT_EQ(repondeur.boites.size(), 1u);
    EXPECT_EQ(repondeur.boites[0].texte, "La programmation s'est correctement déroulée...");
    EXPECT_EQ(banc.Puce().Contenu(), std::vector<std::uint8_t>(2048, 0xFF));
    EXPECT_EQ(Titre(), " Valdorne");
}

TEST_F(Modifications, UneLectureSAnnuleEtUneProgrammationEnregistre) {
    banc.Puce().Contenu().assign(2048, 0x77);
    EditerPremierOctet(u'0', u'1');
    Touche(Qt::Key_M);  // programmed: nothing unsaved any more
    EXPECT_EQ(Titre(), " Valdorne");
    EXPECT_EQ(banc.Puce().Contenu()[0], 0x01);
    banc.Puce().Contenu().assign(2048, 0x77);
    Touche(Qt::Key_L);
    EXPECT_EQ(etat.Buffer[0], 0x77);
    Touche(Qt::Key_Z);
    EXPECT_EQ(etat.Buffer[0], 0x01);
    EXPECT_EQ(etat.Buffer[1], 0xFF);
    EXPECT_EQ(Titre(), " Valdorne *") << "no longer what was last read";
}

struct CasQuestion {
    const char* quoi;
    Qt::Key touche;  // with Ctrl
    QMessageBox::StandardButton reponse;
    bool continue_;    // the command ran
    bool enregistre;   // a save came first
    bool marqueApres;  // unsaved changes afterwards
};

TEST_F(Modifications, LaQuestionAvantDePerdreDesModifications) {
    const CasQuestion cas[] = {
        {"read, cancelled", Qt::Key_L, QMessageBox::Cancel, false, false, true},
        {"read, let go", Qt::Key_L, QMessageBox::No, true, false, false},
        {"read, saved first", Qt::Key_L, QMessageBox::Yes, true, true, false},
        {"fill, cancelled", Qt::Key_F2, QMessageBox::Cancel, false, false, true},
        {"fill, let go", Qt::Key_F2, QMessageBox::No, true, false, true},
        {"load, cancelled", Qt::Key_O, QMessageBox::Cancel, false, false, true},
        {"load, let go", Qt::Key_O, QMessageBox::No, true, false, false},
    };
    const std::string image = travail.Chemin("image.bin");
    for (const CasQuestion& c : cas) {
        SCOPED_TRACE(c.quoi);
        std::filesystem::remove(image);
        banc.Puce().Contenu().assign(2048, 0x55);
        etat.Buffer.Remplir(0, 2048, 0x00);
        etat.Buffer.MarquerReference();
        EditerPremierOctet(u'A', u'B');
        ASSERT_EQ(Titre().back(), '*');
        repondeur.boites.clear();
        repondeur.reponseQuestion = c.reponse;
        if (c.enregistre) {
            dialogues.reponses.push_back(ChoixFichier{image, 1});
        }
        if (c.touche == Qt::Key_O) {
            // Binary bytes, not text: the content decides the format.
            std::ofstream(image, std::ios::binary) << std::string("\x01\x02\x00\xFE", 4);
            if (c.continue_) {
                dialogues.reponses.push_back(ChoixFichier{image, 1});
            }
        }

        Touche(c.touche);

        ASSERT_FALSE(repondeur.boites.empty());
        const BoiteVue& q = repondeur.boites[0];
        EXPECT_EQ(q.titre, "Modifications non enregistrées");
        EXPECT_EQ(q.texte,
                  "Le buffer contient des modifications non enregistrées.\n"
                  "Les enregistrer avant de continuer ?");
        EXPECT_EQ(q.boutons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(q.icone, QMessageBox::NoIcon);
        EXPECT_EQ(etat.Buffer[0] != 0xAB, c.continue_);
        EXPECT_EQ(std::filesystem::exists(image), c.enregistre || c.touche == Qt::Key_O);
        EXPECT_TRUE(dialogues.reponses.empty()) << "a dialog the command should have shown";
        dialogues.reponses.clear();
        EXPECT_EQ(Titre().back() == '*', c.marqueApres);
        EXPECT_EQ(QApplication::focusWidget(), &Grille());
    }
}

TEST_F(Modifications, QuitterDemandeAussi) {
    EditerPremierOctet(u'4', u'2');
    for (auto reponse : {QMessageBox::Cancel, QMessageBox::No}) {
        repondeur.boites.clear();
        repondeur.reponseQuestion = reponse;
        Touche(Qt::Key_Q);
        ASSERT_EQ(repondeur.boites.size(), 1u);
        EXPECT_EQ(fenetre.isVisible(), reponse == QMessageBox::Cancel);
    }
    // Nothing unsaved: no question.
    fenetre.show();
    etat.Buffer.MarquerReference();
    repondeur.boites.clear();
    fenetre.close();
    EXPECT_TRUE(repondeur.boites.empty());
    // A value still being typed is a change: the close button asks for it.
    fenetre.show();
    Reactiver();
    Grille().AllerA(D::PremiereHexa, 1);
    Taper({u'\r', u'0', u'7'});
    repondeur.reponseQuestion = QMessageBox::Cancel;
    fenetre.close();
    EXPECT_EQ(repondeur.boites.size(), 1u);
    EXPECT_EQ(etat.Buffer[0], 0x07);
    EXPECT_TRUE(fenetre.isVisible());
}

}  // namespace
}  // namespace valdorne::test
