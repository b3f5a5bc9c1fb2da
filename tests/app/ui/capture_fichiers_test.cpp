// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the file commands as the X server shows them: Qt's open dialog
// over the window, then the report of the load in front of the redrawn grid.
// Saved in the build folder; run under Xvfb by tests/capture.cmake.
#include <gtest/gtest.h>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include "files/outils_fichiers.h"
#include "session_fixture.h"

namespace valdorne::test {
namespace {

QPixmap Ecran(QWidget& fenetre) {
    // The whole screen around the window, so that dialogs in front of it show.
    const QRect zone = fenetre.frameGeometry().adjusted(0, 0, 40, 60);
    return QGuiApplication::primaryScreen()->grabWindow(0, zone.x(), zone.y(), zone.width(),
                                                        zone.height());
}

TEST(Capture, OuvertureDUnFichierSousX) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        GTEST_SKIP() << "needs the xcb platform (run by the capture test)";
    }
    ProgrammeSimule p;
    p.Fenetre().ChangerDialogues(nullptr);  // Qt's own dialogs
    EcrireFichier(p.travail.Chemin("image.bin"), OctetsVaries(300, 1));
    EcrireFichier(p.travail.Chemin("sanspoint"), "un fichier sans extension");

    bool dialogueVu = false;
    QTimer::singleShot(300, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        dialogueVu = true;
        d->selectNameFilter(d->nameFilters()[1]);  // every file, "sanspoint" too
        QTest::qWait(300);
        EXPECT_TRUE(
            Ecran(p.Fenetre())
                .save(QStringLiteral(VALDORNE_DOSSIER_BUILD "/fichiers_dialogue_ouvrir.png")));
        d->findChild<QLineEdit*>("fileNameEdit")->setText("image.bin");
        static_cast<QDialog*>(d)->accept();
    });
    p.repondeur.pendant = [&](const BoiteVue&) {
        QTest::qWait(300);
        EXPECT_TRUE(Ecran(p.Fenetre())
                        .save(QStringLiteral(VALDORNE_DOSSIER_BUILD "/fichiers_rapport.png")));
    };
    Action(p.Fenetre(), "OptionOuvrirFichier")->trigger();

    EXPECT_TRUE(dialogueVu);
    ASSERT_EQ(p.repondeur.boites.size(), 1u);
    EXPECT_EQ(p.repondeur.boites[0].titre, "Ouverture du fichier :");
    EXPECT_EQ(p.Fenetre().windowTitle(), QStringLiteral(" Valdorne  /  Fichier \"image.bin\""));
}

}  // namespace
}  // namespace valdorne::test
