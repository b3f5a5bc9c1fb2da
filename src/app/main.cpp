// SPDX-License-Identifier: GPL-3.0-or-later
// The Valdorne window program.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/options.h"
#include "app/session.h"
#include "commun/interruption.h"

using namespace valdorne;

namespace {

int MauvaisUsage(const std::string& erreur) {
    std::fprintf(stderr, "valdorne: %s\nTry 'valdorne --help'.\n", erreur.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> brut(argv + 1, argv + argc);
    if (DemandeAide(brut)) {  // needs no display
        std::fputs(TexteAide("valdorne").c_str(), stdout);
        return 0;
    }
    if (DemandeVersion(brut)) {  // nor does this
        std::printf("valdorne %s\n", VALDORNE_VERSION);
        return 0;
    }
    // Qt's own -platform and -display name a display the environment does not.
    const bool affichageNomme = std::any_of(brut.begin(), brut.end(), [](const std::string& a) {
        return a == "-platform" || a == "-display";
    });
    if (!affichageNomme && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // A bad line is bad usage with or without a display.
        const LectureOptions lecture = LireOptions(brut);
        if (!lecture.Erreur.empty()) {
            return MauvaisUsage(lecture.Erreur);
        }
        std::fputs(
            "valdorne: no display found; the window needs a graphical session.\n"
            "Run it under a virtual display with:  xvfb-run -a valdorne --simulation\n",
            stderr);
        return 1;
    }

    // From the start: a signal only sets a note, that the event loop hears.
    interruption::Installer();
    ApplicationValdorne application(argc, argv);  // takes its own options out of argv
    std::vector<std::string> arguments;
    for (const QString& a : application.arguments().mid(1)) {
        arguments.push_back(a.toStdString());
    }
    LectureOptions lecture = LireOptions(arguments);
    if (!lecture.Erreur.empty()) {
        return MauvaisUsage(lecture.Erreur);
    }
    try {
        application.ChoisirLangue(lecture.Options.Langue);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "valdorne: %s\n", e.what());
        return 1;
    }
    // The window works all the same in the current folder.
    const std::string probleme = PreparerDossierTravail(lecture.Options);
    if (!probleme.empty()) {
        std::fprintf(stderr, "valdorne: %s; working in the current folder\n", probleme.c_str());
    }

    return ExecuterSession(lecture.Options);
}
