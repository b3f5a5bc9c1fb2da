// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bus timing a chip needs, by class, and what it makes of the link's
// counted accesses: how many each phase of the bus must last at a given
// access time. A table of data; docs/timing.md says which class each memory
// type got and why.

#include <array>
#include <cstddef>

namespace valdorne {

enum class ClasseTemps { Standard, Rapide };  // 100 kHz and 400 kHz parts

// One class's datasheet limits, in ns: minimums of the master's phases, and
// the most the chip may take to put out a data bit (tAA).
struct MinimumsBus {
    ClasseTemps Classe;           // its row's own class: the words are the front ends'
    long long Bas;                // tLOW: SCL low
    long long Haut;               // tHIGH: SCL high
    long long PreparationStart;   // tSU:STA: SCL high before SDA falls for a START
    long long MaintienStart;      // tHD:STA: SDA fallen for a START before SCL falls
    long long PreparationStop;    // tSU:STO: SCL high before SDA rises for a STOP
    long long BusLibre;           // tBUF: from a STOP to the next START
    long long PreparationDonnee;  // tSU:DAT: SDA settled before SCL rises
    long long SortieValide;       // tAA: SCL fallen to the chip's data bit valid
    long long Periode;            // 1/fSCL: one SCL edge to the next of the same sense
    long long CycleEcriture;      // tWR: the longest a write cycle may take
};

// clang-format off
inline constexpr std::array<MinimumsBus, 2> ClassesTemps{{
    // tWR is the slowest part's sold in the class: 10 ms for both (older
    // 400 kHz parts too), where most take 5.
    //                      tLOW tHIGH tSU:STA tHD:STA tSU:STO  tBUF tSU:DAT  tAA 1/fSCL       tWR
    {ClasseTemps::Standard, 4700, 4000,   4700,   4000,   4000, 4700,    250, 3500, 10000, 10000000},
    {ClasseTemps::Rapide,   1300,  600,    600,    600,    600, 1300,    100,  900,  2500, 10000000},
}};
// clang-format on

constexpr const MinimumsBus& Minimums(ClasseTemps classe) {
    return ClassesTemps[static_cast<std::size_t>(classe)];
}

// The limits one by one, as a chip checks them.
enum class ExigenceTemps {
    Bas,
    Haut,
    PreparationStart,
    MaintienStart,
    PreparationStop,
    BusLibre,
    PreparationDonnee,
    SortieValide,
    Periode,
};
inline constexpr int NombreExigencesTemps = 9;

long long Limite(const MinimumsBus& classe, ExigenceTemps exigence);

// The shortest each phase of the bus may last, in port accesses, counted from
// the write that opens it to the write that closes it.
struct PhasesBus {
    int Bas;                // SCL low, and long enough for the chip's data bit
    int Haut;               // SCL high
    int PreparationStart;   // SCL risen to SDA falling for a START
    int MaintienStart;      // START to SCL falling
    int PreparationStop;    // SCL risen to SDA rising for a STOP
    int BusLibre;           // STOP to the next START
    int PreparationDonnee;  // SDA set by the master to SCL rising
    int Periode;            // SCL risen to SCL rising again, fallen to falling again

    friend bool operator==(const PhasesBus&, const PhasesBus&) = default;
};

// What the primitives give each phase at their shortest: a read's data bit
// has SCL low for 2 accesses and high for 3 (a period of 5), START and STOP
// setups are 2, the autodetection's probe frees the bus for 5 before its
// second START.
inline constexpr PhasesBus PhasesDesPrimitives{2, 3, 2, 2, 2, 5, 2, 5};

// The accesses each phase needs for a class at this access time, with 25 %
// above the datasheet's figures (the period: its figure, the clock's maximum
// frequency), times lenteur (1: none).
PhasesBus PhasesNecessaires(const MinimumsBus& classe, long long tempsAccesNs, int lenteur = 1);

// True when one of these phases asks for more than the primitives give.
bool DemandeEtirement(const PhasesBus& phases);

}  // namespace valdorne
