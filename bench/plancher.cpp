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
//
// At 1 us per access the count of accesses, not the chip, sets the pace, so two
// bounds stand beside the floor, each the least time of a clock (one of the 9 of
// a byte) at this access time, never under the 400 kHz period:
//   borne_verrou:      any traffic that reads the latch before each write (as
//                      both traffics here do): a clock the master drives is
//                      SCL up and down, 2 writes and their 2 reads; a clock the
//                      chip drives adds the sample, 5 accesses;
//                      "plancher_verrou" is the simulated time over that bound;
//   borne_adaptateur:  any traffic at all on this adapter, latch read or not:
//                      2 writes (SDA changing with SCL's fall), 3 with the
//                      sample.
// Both are ratios to the floor; they ignore START, STOP and polling, so they
// are generous.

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

// Clocks of a command: those the master drives (its bits and its acknowledge
// after a read byte) and those the chip drives (its bits and its acknowledge).
struct Horloges {
    long long Maitre = 0;
    long long Puce = 0;

    void Envoyes(long long octets) {
        Maitre += 8 * octets;
        Puce += octets;
    }
    void Recus(long long octets) {
        Puce += 8 * octets;
        Maitre += octets;
    }
    double Secondes(long long accesMaitre, long long accesPuce, long long tempsAccesNs) const {
        const auto horloge = [&](long long acces) {
            return static_cast<double>(std::max(acces * tempsAccesNs, PeriodeRapideNs));
        };
        return (static_cast<double>(Maitre) * horloge(accesMaitre) +
                static_cast<double>(Puce) * horloge(accesPuce)) *
               1e-9;
    }
};

Horloges HorlogesLecture(const EntreeMemoire& m) {
    Horloges h;
    h.Envoyes(2 + m.OctetsAdresse);
    h.Recus(m.Taille);
    return h;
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
    Horloges horloges = HorlogesLecture(m);
    if (commande == Commande::Ecriture) {
        octets = 2 * OctetsLecture(m) + pages * (1 + m.OctetsAdresse + m.TaillePage);
        cyclesNs = pages * puce.DureeCycleEcritureUs * 1000;
        // The backup's read (above), the verify's read, the pages.
        horloges.Envoyes(2 + m.OctetsAdresse);
        horloges.Recus(m.Taille);
        horloges.Envoyes(pages * (1 + m.OctetsAdresse + m.TaillePage));
    }
    const double cyclesS = static_cast<double>(cyclesNs) * 1e-9;
    const double plancherS = static_cast<double>(octets * 9 * PeriodeRapideNs + cyclesNs) * 1e-9;
    const double verrouS = horloges.Secondes(4, 5, tempsAccesNs) + cyclesS;
    const double adaptateurS = horloges.Secondes(2, 3, tempsAccesNs) + cyclesS;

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
    etat.counters["borne_verrou"] = verrouS / plancherS;
    etat.counters["plancher_verrou"] = simuleS / verrouS;
    etat.counters["borne_adaptateur"] = adaptateurS / plancherS;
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
