// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of the widget test programs: one QApplication for the whole run,
// on the offscreen platform unless the caller chose one (Xvfb screenshots).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    // The window keeps a copy of every read in the user's data folder: a
    // scratch one stands in for it for the whole run.
    std::string donnees =
        (std::filesystem::temp_directory_path() / "valdorne-donnees-XXXXXX").string();
    const bool dossier = ::mkdtemp(donnees.data()) != nullptr;
    if (dossier) {
        ::setenv("XDG_DATA_HOME", donnees.c_str(), 1);
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        // The platform's own screen first, where every test finds it, then two
        // common sizes far to its right, where a test may move a window to see
        // how its dialogs fit there.
        QByteArray plateforme = "offscreen";
        const std::string ecrans = donnees + "/ecrans.json";
        if (dossier &&
            (std::ofstream(ecrans)
             << R"({"screens": [)"
                R"({"name": "defaut", "x": 0, "y": 0, "width": 800, "height": 800},)"
                R"({"name": "1024x768", "x": 4000, "y": 0, "width": 1024, "height": 768},)"
                R"({"name": "1280x800", "x": 8000, "y": 0, "width": 1280, "height": 800}]})")) {
            plateforme += ":configfile=" + QByteArray::fromStdString(ecrans);
        }
        qputenv("QT_QPA_PLATFORM", plateforme);
    }
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int resultat = RUN_ALL_TESTS();
    std::error_code erreur;
    std::filesystem::remove_all(donnees, erreur);
    return resultat;
}
