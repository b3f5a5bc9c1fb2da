// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a kernel I2C bus (--i2c), here a simulated one: the device
// commands run there with their usual texts, and what only means something on
// a parallel port is greyed.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <random>

#include "acces_fenetre.h"
#include "app/fenetre_principale.h"
#include "app/options.h"
#include "app/session.h"
#include "dossier_travail.h"
#include "eeprom/catalogue.h"
#include "repondeur_boites.h"
#include "simulation/eeprom_simulee.h"

namespace valdorne {
namespace {

TEST(OptionsI2c, LignesDeCommande) {
    struct Cas {
        std::vector<std::string> arguments;
        std::string bus;  // empty: an error
        int adresse;
    };
    const Cas cas[] = {
        {{"--i2c", "/dev/i2c-3"}, "/dev/i2c-3", -1},
        {{"--i2c=i2c-1", "--address", "0x56"}, "/dev/i2c-1", 0x56},
        {{"--simulation", "--i2c", "i2c-2", "--address=0x50"}, "/dev/i2c-2", 0x50},
        {{"--i2c", "lpt1"}, "", 0},
        {{"--i2c"}, "", 0},
        {{"--address", "0x52"}, "", 0},  // only on an I2C bus
        {{"--i2c", "i2c-1", "--address", "0x58"}, "", 0},
        {{"--i2c", "i2c-1", "--address", "52"}, "", 0},  // decimal 52 is no such address
        {{"--i2c", "i2c-1", "--lpt1", "/dev/parport0"}, "", 0},
        {{"--i2c", "i2c-1", "--direct"}, "", 0},
        {{"--simulation", "--i2c", "/dev/i2c-bridge"}, "", 0},  // a simulated bus has a number
    };
    for (const Cas& c : cas) {
        std::string ligne;
        for (const auto& a : c.arguments) {
            ligne += a + " ";
        }
        const LectureOptions l = LireOptions(c.arguments);
        EXPECT_EQ(l.Erreur.empty(), !c.bus.empty()) << ligne << ": " << l.Erreur;
        if (l.Erreur.empty()) {
            EXPECT_EQ(l.Options.BusI2c, c.bus) << ligne;
            EXPECT_EQ(l.Options.AdressePuce, c.adresse) << ligne;
        }
    }
    const std::string aide = TexteAide("valdorne");
    for (const char* mot : {"--i2c BUS", "--address ADDR", "group i2c", "SMBus"}) {
        EXPECT_NE(aide.find(mot), std::string::npos) << mot;
    }
}

struct FenetreSurBusI2c : ::testing::Test {
    FenetreSurBusI2c() {
        QApplication::setQuitOnLastWindowClosed(false);
        qputenv("XDG_DATA_HOME", dossier.path().toLocal8Bit());
    }
    ~FenetreSurBusI2c() override { qunsetenv("XDG_DATA_HOME"); }

    QTemporaryDir dossier;
    test::DossierTravail travail;
    test::RepondeurBoites repondeur;
};

TEST_F(FenetreSurBusI2c, LesCommandesDuPortParalleleSontGriseesLesAutresRestent) {
    OptionsValdorne o;
    o.Simulation = true;
    o.BusI2c = "/dev/i2c-1";
    o.Image = dossier.filePath("puce.bin").toStdString();
    SessionValdorne session(o);
    ASSERT_NE(session.Bus(), nullptr);
    const FenetrePrincipale& f = session.Principale();
    for (const char* grise :
         {"OptionLPT1", "OptionLPT2", "OptionLPT3", "Autodetection", "Testduportparallele"}) {
        EXPECT_FALSE(test::Action(f, grise)->isEnabled()) << grise;
    }
    for (const char* actif : {"OptionLire", "OptionProgramMem", "Comparer1", "Option24C16",
                              "SchemaElectrique", "OptionModePageNon"}) {
        EXPECT_TRUE(test::Action(f, actif)->isEnabled()) << actif;
    }
    // Its texts are the window's own.
    EXPECT_EQ(test::Action(f, "OptionLPT1")->text(), QString::fromUtf8("LPT&1 (378h - 379h)"));
    // The bus and the chip's address, at the right of the menu bar.
    const auto* bus = f.findChild<QLabel*>(QStringLiteral("BusI2cUtilise"));
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(bus->text().trimmed(), "Bus /dev/i2c-1, adresse $50");
    EXPECT_EQ(f.menuBar()->cornerWidget(Qt::TopRightCorner), bus);

    // On the parallel port, nothing is greyed.
    OptionsValdorne lpt;
    lpt.Simulation = true;
    lpt.Image = dossier.filePath("lpt.bin").toStdString();
    SessionValdorne parallele(lpt);
    EXPECT_EQ(parallele.Bus(), nullptr);
    EXPECT_TRUE(test::Action(parallele.Principale(), "Autodetection")->isEnabled());
    EXPECT_EQ(parallele.Principale().findChild<QLabel*>(QStringLiteral("BusI2cUtilise")), nullptr);

    // Another address, named as the user gave it.
    OptionsValdorne autre = o;
    autre.BusI2c = "i2c-3";
    autre.AdressePuce = 0x57;
    autre.Image = dossier.filePath("autre.bin").toStdString();
    SessionValdorne troisieme(autre);
    EXPECT_EQ(troisieme.Principale()
                  .findChild<QLabel*>(QStringLiteral("BusI2cUtilise"))
                  ->text()
                  .trimmed(),
              "Bus /dev/i2c-3, adresse $57");
}

TEST_F(FenetreSurBusI2c, ProgrammerComparerEtLireUne24C256) {
    OptionsValdorne o;
    o.Simulation = true;
    o.TypeSimulation = "24C256";
    o.BusI2c = "i2c-1";
    o.Image = dossier.filePath("puce.bin").toStdString();
    SessionValdorne session(o);
    FenetrePrincipale& f = session.Principale();
    f.show();
    EepromSimulee& puce = *session.PuceSimulee();
    puce.DureeCycleEcritureUs = 40;
    f.ChoixMemoire(IndexTypeMemoire("24C256"), false);
    std::mt19937 alea(256);
    for (int i = 0; i < 32768; ++i) {
        session.Etat().Buffer[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(alea());
    }
    const std::vector<std::uint8_t> attendu(session.Etat().Buffer.begin(),
                                            session.Etat().Buffer.begin() + 32768);

    test::Action(f, "OptionProgramMem")->trigger();
    ASSERT_EQ(repondeur.boites.size(), 1u);
    EXPECT_EQ(repondeur.boites[0].texte, "La programmation s'est correctement déroulée...");
    EXPECT_EQ(repondeur.boites[0].titre, "Programmation de la mémoire :");
    EXPECT_EQ(puce.Contenu(), attendu);

    test::Action(f, "Comparer1")->trigger();
    ASSERT_EQ(repondeur.boites.size(), 2u);
    EXPECT_EQ(repondeur.boites[1].texte, "Aucune différence entre le buffer et l'EEPROM...");

    std::fill(session.Etat().Buffer.begin(), session.Etat().Buffer.end(), 0x00);
    test::Action(f, "OptionLire")->trigger();
    EXPECT_EQ(repondeur.boites.size(), 2u) << "a good read shows no box";
    EXPECT_TRUE(std::equal(attendu.begin(), attendu.end(), session.Etat().Buffer.begin()));
}

}  // namespace
}  // namespace valdorne
