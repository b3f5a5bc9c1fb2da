// SPDX-License-Identifier: GPL-3.0-or-later
// Time from the start of the process to the main window's first paint, over
// several fresh processes: this program starts itself again for each run.
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTableWidget>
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

// The yardstick: a bare Qt window holding a table of as many rows as the grid's
// largest (4,096 rows of 16 bytes and their text column).
int UneMesureNue(int argc, char** argv, long long debut) {
    QApplication application(argc, argv);
    QTableWidget table(4096, 17);
    PremierePeinture observateur;
    table.viewport()->installEventFilter(&observateur);
    table.resize(800, 600);
    table.show();
    while (!observateur.peinte) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    std::printf("%lld\n", Maintenant() - debut);
    return 0;
}

// Medians of ten fresh processes, after one that warms the disk cache.
bool Mesurer(const QStringList& arguments, std::vector<double>& ms) {
    for (int i = 0; i < 11; ++i) {
        QProcess enfant;
        QStringList a = arguments;
        a.insert(1, QString::number(Maintenant()));
        enfant.start(QCoreApplication::applicationFilePath(), a);
        if (!enfant.waitForFinished(30000) || enfant.exitCode() != 0) {
            std::fprintf(stderr, "run %d failed: %s\n", i,
                         enfant.readAllStandardError().constData());
            return false;
        }
        const double us = enfant.readAllStandardOutput().trimmed().toDouble();
        if (i > 0) {
            ms.push_back(us / 1000.0);
        }
    }
    std::sort(ms.begin(), ms.end());
    return true;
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
    if (argc == 3 && std::string(argv[1]) == "--fenetre-nue") {
        int argcQt = 1;
        return UneMesureNue(argcQt, argv, std::stoll(argv[2]));
    }
    QCoreApplication application(argc, argv);
    QTemporaryDir dossier;
    const QString image = dossier.filePath(QStringLiteral("puce.bin"));
    std::vector<double> ms;
    std::vector<double> nue;
    if (!Mesurer({QStringLiteral("--une-mesure"), image}, ms) ||
        !Mesurer({QStringLiteral("--fenetre-nue")}, nue)) {
        return 1;
    }
    const char* plateforme = qgetenv("QT_QPA_PLATFORM").constData();
    std::printf(
        "start to first paint of the main window (%s, %zu runs): median %.1f ms, min %.1f ms, max "
        "%.1f ms\n",
        plateforme, ms.size(), ms[ms.size() / 2], ms.front(), ms.back());
    std::printf(
        "the same for a bare Qt window with a 4,096-row table: median %.1f ms, min %.1f ms, max "
        "%.1f ms; ratio of the medians %.2f\n",
        nue[nue.size() / 2], nue.front(), nue.back(), ms[ms.size() / 2] / nue[nue.size() / 2]);
    return 0;
}
