// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of the port test window as a real X server draws it, for a human
// to look at. Registered by tests/ports_capture.cmake to run under Xvfb; on the
// offscreen platform of the plain widget run it has nothing to show.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QTest>

#include "bus/ui/fenetre_test_port.h"
#include "simulation/ports_simules.h"

namespace valdorne {
namespace {

TEST(CaptureFenetreTestPort, EnregistreUneImage) {
    if (QGuiApplication::platformName() != "xcb") {
        GTEST_SKIP() << "runs under xvfb-run with QT_QPA_PLATFORM=xcb";
    }
    PortsSimules ports;
    ports.BrancherAdaptateur(AdresseLPT2);
    ports.EcrirePort(AdresseLPT2, 0xF5);
    ports.FixerStatut(AdresseLPT2, 0x18);
    EtatProgramme etat;
    etat.AdressePort = AdresseLPT2;

    FenetreTestPort fenetre(ports, etat, nullptr);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    QTest::qWait(50);
    const QImage image = fenetre.grab().toImage();
    const QString chemin = QStringLiteral(VALDORNE_DOSSIER_BUILD "/capture_fenetre_test_port.png");
    ASSERT_TRUE(image.save(chemin)) << chemin.toStdString();
    EXPECT_EQ(image.size(), QSize(497, 264));

    // Text was drawn: a blank or single-colour window has few colours.
    QSet<QRgb> couleurs;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            couleurs.insert(image.pixel(x, y));
        }
    }
    EXPECT_GT(couleurs.size(), 8);
}

}  // namespace
}  // namespace valdorne
