// SPDX-License-Identifier: GPL-3.0-or-later
// Time from the start of the process to the main window's first paint, over
// several fresh processes: this program starts itself again for each run.
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/fenetre_principale.h"
#include "app/session.h"
#include "buffer/ui/grille_octets.h"

using namespace valdorne;

namespace {

long long Maintenant() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class PremierePeinture : public QObject {
  public:
    bool eventFilter(QObject* /*objet*/, QEvent* evenement) override {
        if (evenement->type() == QEvent::Paint) {
            peinte = true;
        }
        return false;
    }
    bool peinte = false;
};

// One start-up, as main.cpp does it, timed from `debut` (set before exec by the parent).
int UneMesure(int argc, char** argv, long long debut, const std::string& image) {
    QApplication application(argc, argv);
    OptionsValdorne options;
    options.Simulation = true;
    options.Image = image;
    SessionValdorne session(options);
    PremierePeinture observateur;
    session.Principale().Grille()->viewport()->installEventFilter(&observateur);
    session.Principale().show();
    while (!observateur.peinte) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    std::printf("%lld\n", Maintenant() - debut);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (argc == 4 && std::string(argv[1]) == "--une-mesure") {
        int argcQt = 1;
        return UneMesure(argcQt, argv, std::stoll(argv[2]), argv[3]);
    }
    QCoreApplication application(argc, argv);
    QTemporaryDir dossier;
    const QString image = dossier.filePath(QStringLiteral("puce.bin"));
    std::vector<double> ms;
    for (int i = 0; i < 11; ++i) {
        QProcess enfant;
        enfant.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--une-mesure"), QString::number(Maintenant()), image});
        if (!enfant.waitForFinished(30000) || enfant.exitCode() != 0) {
            std::fprintf(stderr, "run %d failed: %s\n", i,
                         enfant.readAllStandardError().constData());
            return 1;
        }
        const double us = enfant.readAllStandardOutput().trimmed().toDouble();
        if (i > 0) {  // the first run warms the disk cache
            ms.push_back(us / 1000.0);
        }
    }
    std::sort(ms.begin(), ms.end());
    std::printf(
        "start to first paint of the main window (%s, %zu runs): median %.1f ms, min %.1f ms, max "
        "%.1f ms\n",
        qgetenv("QT_QPA_PLATFORM").constData(), ms.size(), ms[ms.size() / 2], ms.front(),
        ms.back());
    return 0;
}
