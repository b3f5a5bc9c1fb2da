// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-chip device commands on the simulated adapter: the port accesses each
// one makes, checked against what the link's primitives cost, the time a user
// waits for at 1 us per access, and the host time per simulated access.
//
// Costs in port accesses (a single-bit operation is a read and a write):
//   supply on A = 2000, supply off C = 1, pin 7 operation P7 = 2,
//   START 10, STOP 6, byte sent 125, byte read 56 with acknowledge, 54 without,
//   polling probe = START + byte + STOP = 141.
// For N bytes, k address bytes, page size p and S probes per write:
//   read, compare   A + 10 + 125(1 + k) + 10 + 125 + 56(N - 1) + 54 + 6 + C
//   page program    A + (N / p) (P7 + 10 + 125(1 + k + p) + 6 + 141 S) + C
//   byte program    A + N (P7 + 10 + 125(2 + k) + 6 + 141 S) + C
//   identify        A + 8 probes + R(512) + R(64) [+ 5 R(64) with two address bytes] + C
//   write check     A + 8 probes + R(66) + R(64) + C
//   where R(n) = 10 + 125 * 3 + 10 + 125 + 56(n - 1) + 54 + 6, a read after two address bytes
// S: the chip's write cycle starts at the STOP's last write and the chip
// answers or refuses a probe at the end of its eighth data clock, 122 accesses
// into the probe (START 10, SCL low 2, seven bits of 14, the eighth bit's SDA 2
// and clock 10). So S is the first s with 122 + 141 (s - 1) >= the cycle in
// accesses: 36 for the 5 ms of the simulated chip.
// These are the counts of a bus that needs no stretching: a fast-mode type at
// 1 us per access. A standard-mode type (the PCF8582) gets longer phases even
// there; its figures are the accesses counted, not the formulas.
// LectureA: a whole-chip read of each type at 1000, 400 and 150 ns per
// access, stretched for its class, and checked with the chip's own timing;
// with the usual traffic and with the fast bus (BusRapide).

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "bus/lien_parallele.h"
#include "bus/temps_bus.h"
#include "commun/etat_programme.h"
#include "commun/progression.h"
#include "eeprom/catalogue.h"
#include "eeprom/commandes.h"
#include "eeprom/identification.h"
#include "simulation/eeprom_simulee.h"
#include "simulation/ports_simules.h"
#include "simulation/simulation.h"

