// SPDX-License-Identifier: GPL-3.0-or-later
// Port accesses per second through the whole simulated stack (adapter and
// chip, recorder off), and a whole-chip sequential read of a 24C512.

#include <benchmark/benchmark.h>

#include <memory>

#include "bus/pilotage_adaptateur.h"
#include "simulation/simulation.h"

namespace {

using namespace valdorne;

std::unique_ptr<Simulation> Banc(const char* type) {
    MontageSimule montage;
    montage.Puce = TrouverModeleEeprom(type);
    ProblemeImage erreur;
    return MonterSimulation(montage, erreur);
}

void LectureSequentielle(benchmark::State& etat) {
    auto banc = Banc("24C512");
    PortsSimules* ports = &banc->Ports();
    PilotageAdaptateur lien(*ports, AdresseLPT1);
    long long acces = 0;
    for (auto _ : etat) {
        const long long avant = ports->NombreAcces();
        lien.AlimenterProgrammateur();
        lien.I2cStart();
        lien.I2cEnvoyerOctet(0xA0);
        lien.I2cEnvoyerOctet(0x00);
        lien.I2cEnvoyerOctet(0x00);
        lien.I2cStart();
        lien.I2cEnvoyerOctet(0xA1);
        unsigned somme = 0;
        for (int i = 0; i < 65536; ++i) {
            somme += lien.I2cLireOctet(i < 65535 ? 1 : 0);
        }
        lien.I2cStop();
        lien.CouperProgrammateur();
        benchmark::DoNotOptimize(somme);
        acces += ports->NombreAcces() - avant;
    }
    etat.counters["acces"] = static_cast<double>(acces) / static_cast<double>(etat.iterations());
    etat.counters["acces/s"] =
        benchmark::Counter(static_cast<double>(acces), benchmark::Counter::kIsRate);
}
BENCHMARK(LectureSequentielle)->Unit(benchmark::kMillisecond);

void OctetsEnvoyes(benchmark::State& etat) {
    auto banc = Banc("24C16");
    PortsSimules* ports = &banc->Ports();
    PilotageAdaptateur lien(*ports, AdresseLPT1);
    lien.AlimenterProgrammateur();
    long long acces = 0;
    for (auto _ : etat) {
        const long long avant = ports->NombreAcces();
        lien.I2cStart();
        benchmark::DoNotOptimize(lien.I2cEnvoyerOctet(0xA1));
        lien.I2cStop();
        acces += ports->NombreAcces() - avant;
    }
    etat.counters["acces/s"] =
        benchmark::Counter(static_cast<double>(acces), benchmark::Counter::kIsRate);
}
BENCHMARK(OctetsEnvoyes);

}  // namespace
