// SPDX-License-Identifier: GPL-3.0-or-later
// Intel HEX save and load of a whole 64 KiB buffer (a 24C512), through a real
// file. The save includes the flush to disk that makes it safe, so the folder's
// file system matters: one run on the temporary folder, one on memory (/dev/shm).

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "commun/etat_programme.h"
#include "files/fichier_hexa.h"

namespace {

using namespace valdorne;

std::vector<std::uint8_t> Image() {
    std::vector<std::uint8_t> v(TailleBuffer);
    std::uint32_t x = 12345;
    for (auto& o : v) {
        x = x * 1664525U + 1013904223U;
        o = static_cast<std::uint8_t>(x >> 24);
    }
    return v;
}

void EcritureLecture(benchmark::State& state, std::string dossier) {
    std::string modele = dossier + "/valdorne-bench-XXXXXX";
    if (::mkdtemp(modele.data()) == nullptr) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const std::string chemin = modele + "/image.hex";
    const auto source = Image();
    std::vector<std::uint8_t> relu(TailleBuffer);
    for (auto _ : state) {
        if (!EcrireFichierHexa(TailleBuffer, 16, chemin, source.data())) {
            state.SkipWithError("save failed");
            break;
        }
        if (!LireFichierHexa(chemin, relu.data(), TailleBuffer).Reussie()) {
            state.SkipWithError("load failed");
            break;
        }
        benchmark::DoNotOptimize(relu.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * TailleBuffer * 2);
    std::filesystem::remove_all(modele);
}

void Lecture(benchmark::State& state) {
    std::string modele = std::filesystem::temp_directory_path().string() + "/valdorne-bench-XXXXXX";
    if (::mkdtemp(modele.data()) == nullptr) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const std::string chemin = modele + "/image.hex";
    const auto source = Image();
    EcrireFichierHexa(TailleBuffer, 16, chemin, source.data());
    std::vector<std::uint8_t> relu(TailleBuffer);
    for (auto _ : state) {
        benchmark::DoNotOptimize(LireFichierHexa(chemin, relu.data(), TailleBuffer));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * TailleBuffer);
    std::filesystem::remove_all(modele);
}

}  // namespace

BENCHMARK_CAPTURE(EcritureLecture, DossierTemporaire,
                  std::filesystem::temp_directory_path().string())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EcritureLecture, Memoire, std::string("/dev/shm"))->Unit(benchmark::kMillisecond);
BENCHMARK(Lecture)->Unit(benchmark::kMillisecond);