namespace {

using namespace valdorne;

enum class Operation { Lecture, Comparaison, ProgrammationPages, ProgrammationOctets };

constexpr long long Alimentation = 2000, Coupure = 1, Broche7 = 2;
constexpr long long Start = 10, Stop = 6, Envoi = 125, LectureAcquittee = 56, LectureFinale = 54;
constexpr long long Sonde = Start + Envoi + Stop;
constexpr long long DecisionSonde = 122;

long long SondesParEcriture(long long cycleAcces) {
    long long s = 1;
    while (DecisionSonde + Sonde * (s - 1) < cycleAcces) {
        ++s;
    }
    return s;
}

long long AccesAttendus(Operation op, const EntreeMemoire& m, long long sondes) {
    const long long n = m.Taille, k = m.OctetsAdresse, p = m.TaillePage;
    switch (op) {
        case Operation::Lecture:
        case Operation::Comparaison:
            return Alimentation + Start + Envoi * (1 + k) + Start + Envoi +
                   LectureAcquittee * (n - 1) + LectureFinale + Stop + Coupure;
        case Operation::ProgrammationPages:
            return Alimentation +
                   (n / p) * (Broche7 + Start + Envoi * (1 + k + p) + Stop + Sonde * sondes) +
                   Coupure;
        case Operation::ProgrammationOctets:
            return Alimentation + n * (Broche7 + Start + Envoi * (2 + k) + Stop + Sonde * sondes) +
                   Coupure;
    }
    return -1;
}

void Commande(benchmark::State& etat, const std::string& type, Operation op) {
    MontageSimule montage;
    montage.Puce = TrouverModeleEeprom(type);
    ProblemeImage erreur;
    const auto simulation = MonterSimulation(montage, erreur);
    PortsSimules& ports = simulation->Ports();
    EepromSimulee& puce = *simulation->Puce();
    auto programme = std::make_unique<EtatProgramme>();
    EtatProgramme& e = *programme;
    ChoisirTypeMemoire(e, IndexTypeMemoire(type));
    e.ModePage = op != Operation::ProgrammationOctets;
    if (op == Operation::ProgrammationOctets && MemoireChoisie(e).PageForcee) {
        etat.SkipWithError("byte mode is not allowed for this type");
        return;
    }
    std::mt19937 alea(1);
    for (auto& o : e.Buffer) {
        o = static_cast<std::uint8_t>(alea());
    }
    std::copy(e.Buffer.begin(), e.Buffer.begin() + e.TailleMemoire(), puce.Contenu().begin());

    const long long sondes =
        SondesParEcriture(puce.DureeCycleEcritureUs * 1000 / ports.TempsAccesNs);
    // -1: stretched, so counted rather than checked.
    const bool compte =
        !DemandeEtirement(PhasesNecessaires(Minimums(MemoireChoisie(e).Temps), ports.TempsAccesNs));
    long long attendus = compte ? AccesAttendus(op, MemoireChoisie(e), sondes) : -1;
    SansProgression progression;
    long long total = 0;
    for (auto _ : etat) {
        const long long avant = ports.NombreAcces();
        bool reussie = false;
        switch (op) {
            case Operation::Lecture:
                reussie = LireMemoire(e, ports, progression).Reussie();
                break;
            case Operation::Comparaison:
                reussie = ComparerMemoire(e, ports, progression).Identiques();
                break;
            case Operation::ProgrammationPages:
            case Operation::ProgrammationOctets:
                reussie =
                    ProgrammerMemoire(e, ports, progression, CibleProgrammation::Memoire).Reussie();
                break;
        }
        const long long acces = ports.NombreAcces() - avant;
        total += acces;
        if (!reussie) {
            etat.SkipWithError("the command failed");
            break;
        }
        if (attendus < 0) {
            attendus = acces;  // the first run's count; the others must repeat it
        }
        if (acces != attendus || puce.NombreViolations() != 0) {
            etat.SkipWithError(("port accesses: " + std::to_string(acces) + ", expected " +
                                std::to_string(attendus) + "; timing limits broken: " +
                                std::to_string(puce.NombreViolations()))
                                   .c_str());
            break;
        }
    }
    etat.counters["acces"] = static_cast<double>(attendus);
    etat.counters["simule_s"] = static_cast<double>(attendus) * 1e-6;  // 1 us per access
    etat.counters["hote_par_acces"] = benchmark::Counter(
        static_cast<double>(total), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Every type of the catalogue, with every whole-chip command it allows: the
// acces and simule_s columns are the times docs/real-chip.md gives.
const bool Enregistres = [] {
    const std::pair<const char*, Operation> operations[] = {
        {"Lecture", Operation::Lecture},
        {"Comparaison", Operation::Comparaison},
        {"ProgrammationPages", Operation::ProgrammationPages},
        {"ProgrammationOctets", Operation::ProgrammationOctets},
    };
    for (const EntreeMemoire& m : CatalogueMemoires) {
        for (const auto& [nom, op] : operations) {
            if (op == Operation::ProgrammationOctets && m.PageForcee) {
                continue;
            }
            const std::string type(m.Type);
            benchmark::RegisterBenchmark(("Commande/" + std::string(nom) + "_" + type).c_str(),
                                         Commande, type, op)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

// A whole-chip read of each type on ports of three speeds: the accesses the
// link needs to keep the chip's timing, and what that takes in seconds.
void LectureA(benchmark::State& etat, const std::string& type, long long tempsAccesNs,
              bool rapide) {
    MontageSimule montage;
    montage.Puce = TrouverModeleEeprom(type);
    montage.TempsAccesNs = tempsAccesNs;
    ProblemeImage erreur;
    const auto simulation = MonterSimulation(montage, erreur);
    PortsSimules& ports = simulation->Ports();
    EepromSimulee& puce = *simulation->Puce();
    std::mt19937 alea(4);
    for (auto& o : puce.Contenu()) {
        o = static_cast<std::uint8_t>(alea());
    }
    auto programme = std::make_unique<EtatProgramme>();
    EtatProgramme& e = *programme;
    ChoisirTypeMemoire(e, IndexTypeMemoire(type));
    e.Bus.Rapide = rapide;
    SansProgression progression;
    long long acces = 0, total = 0;
    for (auto _ : etat) {
        const long long avant = ports.NombreAcces();
        const bool lue = LireMemoire(e, ports, progression).Reussie();
        acces = ports.NombreAcces() - avant;
        total += acces;
        if (!lue || puce.NombreViolations() != 0 ||
            !std::equal(puce.Contenu().begin(), puce.Contenu().end(), e.Buffer.begin())) {
            etat.SkipWithError("the read failed or broke the chip's timing");
            break;
        }
    }
    etat.counters["acces"] = static_cast<double>(acces);
    etat.counters["simule_s"] = static_cast<double>(acces * tempsAccesNs) * 1e-9;
    etat.counters["hote_par_acces"] = benchmark::Counter(
        static_cast<double>(total), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

const bool LecturesEnregistrees = [] {
    for (const EntreeMemoire& m : CatalogueMemoires) {
        for (const long long t : {1000LL, 400LL, 150LL}) {
            for (const bool rapide : {false, true}) {
                const std::string type(m.Type);
                benchmark::RegisterBenchmark(("LectureA/" + type + "/" + std::to_string(t) + "ns" +
                                              (rapide ? "/BusRapide" : ""))
                                                 .c_str(),
                                             LectureA, type, t, rapide)
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
    return true;
}();

// What the chip is, told without writing, and the check before a write.
long long LectureApresDeuxOctets(long long n) {
    return Start + Envoi * 3 + Start + Envoi + LectureAcquittee * (n - 1) + LectureFinale + Stop;
}

void Sondage(benchmark::State& etat, const char* type, bool identifier) {
    MontageSimule montage;
    montage.Puce = TrouverModeleEeprom(type);
    ProblemeImage erreur;
    const auto simulation = MonterSimulation(montage, erreur);
    PortsSimules& ports = simulation->Ports();
    std::mt19937 alea(2);
    for (auto& o : simulation->Puce()->Contenu()) {
        o = static_cast<std::uint8_t>(alea());
    }
    const EntreeMemoire& m = CatalogueMemoires[static_cast<std::size_t>(IndexTypeMemoire(type))];
    const long long attendus =
        Alimentation + 8 * Sonde +
        (identifier ? LectureApresDeuxOctets(512) + LectureApresDeuxOctets(64) +
                          (m.OctetsAdresse == 2 ? 5 * LectureApresDeuxOctets(64) : 0)
                    : LectureApresDeuxOctets(66) + LectureApresDeuxOctets(64)) +
        Coupure;
    LienParallele bus(ports, AdresseLPT1);
    long long total = 0;
    for (auto _ : etat) {
        const long long avant = ports.NombreAcces();
        bus.Alimenter();
        const bool bon =
            identifier ? IdentifierPuce(bus).Conclue() : VerifierTypePuce(bus, m).Conforme;
        bus.Couper();
        const long long acces = ports.NombreAcces() - avant;
        total += acces;
        if (!bon || acces != attendus) {
            etat.SkipWithError(("port accesses: " + std::to_string(acces) + ", expected " +
                                std::to_string(attendus))
                                   .c_str());
            break;
        }
    }
    etat.counters["acces"] = static_cast<double>(attendus);
    etat.counters["simule_s"] = static_cast<double>(attendus) * 1e-6;
    etat.counters["hote_par_acces"] = benchmark::Counter(
        static_cast<double>(total), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(Sondage, Identification_24C16, "24C16", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sondage, Identification_24C512, "24C512", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sondage, VerificationType_24C512, "24C512", false)->Unit(benchmark::kMillisecond);

}  // namespace
