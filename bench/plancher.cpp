// SPDX-License-Identifier: GPL-3.0-or-later
// The bus against its floor: how long a 24C512 takes on the simulated adapter
// at 1 us per access (an ISA port) and at 150 ns (a PCI Express card), with
// the usual traffic and with the fast bus, next to the fastest the chip's
// class allows, every bit on the wire at 400 kHz.
//
// The floor of a command: 9 clocks (8 bits and the acknowledge) for each byte
// of its transactions, 2.5 us each, plus the write cycles, which no bus can
// shorten (the simulated chip's, 5 ms each). Polling and START/STOP are the
// bus's own cost, not the floor's.
//   read:  4 addressing bytes (0xA0, two address bytes, 0xA1) + 65,536 bytes
//   write: a read for the backup, 512 pages of 3 + 128 bytes with their
//          write cycles, a read for the verify (as valdorne-cli write does)
// The counter "plancher" is the ratio: simulated time over floor time.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>

#include "commun/etat_programme.h"
#include "eeprom/catalogue.h"
#include "eeprom/commandes.h"
#include "simulation/simulation.h"

namespace {

using namespace valdorne;

constexpr long long PeriodeRapideNs = 2500;  // 400 kHz

enum class Commande { Lecture, Ecriture };

long long OctetsLecture(const EntreeMemoire& m) {
    return 2 + m.OctetsAdresse + m.Taille;
}

void Plancher(benchmark::State& etat, Commande commande, bool rapide, long long tempsAccesNs) {
    MontageSimule montage;
    montage.Puce = TrouverModeleEeprom("24C512");
    montage.TempsAccesNs = tempsAccesNs;
    ProblemeImage erreur;
    const auto simulation = MonterSimulation(montage, erreur);
    PortsSimules& ports = simulation->Ports();
    EepromSimulee& puce = *simulation->Puce();

    auto programme = std::make_unique<EtatProgramme>();
    EtatProgramme& e = *programme;
    ChoisirTypeMemoire(e, IndexTypeMemoire("24C512"));
    e.Bus.Rapide = rapide;
    const EntreeMemoire& m = MemoireChoisie(e);
    const long long pages = m.Taille / m.TaillePage;

    long long octets = OctetsLecture(m);
    long long cyclesNs = 0;
    if (commande == Commande::Ecriture) {
        octets = 2 * OctetsLecture(m) + pages * (1 + m.OctetsAdresse + m.TaillePage);
        cyclesNs = pages * puce.DureeCycleEcritureUs * 1000;
    }
    const double plancherS = static_cast<double>(octets * 9 * PeriodeRapideNs + cyclesNs) * 1e-9;

    std::mt19937 alea(7);
    SansProgression progression;
    long long acces = 0;
    for (auto _ : etat) {
        // A chip that differs from the image on every page.
        for (auto& o : puce.Contenu()) {
            o = static_cast<std::uint8_t>(alea());
        }
        for (auto& o : e.Buffer) {
            o = static_cast<std::uint8_t>(alea());
        }
        const long long avant = ports.NombreAcces();
        bool bon = true;
        if (commande == Commande::Lecture) {
            bon = LireMemoire(e, ports, progression).Reussie();
        } else {
            auto sauvegarde = std::make_unique<EtatProgramme>(e);
            bon = LireMemoire(*sauvegarde, ports, progression).Reussie();
            bon = bon &&
                  ProgrammerMemoire(e, ports, progression, CibleProgrammation::Memoire).Reussie();
            auto relu = std::make_unique<EtatProgramme>(e);
            bon = bon && LireMemoire(*relu, ports, progression).Reussie() &&
                  std::equal(relu->Buffer.begin(), relu->Buffer.end(), e.Buffer.begin());
        }
        acces = ports.NombreAcces() - avant;
        if (!bon || puce.NombreViolations() != 0) {
            etat.SkipWithError("the command failed or broke the chip's timing");
            break;
        }
    }
    const double simuleS = static_cast<double>(acces * tempsAccesNs) * 1e-9;
    etat.counters["acces"] = static_cast<double>(acces);
    etat.counters["simule_s"] = simuleS;
    etat.counters["plancher_s"] = plancherS;
    etat.counters["plancher"] = simuleS / plancherS;
}

const bool Enregistres = [] {
    for (const long long t : {1000LL, 150LL}) {
        for (const bool rapide : {false, true}) {
            const std::string suite =
                "_24C512/" + std::to_string(t) + "ns" + (rapide ? "/BusRapide" : "");
            benchmark::RegisterBenchmark(("Plancher/Lecture" + suite).c_str(), Plancher,
                                         Commande::Lecture, rapide, t)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("Plancher/Ecriture" + suite).c_str(), Plancher,
                                         Commande::Ecriture, rapide, t)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(2);
        }
    }
    return true;
}();

}  // namespace
