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

// One fresh process: its time to the first paint in ms, or a negative number.
double UneFois(const QStringList& arguments) {
    QProcess enfant;
    QStringList a = arguments;
    a.insert(1, QString::number(Maintenant()));
    enfant.start(QCoreApplication::applicationFilePath(), a);
    if (!enfant.waitForFinished(30000) || enfant.exitCode() != 0) {
        std::fprintf(stderr, "a run failed: %s\n", enfant.readAllStandardError().constData());
        return -1;
    }
    return enfant.readAllStandardOutput().trimmed().toDouble() / 1000.0;
}

double Mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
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
    // The two windows in turn, so that a machine that slows down slows both; the
    // first pair warms the disk cache.
    std::vector<double> ms;
    std::vector<double> nue;
    std::vector<double> rapports;
    for (int i = 0; i < 16; ++i) {
        const double a = UneFois({QStringLiteral("--une-mesure"), image});
        const double b = UneFois({QStringLiteral("--fenetre-nue")});
        if (a < 0 || b < 0) {
            return 1;
        }
        if (i > 0) {
            ms.push_back(a);
            nue.push_back(b);
            rapports.push_back(a / b);
        }
    }
    const QByteArray plateforme = qgetenv("QT_QPA_PLATFORM");
    std::printf(
        "start to first paint of the main window (%s, %zu runs): median %.1f ms, min %.1f ms, max "
        "%.1f ms\n",
        plateforme.isEmpty() ? "xcb" : plateforme.constData(), ms.size(), Mediane(ms),
        *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()));
    std::printf(
        "the same for a bare Qt window with a 4,096-row table, run in turn: median %.1f ms; "
        "median ratio of the pairs %.2f (goal: at most 1.2)\n",
        Mediane(nue), Mediane(rapports));
    return 0;
}
