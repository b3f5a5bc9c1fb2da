// SPDX-License-Identifier: GPL-3.0-or-later
// The options that choose the real port backend, and a whole session on the
// simulated adapter driven from its window's keys.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "app/fenetre_principale.h"
#include "app/options.h"
#include "app/session.h"
#include "buffer/disposition_grille.h"
#include "buffer/ui/grille_octets.h"
#include "bus/ui/fenetre_test_port.h"
#include "dossier_travail.h"
#include "repondeur_boites.h"
#include "simulation/eeprom_simulee.h"

namespace valdorne::test {
namespace {

TEST(OptionsPorts, LignesDeCommande) {
    using Lpt = std::array<std::string, 3>;
    struct Cas {
        std::vector<std::string> arguments;
        bool direct;
        Lpt peripheriques;
        const char* erreur;  // a word of the message, nullptr when valid
    };
    const Cas cas[] = {
        {{}, false, {}, nullptr},
        {{"--direct"}, true, {}, nullptr},
        {{"--lpt1", "/dev/parport1"}, false, {"/dev/parport1", "", ""}, nullptr},
        {{"--lpt2=parport0", "--lpt3", "/dev/parport2"},
         false,
         {"", "parport0", "/dev/parport2"},
         nullptr},
        {{"--lpt1", "/dev/parport3", "--lpt1", "/dev/parport4"}, false, {"/dev/parport4"}, nullptr},
        {{"--lpt1"}, false, {}, "needs a device"},
        {{"--lpt2="}, false, {}, "needs a device"},
        {{"--lpt1", "--direct"}, false, {}, "needs a device"},
        {{"--lpt4", "/dev/parport0"}, false, {}, "unknown"},
        {{"--lpt1x=/dev/parport0"}, false, {}, "unknown"},
        {{"--direct", "--simulation"}, false, {}, "--simulation"},
        {{"--simulation", "--lpt1", "/dev/parport0"}, false, {}, "--simulation"},
        {{"--direct", "--lpt2", "/dev/parport0"}, false, {}, "--direct"},
        {{"--lpt1", "parport0", "--lpt3", "/dev/parport0"}, false, {}, "same device"},
    };
    for (const Cas& c : cas) {
        std::string ligne;
        for (const auto& a : c.arguments) {
            ligne += a + " ";
        }
        SCOPED_TRACE(ligne);
        const LectureOptions l = LireOptions(c.arguments);
        if (c.erreur) {
            EXPECT_NE(l.Erreur.find(c.erreur), std::string::npos) << l.Erreur;
            continue;
        }
        ASSERT_EQ(l.Erreur, "");
        EXPECT_EQ(l.Options.Direct, c.direct);
        EXPECT_EQ(l.Options.Peripheriques, c.peripheriques);

        const ChoixPorts choix = ChoixDesPorts(l.Options);
        EXPECT_EQ(choix.Acces, c.direct ? AccesPorts::Direct : AccesPorts::Ppdev);
        EXPECT_EQ(choix.Peripheriques, c.peripheriques);
    }
    const std::string aide = TexteAide("valdorne");
    for (const char* mot : {"--direct", "--lpt1 DEVICE", "--lpt3", "ppdev", "group lp",
                            "CAP_SYS_RAWIO", "0x3BC", "kernel's order"}) {
        EXPECT_NE(aide.find(mot), std::string::npos) << mot;
    }
}

// The demo session: its port test window is modal over the main window and
// drives the session's simulated adapter; then the window reads the chip.
TEST(SessionSimulee, CtrlTPuisCtrlLSurLAdaptateurDeLaSession) {
    DossierTravail travail;  // where the window looks for its settings
    QTemporaryDir dossier;
    QApplication::setQuitOnLastWindowClosed(false);
    OptionsValdorne o;
    o.Simulation = true;
    o.Image = dossier.filePath("puce.bin").toStdString();
    SessionValdorne session(o);
    session.PuceSimulee()->Contenu()[0x10] = 0xA5;
    FenetrePrincipale& f = session.Principale();
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));

    RepondeurBoites repondeur;
    std::vector<std::string> acquittement;
    repondeur.autreFenetre = [&](QWidget* w) {
        ASSERT_EQ(w, &session.TestPort());
        EXPECT_EQ(w->parentWidget(), &f);
        auto boite = [&](int bit) {
            return session.TestPort().findChild<QCheckBox*>(QStringLiteral("CCB%1").arg(bit));
        };
        auto lire = [&] {
            QTest::mouseClick(session.TestPort().findChild<QWidget*>("BoutonLireEntrees"),
                              Qt::LeftButton);
            acquittement.push_back(
                session.TestPort().findChild<QLabel*>("txtAcknowledge")->text().toStdString());
        };
        for (int bit : {4, 5, 6, 7}) {  // the adapter's supply
            if (!boite(bit)->isChecked()) {
                QTest::mouseClick(boite(bit), Qt::LeftButton);
            }
        }
        if (boite(1)->isChecked()) {
            QTest::mouseClick(boite(1), Qt::LeftButton);
        }
        lire();  // SDA released: high
        QTest::mouseClick(boite(1), Qt::LeftButton);
        lire();  // pulled low by the adapter's transistor
        QTest::keyClick(w, Qt::Key_Escape);
    };
    QTest::keyClick(f.Grille(), Qt::Key_T, Qt::ControlModifier);

    EXPECT_EQ(acquittement,
              (std::vector<std::string>{"Acknowledge (10). :[1]", "Acknowledge (10). :[0]"}));
    EXPECT_FALSE(session.TestPort().isVisible());
    EXPECT_EQ(session.Etat().AdressePort, AdresseLPT1);

    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.isActiveWindow(); }));
    QTest::keyClick(f.Grille(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(repondeur.boites.empty());
    EXPECT_EQ(session.Etat().Buffer[0x10], 0xA5);
    using D = DispositionGrille;
    EXPECT_EQ(f.TexteCellule(D::ColonneHexaDe(0x10), D::LigneDe(0x10)), "A5");
}

}  // namespace
}  // namespace valdorne::test
