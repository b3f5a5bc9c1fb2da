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
// takes: HEX or S-record in, binary out. The files are made once, by objcopy,
// so both tools read the same text.
double CpuEnfants() {
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) * 1e-6;
}

void Decoder(benchmark::State& etat, const char* format, bool valdorne) {
    Preparer();
    if (std::system("command -v objcopy >/dev/null 2>&1") != 0) {
        etat.SkipWithError("objcopy is not installed");
        return;
    }
    const std::string texte = Dossier + "/d." + format;
    const std::string fabrication = std::string("objcopy -I binary -O ") +
                                    (std::string(format) == "hex" ? "ihex" : "srec") + " " +
                                    Dossier + "/image.bin " + texte;
    if (std::system(fabrication.c_str()) != 0) {
        etat.SkipWithError("objcopy failed");
        return;
    }
    const std::string commande =
        valdorne ? std::string(VALDORNE_CLI) + " -q convert " + texte + " " + Dossier + "/d.bin"
                 : std::string("objcopy -I ") + (std::string(format) == "hex" ? "ihex" : "srec") +
                       " -O binary " + texte + " " + Dossier + "/d.bin";
    for (auto _ : etat) {
        const double avant = CpuEnfants();
        if (std::system(commande.c_str()) != 0) {
            etat.SkipWithError("conversion failed");
            return;
        }
        etat.SetIterationTime(CpuEnfants() - avant);
    }
}

void DecodageHexaValdorne(benchmark::State& etat) {
    Decoder(etat, "hex", true);
}
void DecodageHexaObjcopy(benchmark::State& etat) {
    Decoder(etat, "hex", false);
}
void DecodageSrecValdorne(benchmark::State& etat) {
    Decoder(etat, "srec", true);
}
void DecodageSrecObjcopy(benchmark::State& etat) {
    Decoder(etat, "srec", false);
}
// The shell that system() starts counts too, the same for both.
BENCHMARK(DecodageHexaValdorne)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(DecodageHexaObjcopy)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(DecodageSrecValdorne)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(DecodageSrecObjcopy)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
