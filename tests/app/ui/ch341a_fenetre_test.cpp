// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a CH341A USB programmer (--ch341a), here the simulated one:
// the device commands run there with their usual texts and boxes, the LPT
// items are greyed, the status line names the programmer at rest, and a
// programmer that goes away mid-read says so and leaves the buffer alone.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <random>

#include "acces_fenetre.h"
#include "app/fenetre_principale.h"
#include "app/options.h"
#include "app/session.h"
#include "dossier_travail.h"
#include "eeprom/catalogue.h"
#include "repondeur_boites.h"
#include "simulation/simulation.h"

namespace valdorne {
namespace {

TEST(OptionsCh341a, LignesDeCommande) {
    struct Cas {
        std::vector<std::string> arguments;
        bool valide;
        std::string choisi;
        int vitesse;
        bool forcee = false;
    };
    const Cas cas[] = {
        {{"--ch341a"}, true, "", 0},
        {{"--ch341a=1-3", "--speed", "100"}, true, "1-3", 100},
        {{"--ch341a=001:004", "--address", "0x51"}, true, "001:004", 0},
        {{"--simulation=24C02", "--ch341a", "--speed=750"}, true, "", 750},
        {{"--ch341a", "--force", "--speed", "750"}, true, "", 750, true},
        {{"--ch341a", "--force"}, false, "", 0},  // nothing to force
        {{"--force"}, false, "", 0},
        {{"--ch341a=usb"}, false, "", 0},
        {{"--speed", "100"}, false, "", 0},  // only on a CH341A
        {{"--ch341a", "--speed", "200"}, false, "", 0},
        {{"--ch341a", "--i2c", "i2c-1"}, false, "", 0},
        {{"--ch341a", "--slow", "3"}, false, "", 0},
        {{"--ch341a", "--lpt1", "/dev/parport0"}, false, "", 0},
    };
    for (const Cas& c : cas) {
        std::string ligne;
        for (const auto& a : c.arguments) {
            ligne += a + " ";
        }
        const LectureOptions l = LireOptions(c.arguments);
        EXPECT_EQ(l.Erreur.empty(), c.valide) << ligne << ": " << l.Erreur;
        if (l.Erreur.empty()) {
            EXPECT_TRUE(l.Options.Ch341a) << ligne;
            EXPECT_EQ(l.Options.Ch341aChoisi, c.choisi) << ligne;
            EXPECT_EQ(l.Options.VitesseKHz, c.vitesse) << ligne;
            EXPECT_EQ(l.Options.ForcerVitesse, c.forcee) << ligne;
        }
    }
    const std::string aide = TexteAide("valdorne");
    for (const char* mot : {"--ch341a[=WHICH]", "--speed KHZ [--force]", "1a86:5512"}) {
        EXPECT_NE(aide.find(mot), std::string::npos) << mot;
    }
}

struct FenetreSurCh341a : ::testing::Test {
    FenetreSurCh341a() {
        QApplication::setQuitOnLastWindowClosed(false);
        qputenv("XDG_DATA_HOME", dossier.path().toLocal8Bit());
    }
    ~FenetreSurCh341a() override { qunsetenv("XDG_DATA_HOME"); }

    OptionsValdorne Options(const char* type) {
        OptionsValdorne o;
        o.Simulation = true;
        o.TypeSimulation = type;
        o.Ch341a = true;
        o.Image = dossier.filePath("puce.bin").toStdString();
        return o;
    }

