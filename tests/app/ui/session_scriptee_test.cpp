// SPDX-License-Identifier: GPL-3.0-or-later
// One whole session as a user runs it, start to quit, on the simulated adapter:
// read, fill, program, compare, save, load, quit. The sanitizer build runs it
// too, so a memory fault or a leak of our own anywhere along the way fails there.

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "session_fixture.h"
#include "simulation/eeprom_simulee.h"
#include "simulation/simulation.h"

namespace valdorne::test {
namespace {

struct SessionScriptee : ::testing::Test, ProgrammeSimule {
    void Touche(Qt::Key touche) {
        Fenetre().activateWindow();  // the test platform does not give it back after a box
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Fenetre()));
        QTest::keyClick(&Grille(), touche, Qt::ControlModifier);
    }
    std::string DerniereBoite() {
        return repondeur.boites.empty() ? std::string() : repondeur.boites.back().texte;
    }
};

TEST_F(SessionScriptee, DuDemarrageAuDepart) {
    auto& puce = *session->PuceSimulee();
    for (std::size_t i = 0; i < puce.Contenu().size(); ++i) {
        puce.Contenu()[i] = static_cast<std::uint8_t>(i * 3);
    }

    Touche(Qt::Key_L);  // read: no box when it succeeds
    EXPECT_TRUE(repondeur.boites.empty()) << DerniereBoite();
    EXPECT_EQ(Etat().Buffer[5], 15);
    EXPECT_EQ(Fenetre().TexteCellule(7, 1), "0F");

    Touche(Qt::Key_F5);  // ascending fill
    EXPECT_EQ(Etat().Buffer[0x1FF], 0xFF);
    Touche(Qt::Key_M);  // program the whole chip
    EXPECT_EQ(DerniereBoite(), "La programmation s'est correctement déroulée...");
    EXPECT_EQ(puce.Contenu()[0x123], 0x23);
    Touche(Qt::Key_C);  // compare
    EXPECT_EQ(DerniereBoite(), "Aucune différence entre le buffer et l'EEPROM...");

    const std::string image = travail.Chemin("session.hex");
    dialogues.reponses.push_back(ChoixFichier{image, 3});
    Touche(Qt::Key_S);
    ASSERT_TRUE(std::filesystem::exists(image));
    EXPECT_EQ(Fenetre().windowTitle().toStdString(), " Valdorne  /  Fichier \"session.hex\"");

    Touche(Qt::Key_F1);  // all zero, then load the saved image back over it
    EXPECT_EQ(Etat().Buffer[0x10], 0x00);
    EXPECT_EQ(Fenetre().windowTitle().toStdString(), " Valdorne  /  Fichier \"session.hex\" *");
    dialogues.reponses.push_back(ChoixFichier{image, 3});
    repondeur.reponseQuestion = QMessageBox::No;  // the zeros may go
    Touche(Qt::Key_O);
    ASSERT_GE(repondeur.boites.size(), 2u);
    EXPECT_EQ(repondeur.boites[repondeur.boites.size() - 2].titre,
              "Modifications non enregistrées");
    EXPECT_EQ(DerniereBoite(), "L'analyse du fichier s'est terminée avec succés !");
    EXPECT_EQ(Fenetre().windowTitle().toStdString(), " Valdorne  /  Fichier \"session.hex\"");
    EXPECT_EQ(Etat().Buffer[0x10], 0x10);
    EXPECT_TRUE(StatutAuRepos());

    Touche(Qt::Key_Q);  // quit: the adapter powered down and the settings written
    EXPECT_FALSE(Fenetre().isVisible());
    std::ifstream reglages(travail.Chemin("D2A-DAR.CFG"), std::ios::binary);
    const std::string octets((std::istreambuf_iterator<char>(reglages)), {});
    EXPECT_EQ(octets.substr(0, 4), "1G11");
    EXPECT_EQ(session->Simulee()->Ports().LirePort(0x378), 0x06);
}

}  // namespace
}  // namespace valdorne::test
