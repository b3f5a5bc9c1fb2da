// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of the main window, as the X server shows it, in the build
// folder. Run through tests/capture.cmake under Xvfb; elsewhere it is skipped.
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "app/fenetre_principale.h"
#include "app/table_commandes.h"
#include "fenetre_fixture.h"

namespace valdorne::test {
namespace {

TEST(Capture, FenetrePrincipaleSousX) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        GTEST_SKIP() << "needs the xcb platform (run by the capture test)";
    }
    FenetreSimulee f;
    // Something worth looking at: text, control codes and high bytes.
    for (int i = 0; i < 2048; ++i) {
        f.etat.Buffer[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    }
    const char texte[] = "Valdorne : m\xE9moire de d\xE9monstration";
    std::copy(std::begin(texte), std::end(texte) - 1, f.etat.Buffer.begin());
    f.fenetre.AfficherBuffer();
    QTest::qWait(200);

    const QPixmap image = QGuiApplication::primaryScreen()->grabWindow(f.fenetre.winId());
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 617);
    const QString chemin = QStringLiteral(VALDORNE_DOSSIER_BUILD "/fenetre_principale.png");
    ASSERT_TRUE(image.save(chemin)) << chemin.toStdString();

    // And the OEM look of the same bytes, next to it.
    f.fenetre.CommandeBoutonRadioDosWin(JeuCarac::Oem);
    QTest::qWait(200);
    const QPixmap oem = QGuiApplication::primaryScreen()->grabWindow(f.fenetre.winId());
    ASSERT_TRUE(oem.save(QStringLiteral(VALDORNE_DOSSIER_BUILD "/fenetre_principale_oem.png")));
}

}  // namespace
}  // namespace valdorne::test
