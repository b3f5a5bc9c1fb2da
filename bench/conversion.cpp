// SPDX-License-Identifier: GPL-3.0-or-later
// valdorne-cli convert of a 64 KiB image, binary to HEX and back, and to
// S-record and back, as whole processes, beside objcopy and srec_cat doing the same.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::string Dossier = "/tmp/valdorne_bench_conversion";

void Preparer() {
    static bool fait = false;
    if (fait) {
        return;
    }
    std::filesystem::create_directories(Dossier);
    std::ofstream f(Dossier + "/image.bin", std::ios::binary);
    for (int i = 0; i < 65536; ++i) {
        f.put(static_cast<char>((i * 31) ^ (i >> 8)));
    }
    fait = true;
}

void Lancer(benchmark::State& etat, const std::string& versHexa, const std::string& versBinaire,
            const char* outil) {
    Preparer();
    const std::string present = std::string("command -v ") + outil + " >/dev/null 2>&1";
    if (std::system(present.c_str()) != 0) {
        etat.SkipWithError((std::string(outil) + " is not installed").c_str());
        return;
    }
    for (auto _ : etat) {
        if (std::system(versHexa.c_str()) != 0 || std::system(versBinaire.c_str()) != 0) {
            etat.SkipWithError("conversion failed");
            return;
        }
    }
}

void ValdorneCli(benchmark::State& etat) {
    const std::string cli = VALDORNE_CLI;
    Lancer(etat, cli + " -q convert " + Dossier + "/image.bin " + Dossier + "/v.hex",
           cli + " -q convert " + Dossier + "/v.hex " + Dossier + "/v.bin", VALDORNE_CLI);
}
BENCHMARK(ValdorneCli)->Unit(benchmark::kMillisecond);

void Objcopy(benchmark::State& etat) {
    Lancer(etat, "objcopy -I binary -O ihex " + Dossier + "/image.bin " + Dossier + "/o.hex",
           "objcopy -I ihex -O binary " + Dossier + "/o.hex " + Dossier + "/o.bin", "objcopy");
}
BENCHMARK(Objcopy)->Unit(benchmark::kMillisecond);

void SrecCat(benchmark::State& etat) {
    Lancer(etat, "srec_cat " + Dossier + "/image.bin -binary -o " + Dossier + "/s.hex -intel",
           "srec_cat " + Dossier + "/s.hex -intel -o " + Dossier + "/s.bin -binary", "srec_cat");
}
BENCHMARK(SrecCat)->Unit(benchmark::kMillisecond);

void ValdorneCliSrec(benchmark::State& etat) {
    const std::string cli = VALDORNE_CLI;
    Lancer(etat, cli + " -q convert " + Dossier + "/image.bin " + Dossier + "/v.s19",
           cli + " -q convert " + Dossier + "/v.s19 " + Dossier + "/v2.bin", VALDORNE_CLI);
}
BENCHMARK(ValdorneCliSrec)->Unit(benchmark::kMillisecond);

void ObjcopySrec(benchmark::State& etat) {
    Lancer(etat, "objcopy -I binary -O srec " + Dossier + "/image.bin " + Dossier + "/o.s19",
           "objcopy -I srec -O binary " + Dossier + "/o.s19 " + Dossier + "/o2.bin", "objcopy");
}
BENCHMARK(ObjcopySrec)->Unit(benchmark::kMillisecond);

void SrecCatSrec(benchmark::State& etat) {
    Lancer(etat,
           "srec_cat " + Dossier + "/image.bin -binary -execution-start-address=0 -o " + Dossier +
               "/s.s19 -motorola",
           "srec_cat " + Dossier + "/s.s19 -motorola -o " + Dossier + "/s2.bin -binary",
           "srec_cat");
}
BENCHMARK(SrecCatSrec)->Unit(benchmark::kMillisecond);

}  // namespace
