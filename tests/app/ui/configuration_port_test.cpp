// SPDX-License-Identifier: GPL-3.0-or-later
// The Configuration menu of the real main window on the simulated ports: the
// three port items, the autodetection and the port test window.
#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "poste_fenetre.h"

namespace valdorne::test {
namespace {

std::vector<std::string> ItemsMarques(FenetrePrincipale& f) {
    std::vector<std::string> r;
    for (const char* nom : {"OptionLPT1", "OptionLPT2", "OptionLPT3"}) {
        if (Action(f, nom)->isChecked()) {
            r.push_back(nom);
        }
    }
    return r;
}

TEST(ConfigurationPort, MajF1aF3ChoisissentLePortSansToucherAucunPort) {
    PosteFenetre p;
    struct Cas {
        Qt::Key touche;
        const char* item;
        std::uint16_t adresse;
    };
    for (const Cas& c :
         {Cas{Qt::Key_F3, "OptionLPT3", AdresseLPT3}, Cas{Qt::Key_F2, "OptionLPT2", AdresseLPT2},
          Cas{Qt::Key_F1, "OptionLPT1", AdresseLPT1}}) {
        SCOPED_TRACE(c.item);
        p.fenetre.BoiteHexa()->setFocus();
        const long long acces = p.banc.ports.NombreAcces();
        QTest::keyClick(p.fenetre.BoiteHexa(), c.touche, Qt::ShiftModifier);
        EXPECT_EQ(p.etat.AdressePort, c.adresse);
        EXPECT_EQ(ItemsMarques(p.fenetre), std::vector<std::string>{c.item});
        EXPECT_EQ(p.banc.ports.NombreAcces(), acces);
        EXPECT_EQ(QApplication::focusWidget(), &p.Grille());
    }
    EXPECT_TRUE(p.repondeur.boites.empty());
}

TEST(ConfigurationPort, LaFermetureCoupeLAdaptateurSurLePortChoisi) {
    PosteFenetre p(AdresseLPT3);
    p.Touche(Qt::Key_F3, Qt::ShiftModifier);
    PilotageAdaptateur(p.banc.ports, AdresseLPT3).AlimenterProgrammateur();  // left on by hand
    ASSERT_NE(p.banc.ports.Donnees(AdresseLPT3), 0x06);
    p.fenetre.close();
    EXPECT_EQ(p.banc.ports.Donnees(AdresseLPT3), 0x06);
}

TEST(ConfigurationPort, CtrlAAvecLAdaptateurSurLPT2MarqueOptionLPT2ApresLaBoite) {
    PosteFenetre p(AdresseLPT2);
    std::vector<std::string> marquesPendant;
    p.repondeur.pendant = [&](const BoiteVue&) { marquesPendant = ItemsMarques(p.fenetre); };

    p.Touche(Qt::Key_A);

    ASSERT_EQ(p.repondeur.boites.size(), 1u);
    EXPECT_EQ(p.repondeur.boites[0].texte,
              "Le programmateur a été détecté sur LPT2 (à l'adresse $278)...");
    EXPECT_EQ(p.repondeur.boites[0].titre, "Adresse du port actif :");
    EXPECT_EQ(p.repondeur.boites[0].icone, QMessageBox::NoIcon);
    EXPECT_EQ(marquesPendant, std::vector<std::string>{"OptionLPT1"});  // marked after the box
    EXPECT_EQ(ItemsMarques(p.fenetre), std::vector<std::string>{"OptionLPT2"});
    EXPECT_EQ(p.etat.AdressePort, AdresseLPT2);
    for (std::uint16_t base : {AdresseLPT1, AdresseLPT2, AdresseLPT3}) {
        EXPECT_EQ(p.banc.ports.Donnees(base), 0x06) << base;
    }
    EXPECT_EQ(QApplication::focusWidget(), &p.Grille());

    // The commands now run on LPT2, where the chip is.
    p.banc.Puce().Contenu()[0] = 0x12;
    p.Touche(Qt::Key_L);
    EXPECT_EQ(p.etat.Buffer[0], 0x12);
    EXPECT_EQ(p.repondeur.boites.size(), 1u);
}

TEST(ConfigurationPort, CtrlASansAdaptateurLaisseLePortEtLeMenu) {
    PosteFenetre p(AdresseLPT1);
    p.banc.ports.DebrancherAdaptateur(AdresseLPT1);
    p.Touche(Qt::Key_F2, Qt::ShiftModifier);

    p.Touche(Qt::Key_A);

    ASSERT_EQ(p.repondeur.boites.size(), 1u);
    EXPECT_EQ(p.repondeur.boites[0].texte, "Erreur : le programmateur n'est pas connecté...");
    EXPECT_EQ(p.repondeur.boites[0].titre, "Autodétection du Port // :");
    EXPECT_EQ(ItemsMarques(p.fenetre), std::vector<std::string>{"OptionLPT2"});
    EXPECT_EQ(p.etat.AdressePort, AdresseLPT2);
}

TEST(ConfigurationPort, CtrlTOuvreLeTestDuPortSurLePortDeLaFenetre) {
    PosteFenetre p(AdresseLPT2);
    p.Touche(Qt::Key_F2, Qt::ShiftModifier);
    p.banc.ports.EcrirePort(AdresseLPT2, 0x5A);
    bool ouverte = false;
    p.repondeur.autreFenetre = [&](QWidget* w) {
        ouverte = true;
        EXPECT_EQ(w, &p.testPort);
        EXPECT_TRUE(p.testPort.isModal());
        EXPECT_EQ(p.testPort.parentWidget(), &p.fenetre);
        EXPECT_TRUE(p.fenetre.isVisible());
        EXPECT_EQ(p.testPort.PortTest(), AdresseLPT2);
        EXPECT_TRUE(p.testPort.findChild<QRadioButton*>("BRLPT2")->isChecked());
        // The boxes show LPT2's data register, 0x5A, read through the window's port.
        int boites = 0;
        for (int bit = 0; bit < 8; ++bit) {
            const auto* b = p.testPort.findChild<QCheckBox*>(QStringLiteral("CCB%1").arg(bit));
            boites |= b->isChecked() ? 1 << bit : 0;
        }
        EXPECT_EQ(boites, 0x5A);
        QTest::mouseClick(p.testPort.findChild<QRadioButton*>("BRLPT3"), Qt::LeftButton);
        EXPECT_EQ(p.testPort.PortTest(), AdresseLPT3);
        QTest::mouseClick(p.testPort.findChild<QCheckBox*>("CCB7"), Qt::LeftButton);
        EXPECT_EQ(p.banc.ports.Donnees(AdresseLPT3), 0x80);
        QTest::mouseClick(p.testPort.findChild<QPushButton*>("BoutonTestPortP"), Qt::LeftButton);
    };

    p.Touche(Qt::Key_T);

    EXPECT_TRUE(ouverte);
    EXPECT_FALSE(p.testPort.isVisible());
    EXPECT_EQ(p.etat.AdressePort, AdresseLPT2);
    EXPECT_EQ(ItemsMarques(p.fenetre), std::vector<std::string>{"OptionLPT2"});
    EXPECT_TRUE(p.repondeur.boites.empty());
    // The main window still reads its chip on LPT2.
    p.banc.Puce().Contenu()[1] = 0x34;
    p.Touche(Qt::Key_L);
    EXPECT_TRUE(p.repondeur.boites.empty());
    EXPECT_EQ(p.etat.Buffer[1], 0x34);
}

}  // namespace
}  // namespace valdorne::test