    QTemporaryDir dossier;
    test::DossierTravail travail;
    test::RepondeurBoites repondeur;
};

TEST_F(FenetreSurCh341a, ProgrammerComparerEtLireUne24C02EtUne24C256) {
    for (const char* type : {"24C02", "24C256"}) {
        SCOPED_TRACE(type);
        repondeur.boites.clear();
        SessionValdorne session(Options(type));
        FenetrePrincipale& f = session.Principale();
        f.show();
        for (const char* grise : {"OptionLPT1", "Autodetection", "Testduportparallele"}) {
            EXPECT_FALSE(test::Action(f, grise)->isEnabled()) << grise;
        }
        const auto* statut = f.findChild<QLabel*>(QStringLiteral("StaticTextInfo"));
        ASSERT_NE(statut, nullptr);
        EXPECT_EQ(statut->text(), QStringLiteral("CH341A 1-1"));
        // At rest, on the button face: in the window's text colour, not in
        // the yellow meant for an operation's black.
        EXPECT_EQ(statut->palette().color(QPalette::WindowText),
                  f.palette().color(QPalette::WindowText));
        // The programmer and the chip's address at the right of the menu bar,
        // as a kernel bus has its path there.
        const auto* bus = f.findChild<QLabel*>(QStringLiteral("BusI2cUtilise"));
        ASSERT_NE(bus, nullptr);
        EXPECT_EQ(bus->text().trimmed(), "Bus CH341A 1-1, adresse $50");
        EXPECT_FALSE(bus->toolTip().contains(QStringLiteral("noyau")));

        EepromSimulee& puce = *session.PuceSimulee();
        puce.DureeCycleEcritureUs = 40;
        const int taille = TrouverModeleEeprom(type)->Taille;
        f.ChoixMemoire(IndexTypeMemoire(type), false);
        std::mt19937 alea(static_cast<unsigned>(taille));
        for (int i = 0; i < taille; ++i) {
            session.Etat().Buffer[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(alea());
        }
        const std::vector<std::uint8_t> attendu(session.Etat().Buffer.begin(),
                                                session.Etat().Buffer.begin() + taille);

        test::Action(f, "OptionProgramMem")->trigger();
        ASSERT_EQ(repondeur.boites.size(), 1u);
        EXPECT_EQ(repondeur.boites[0].texte, "La programmation s'est correctement déroulée...");
        EXPECT_EQ(puce.Contenu(), attendu);
        EXPECT_EQ(statut->text(), QStringLiteral("CH341A 1-1")) << "back at rest";
        EXPECT_EQ(statut->palette().color(QPalette::WindowText),
                  f.palette().color(QPalette::WindowText));

        puce.Contenu()[5] ^= 0x01;
        test::Action(f, "Comparer1")->trigger();
        ASSERT_EQ(repondeur.boites.size(), 2u);
        EXPECT_EQ(repondeur.boites[1].texte,
                  "1 octet(s) différent(s) sur un total de " + std::to_string(taille) + " !");

        std::fill(session.Etat().Buffer.begin(), session.Etat().Buffer.end(), 0x00);
        test::Action(f, "OptionLire")->trigger();
        EXPECT_EQ(repondeur.boites.size(), 2u) << "a good read shows no box";
        EXPECT_TRUE(std::equal(puce.Contenu().begin(), puce.Contenu().end(),
                               session.Etat().Buffer.begin()));
        // The 24Cxx are read at the fastest their class allows.
        EXPECT_EQ(session.Simulee()->Ch341a()->VitesseDite(), VitesseCh341a::K400);
        EXPECT_TRUE(session.Simulee()->Ch341a()->Violations().empty());
    }
}

TEST_F(FenetreSurCh341a, UnProgrammateurQuiDisparaitEnPleineLectureLeDit) {
    OptionsValdorne o = Options("24C256");
    o.VitesseKHz = 100;
    SessionValdorne session(o);
    FenetrePrincipale& f = session.Principale();
    f.ChoixMemoire(IndexTypeMemoire("24C256"), false);
    std::fill(session.Etat().Buffer.begin(), session.Etat().Buffer.end(), 0x77);
    Ch341aSimule& appareil = *session.Simulee()->Ch341a();
    appareil.pannes.DebrancheALEnvoi = appareil.Envois() + 10;
    test::Action(f, "OptionLire")->trigger();
    ASSERT_EQ(repondeur.boites.size(), 1u);
    EXPECT_NE(repondeur.boites[0].texte.find("Le programmateur CH341A 1-1 a disparu"),
              std::string::npos)
        << repondeur.boites[0].texte;
    EXPECT_EQ(session.Etat().Buffer[0], 0x77);
    EXPECT_EQ(appareil.VitesseDite(), VitesseCh341a::K100);
}

TEST_F(FenetreSurCh341a, UneHorlogeAuDelaDeLaClasseEstRefuseeOuForceeAvecForce) {
    // Refused command by command, naming --force, with not a byte sent;
    // forced, the chip is clocked so and the command fails as the chip does.
    for (const bool forcee : {false, true}) {
        SCOPED_TRACE(forcee ? "--force" : "refused");
        repondeur.boites.clear();
        OptionsValdorne o = Options("PCF8582");
        o.VitesseKHz = 400;
        o.ForcerVitesse = forcee;
        SessionValdorne session(o);
        FenetrePrincipale& f = session.Principale();
        f.ChoixMemoire(IndexTypeMemoire("PCF8582"), false);
        std::fill(session.Etat().Buffer.begin(), session.Etat().Buffer.end(), 0x77);
        Ch341aSimule& appareil = *session.Simulee()->Ch341a();
        test::Action(f, "OptionLire")->trigger();
        ASSERT_EQ(repondeur.boites.size(), 1u);
        const std::string& texte = repondeur.boites[0].texte;
        EXPECT_EQ(session.Etat().Buffer[0], 0x77);
        if (forcee) {
            EXPECT_NE(texte.find("Lecture impossible"), std::string::npos) << texte;
            EXPECT_EQ(appareil.VitesseDite(), VitesseCh341a::K400);
        } else {
            EXPECT_NE(
                texte.find("--speed 400 dépasse les 100 kHz pour lesquels la PCF8582 est faite"),
                std::string::npos)
                << texte;
            EXPECT_NE(texte.find("--force"), std::string::npos) << texte;
            EXPECT_EQ(appareil.Envois(), 0);
        }
    }
}

}  // namespace
}  // namespace valdorne
