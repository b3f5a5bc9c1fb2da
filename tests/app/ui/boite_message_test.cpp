// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes wide enough for their caption under a window manager.

#include "app/boite_message.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>

#include "app/session.h"
#include "session_fixture.h"

namespace valdorne::test {
namespace {

TEST(BoiteMessage, AssezLargePourSonTitre) {
    const QString titre = QStringLiteral("Comparaison Buffer / Mémoire :");
    QMessageBox boite(QMessageBox::NoIcon, titre,
                      QStringLiteral("1 octet(s) différent(s) sur un total de 2048 !"));
    ASSERT_LT(boite.sizeHint().width(), LargeurPourLeTitre(titre))
        << "the case needs a narrow text";
    ElargirPourLeTitre(boite);
    EXPECT_GE(boite.sizeHint().width(), LargeurPourLeTitre(titre));

    // A text wider than its caption keeps the box's own width.
    QMessageBox large(QMessageBox::NoIcon, QStringLiteral("X"), QString(120, QLatin1Char('m')));
    const int avant = large.sizeHint().width();
    ElargirPourLeTitre(large);
    EXPECT_EQ(large.sizeHint().width(), avant);
}

// Every box of the window's commands comes up that wide.
TEST(BoiteMessage, LesBoitesDesCommandesLeSont) {
    ProgrammeSimule p;
    int largeur = 0;
    p.repondeur.pendant = [&](const BoiteVue&) {
        largeur = QApplication::activeModalWidget()->width();
    };
    Action(p.Fenetre(), "Comparer1")->trigger();
    ASSERT_EQ(p.repondeur.boites.size(), 1u);
    EXPECT_EQ(p.repondeur.boites[0].titre, "Comparaison Buffer / Mémoire :");
    EXPECT_GE(largeur, LargeurPourLeTitre(QStringLiteral("Comparaison Buffer / Mémoire :")));
}

// So is the box of a start-up that fails, over no window.
TEST(BoiteMessage, LaBoiteDUnDemarrageRateLEst) {
    DossierTravail travail;
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("d")));
    OptionsValdorne o;
    o.Simulation = true;
    o.Image.assign(1, 'd');  // a folder: the start fails, with a short reason
    RepondeurBoites repondeur;
    int largeur = 0;
    repondeur.pendant = [&](const BoiteVue&) {
        largeur = QApplication::activeModalWidget()->width();
    };
    EXPECT_EQ(ExecuterSession(o), 1);
    ASSERT_EQ(repondeur.boites.size(), 1u);
    EXPECT_EQ(repondeur.boites[0].titre, TitreApplication);
    EXPECT_GE(largeur, LargeurPourLeTitre(QString::fromUtf8(TitreApplication)));
}

}  // namespace
}  // namespace valdorne::test
