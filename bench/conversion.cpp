// SPDX-License-Identifier: GPL-3.0-or-later
// valdorne-cli convert of a 64 KiB image, binary to HEX and back, and to
// S-record and back, as whole processes, beside objcopy and srec_cat doing the same.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/resource.h>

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

// Decoding alone, as the CPU time (user and system) the converting process
// takes: HEX or S-record in, binary out, beside objcopy doing the same. The
// files are made by objcopy, so both tools read the same text. The goal:
// "rapport" (valdorne-cli's CPU over objcopy's) at most 1.0.
double CpuEnfants() {
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) * 1e-6;
}

// Each iteration runs valdorne-cli and then objcopy on the same text; the
// time is valdorne-cli's, the counters objcopy's and the ratio of the sums, so
// that a machine that slows down in the middle slows both.
void Decoder(benchmark::State& etat, const std::string& format, const std::string& bfd) {
    Preparer();
    if (std::system("command -v objcopy >/dev/null 2>&1") != 0) {
        etat.SkipWithError("objcopy is not installed");
        return;
    }
    const std::string texte = Dossier + "/d." + format;
    const std::string fabrication =
        "objcopy -I binary -O " + bfd + " " + Dossier + "/image.bin " + texte;
    if (std::system(fabrication.c_str()) != 0) {
        etat.SkipWithError("objcopy failed");
        return;
    }
    const std::string valdorne =
        std::string(VALDORNE_CLI) + " -q convert " + texte + " " + Dossier + "/d1.bin";
    const std::string objcopy =
        "objcopy -I " + bfd + " -O binary " + texte + " " + Dossier + "/d2.bin";
    double sommeValdorne = 0;
    double sommeObjcopy = 0;
    for (auto _ : etat) {
        const double t0 = CpuEnfants();
        const bool v = std::system(valdorne.c_str()) == 0;
        const double t1 = CpuEnfants();
        const bool o = std::system(objcopy.c_str()) == 0;
        const double t2 = CpuEnfants();
        if (!v || !o) {
            etat.SkipWithError("conversion failed");
            return;
        }
        sommeValdorne += t1 - t0;
        sommeObjcopy += t2 - t1;
        etat.SetIterationTime(t1 - t0);
    }
    const auto n = static_cast<double>(etat.iterations());
    etat.counters["objcopy_ms"] = sommeObjcopy * 1000 / n;
    etat.counters["rapport"] = sommeObjcopy > 0 ? sommeValdorne / sommeObjcopy : 0;
}

void DecodageHexa(benchmark::State& etat) {
    Decoder(etat, "hex", "ihex");
}
void DecodageSrec(benchmark::State& etat) {
    Decoder(etat, "srec", "srec");
}
// The shell that system() starts counts too, the same for both.
BENCHMARK(DecodageHexa)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(DecodageSrec)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
