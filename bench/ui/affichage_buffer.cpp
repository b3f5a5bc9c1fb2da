// SPDX-License-Identifier: GPL-3.0-or-later
// AfficherBuffer on the largest memory, from the call to the grid repainted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "app/fenetre_principale.h"
#include "buffer/ui/grille_octets.h"
#include "simulation/ports_simules.h"

namespace valdorne {
namespace {

struct Banc {
    Banc() : fenetre(etat, ports) {
        fenetre.show();
        QApplication::processEvents();
        for (std::size_t i = 0; i < etat.Buffer.size(); ++i) {
            etat.Buffer[i] = static_cast<std::uint8_t>(i * 13);
        }
    }
    void Redessiner() {
        fenetre.AfficherBuffer();
        fenetre.Grille()->viewport()->repaint();
    }
    PortsSimules ports;
    EtatProgramme etat;
    FenetrePrincipale fenetre;
};

std::unique_ptr<Banc> banc;  // made and destroyed while the application lives

Banc& LeBanc() {
    if (!banc) {
        banc = std::make_unique<Banc>();
    }
    return *banc;
}

// The 24C512 already selected: 4,097 rows stay, every cell is drawn anew.
void BM_AfficherBuffer24C512(benchmark::State& state) {
    Banc& b = LeBanc();
    b.fenetre.ChoixMemoire(11, false);
    for (auto _ : state) {
        b.Redessiner();
    }
    state.SetLabel("65536 bytes");
}
BENCHMARK(BM_AfficherBuffer24C512)->Unit(benchmark::kMillisecond);

// Growing from the 24C16 to the 24C512: 3,968 rows are added on the way.
void BM_AfficherBuffer24C16Vers24C512(benchmark::State& state) {
    Banc& b = LeBanc();
    for (auto _ : state) {
        state.PauseTiming();
        b.fenetre.AppliquerTypeMemoire(6);
        b.fenetre.AfficherBuffer();
        QApplication::processEvents();
        b.fenetre.AppliquerTypeMemoire(11);
        state.ResumeTiming();
        b.Redessiner();
    }
}
BENCHMARK(BM_AfficherBuffer24C16Vers24C512)->Unit(benchmark::kMillisecond);

// The default 24C16, for scale.
void BM_AfficherBuffer24C16(benchmark::State& state) {
    Banc& b = LeBanc();
    b.fenetre.ChoixMemoire(6, false);
    for (auto _ : state) {
        b.Redessiner();
    }
}
BENCHMARK(BM_AfficherBuffer24C16)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace valdorne

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    valdorne::banc.reset();
    return 0;
}
