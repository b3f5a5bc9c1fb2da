// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-chip read and write of a 24C256 and a 24C512 on the emulated CH341A,
// at 100 and 400 kHz: the USB transfers and command packets each takes, the
// bits it puts on the wire, and against them the bus floor (those bits at the
// clock rate: what no programmer can beat) and a model of the USB time (each
// transfer one 1 ms full-speed frame, the emulated chip's clock moving with
// it, so that the write cycle takes the probes it takes on real hardware).
// The benchmark's own time is the host's for the emulation.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "bus/ch341a.h"
#include "commun/etat_programme.h"
#include "commun/progression.h"
#include "eeprom/catalogue.h"
#include "eeprom/commandes.h"
#include "simulation/simulation.h"

namespace {

using namespace valdorne;

constexpr long long TransfertNs = 1'000'000;

void Commande(benchmark::State& state, const char* type, bool ecriture) {
    const auto vitesse = *VitesseDeKHz(static_cast<int>(state.range(0)));
    long long envois = 0, receptions = 0, paquets = 0, bits = 0, plancherNs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MontageSimule m;
        m.Puce = TrouverModeleEeprom(type);
        m.Ch341a = true;
        auto simulation = std::make_unique<Simulation>(m);
        Ch341aSimule& appareil = *simulation->Ch341a();
        appareil.DureeTransfertNs = TransfertNs;
        OptionsBusCh341a o;
        o.Vitesse = vitesse;
        BusCh341a bus(o, [&](EchecCh341a& e, std::string& p) { return appareil.Ouvrir(e, p); });
        auto etat = std::make_unique<EtatProgramme>();
        ChoisirTypeMemoire(*etat, IndexTypeMemoire(type));
        std::mt19937 alea(1);
        for (auto& octet : etat->Buffer) {
            octet = static_cast<std::uint8_t>(alea());
        }
        SansProgression progression;
        state.ResumeTiming();

        if (ecriture) {
            ProgrammerMemoire(*etat, bus, progression, CibleProgrammation::Memoire);
        } else {
            benchmark::DoNotOptimize(LireMemoire(*etat, bus, progression));
        }

        state.PauseTiming();
        if (!appareil.Violations().empty() ||
            (ecriture && !std::equal(simulation->Puce()->Contenu().begin(),
                                     simulation->Puce()->Contenu().end(), etat->Buffer.begin()))) {
            state.SkipWithError("the emulated device saw a fault");
        }
        envois = appareil.Envois();
        receptions = appareil.Receptions();
        paquets = appareil.Paquets();
        bits = appareil.BitsSurLeFil();
        plancherNs = appareil.DureeBusNs();
        state.ResumeTiming();
    }
    state.counters["bulk_out"] = static_cast<double>(envois);
    state.counters["bulk_in"] = static_cast<double>(receptions);
    state.counters["packets"] = static_cast<double>(paquets);
    state.counters["bits"] = static_cast<double>(bits);
    state.counters["bus_floor_ms"] = static_cast<double>(plancherNs) / 1e6;
    state.counters["usb_model_ms"] = static_cast<double>((envois + receptions) * TransfertNs) / 1e6;
}

void Lecture24C256(benchmark::State& s) {
    Commande(s, "24C256", false);
}
void Ecriture24C256(benchmark::State& s) {
    Commande(s, "24C256", true);
}
void Lecture24C512(benchmark::State& s) {
    Commande(s, "24C512", false);
}
void Ecriture24C512(benchmark::State& s) {
    Commande(s, "24C512", true);
}

BENCHMARK(Lecture24C256)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(Ecriture24C256)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Lecture24C512)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(Ecriture24C512)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
