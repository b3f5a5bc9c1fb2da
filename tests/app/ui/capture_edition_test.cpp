// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the byte editor at work, as the X server shows them, in the build
// folder: a digit typed in Edit1 (edition_hexa.png) and é typed in Edit2 in
// OEM mode (edition_oem.png). Run by tests/capture.cmake under Xvfb.
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include "app/boite_lecture_seule.h"
#include "app/fenetre_principale.h"
#include "fenetre_fixture.h"

namespace valdorne::test {
namespace {

void Photographier(FenetrePrincipale& fenetre, const char* nom) {
    QTest::qWait(200);
    const QPixmap image = QGuiApplication::primaryScreen()->grabWindow(fenetre.winId());
    ASSERT_FALSE(image.isNull());
    const QString chemin = QStringLiteral(VALDORNE_DOSSIER_BUILD "/%1").arg(nom);
    ASSERT_TRUE(image.save(chemin)) << chemin.toStdString();
}

TEST(Capture, EditeurEnAction) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        GTEST_SKIP() << "needs the xcb platform (run by the capture test)";
    }
    QApplication::setCursorFlashTime(0);  // a steady caret, in every picture
    FenetreSimulee f;
    Action(f.fenetre, "OptionBufferIncremente")->trigger();
    ASSERT_TRUE(f.Grille().AllerA(5, 4));  // byte 0x33
    QTest::keyClick(&f.Grille(), Qt::Key_Return);
    QTest::keyClick(f.fenetre.BoiteHexa(), Qt::Key_1);
    ASSERT_EQ(f.fenetre.BoiteHexa()->text(), "31");
    EXPECT_TRUE(qobject_cast<BoiteLectureSeule*>(f.fenetre.BoiteHexa())->CurseurAllume());
    Photographier(f.fenetre, "edition_hexa.png");

    QTest::keyClick(f.fenetre.BoiteHexa(), Qt::Key_Return);
    Action(f.fenetre, "OptionCaracDos")->trigger();
    QTest::keyClick(&f.Grille(), Qt::Key_Space);
    QTest::keyClick(&f.Grille(), Qt::Key_Return);
    QTest::sendKeyEvent(QTest::Click, f.fenetre.BoiteCaractere(), Qt::Key_Eacute,
                        QString::fromUtf8("\u00E9"), Qt::NoModifier);
    ASSERT_EQ(f.fenetre.TexteEdit2(), "\x82");
    Photographier(f.fenetre, "edition_oem.png");
}

}  // namespace
}  // namespace valdorne::test
