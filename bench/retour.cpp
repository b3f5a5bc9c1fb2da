// SPDX-License-Identifier: GPL-3.0-or-later
// What a write costs once the chip's old content is at hand, and how closely
// the real-time pace follows the wall clock.
//
// EcritureModifiee: the command line's write of a 24C64 image that differs
// from the chip in `pages` pages: the backup read, those page writes, then
// the verify read, against the same with every page written (--all). The
// counters give the port accesses and the time a user waits at 1 us each.
//
// Cadence: a whole 24C02 read on the paced ports; `ecart` is the wall-clock
// time over the accesses' own time (1 is exact).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "commun/etat_programme.h"
#include "commun/progression.h"
#include "eeprom/catalogue.h"
#include "eeprom/commandes.h"
#include "eeprom/plages.h"
#include "simulation/cadence.h"
#include "simulation/simulation.h"

namespace {

using namespace valdorne;

void EcritureModifiee(benchmark::State& etat, int pages, bool tout) {
    MontageSimule montage;
    montage.Puce = TrouverModeleEeprom("24C64");
    ProblemeImage erreur;
    const auto simulation = MonterSimulation(montage, erreur);
    PortsSimules& ports = simulation->Ports();
    auto image = std::make_unique<EtatProgramme>();
    ChoisirTypeMemoire(*image, IndexTypeMemoire("24C64"));
    std::mt19937 alea(3);
    for (auto& o : image->Buffer) {
        o = static_cast<std::uint8_t>(alea());
    }
    auto lu = std::make_unique<EtatProgramme>(*image);
    SansProgression progression;
    long long acces = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        auto& contenu = simulation->Puce()->Contenu();
        std::copy(image->Buffer.begin(), image->Buffer.begin() + 8192, contenu.begin());
        for (int p = 0; p < pages; ++p) {
            contenu[static_cast<std::size_t>(p * 997 % 256 * 32 + 5)] ^= 0x55;
        }
        etat.ResumeTiming();
        const long long avant = ports.NombreAcces();
        LireMemoire(*lu, ports, progression);
        const std::vector<Plage> plages =
            tout ? std::vector<Plage>{{0, 8192}}
                 : PlagesModifiees(lu->Buffer.data(), image->Buffer.data(), 8192, 32);
        ProgrammerPlagesMemoire(*image, ports, progression, plages);
        LireMemoire(*lu, ports, progression);
        acces = ports.NombreAcces() - avant;
        if (lu->Buffer != image->Buffer) {
            etat.SkipWithError("the chip does not hold the image");
            break;
        }
    }
    etat.counters["acces"] = static_cast<double>(acces);
    etat.counters["simule_s"] = static_cast<double>(acces) * 1e-6;
}

BENCHMARK_CAPTURE(EcritureModifiee, UnePage, 1, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EcritureModifiee, SeizePages, 16, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EcritureModifiee, ToutesLesPages, 1, true)->Unit(benchmark::kMillisecond);

void Cadence(benchmark::State& etat) {
    MontageSimule montage;
    montage.Puce = TrouverModeleEeprom("24C02");
    montage.TempsReel = true;
    ProblemeImage erreur;
    const auto simulation = MonterSimulation(montage, erreur);
    auto e = std::make_unique<EtatProgramme>();
    ChoisirTypeMemoire(*e, IndexTypeMemoire("24C02"));
    SansProgression progression;
    double mur = 0;
    long long acces = 0;
    for (auto _ : etat) {
        const long long avant = simulation->Ports().NombreAcces();
        const auto debut = std::chrono::steady_clock::now();
        LireMemoire(*e, simulation->Port(), progression);
        mur += std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        acces += simulation->Ports().NombreAcces() - avant;
    }
    etat.counters["ecart"] = mur / (static_cast<double>(acces) * 1e-6);
}

BENCHMARK(Cadence)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
