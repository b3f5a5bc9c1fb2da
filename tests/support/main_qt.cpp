// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of the widget test programs: one QApplication for the whole run,
// on the offscreen platform unless the caller chose one (Xvfb screenshots).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The window keeps a copy of every read in the user's data folder: a
    // scratch one stands in for it for the whole run.
    std::string donnees =
        (std::filesystem::temp_directory_path() / "valdorne-donnees-XXXXXX").string();
    if (::mkdtemp(donnees.data()) != nullptr) {
        ::setenv("XDG_DATA_HOME", donnees.c_str(), 1);
    }
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int resultat = RUN_ALL_TESTS();
    std::error_code erreur;
    std::filesystem::remove_all(donnees, erreur);
    return resultat;
}
