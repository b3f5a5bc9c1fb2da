// SPDX-License-Identifier: GPL-3.0-or-later
// What the buffer's bookkeeping costs a command: finding the changed range
// after a write in place, keeping the step, and undoing it. A fill of the
// whole buffer must stay far below what a user notices (well under 1 ms).
#include <benchmark/benchmark.h>

#include "commun/buffer_memoire.h"

namespace valdorne {
namespace {

// A whole-buffer fill published, alternately 0x00 and 0xFF: each one a step.
void BM_PublierUnRemplissageEntier(benchmark::State& state) {
    BufferMemoire b(TailleBuffer);
    std::uint8_t valeur = 0;
    for (auto _ : state) {
        b.fill(valeur);
        b.Publier();
        valeur = static_cast<std::uint8_t>(~valeur);
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * TailleBuffer);
}
BENCHMARK(BM_PublierUnRemplissageEntier)->Unit(benchmark::kMicrosecond);

// A publication that finds nothing changed: the safety net after every command.
void BM_PublierSansChangement(benchmark::State& state) {
    BufferMemoire b(TailleBuffer);
    for (auto _ : state) {
        b.Publier();
        benchmark::DoNotOptimize(b.data());
    }
}
BENCHMARK(BM_PublierSansChangement)->Unit(benchmark::kMicrosecond);

// One byte edited, as the byte editor commits it.
void BM_EcrireUnOctet(benchmark::State& state) {
    BufferMemoire b(TailleBuffer);
    std::uint8_t valeur = 0;
    for (auto _ : state) {
        b.Ecrire(0x1234, valeur++);
    }
}
BENCHMARK(BM_EcrireUnOctet)->Unit(benchmark::kMicrosecond);

// Undo and redo of a whole-buffer step.
void BM_AnnulerRetablirUnRemplissage(benchmark::State& state) {
    BufferMemoire b(TailleBuffer);
    b.Remplir(0, TailleBuffer, 0x00);
    for (auto _ : state) {
        b.Annuler();
        b.Retablir();
    }
}
BENCHMARK(BM_AnnulerRetablirUnRemplissage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace valdorne
