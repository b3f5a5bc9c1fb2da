// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Programming parts of the memory: a set of address ranges written from the
// Buffer, each split at the chip's page boundaries. The whole-memory command,
// the command line's changed-pages write and its range write all go through it.

#include <cstdint>
#include <span>
#include <vector>

#include "bus/bus_i2c.h"
#include "commun/etat_programme.h"
#include "commun/progression.h"
#include "eeprom/ecriture.h"

namespace valdorne {

// Addresses Debut to Fin - 1.
struct Plage {
    int Debut = 0;
    int Fin = 0;
    int Longueur() const { return Fin - Debut; }
    // Not empty, and inside a memory of `taille` bytes.
    bool DansMemoire(int taille) const { return Debut >= 0 && Fin > Debut && Fin <= taille; }
    friend bool operator==(const Plage&, const Plage&) = default;
};

struct BilanPlages {
    ResultatEcriture Resultat = ResultatEcriture::Reussie;  // of the last write made
    int OctetsAProgrammer = 0;                              // in all the ranges
    int OctetsProgrammes = 0;                               // by the writes that ended well
    int Ecritures = 0;                                      // page or byte writes that ended well
    // First address of the write that failed, or that a stop cut short once
    // the chip had taken data bytes; -1 when none.
    int AdresseEchec = -1;
    // The addresses of that write when the chip may have begun to store them
    // (data bytes taken, a cycle not seen to end, a failed bus): they may
    // hold neither their old nor their new bytes. Empty when none: a refused
    // control or address byte left them as they were.
    Plage EnCours;
    // The write a stop came during and let finish, its cycle waited for:
    // its bytes are in Programmees too. Empty when none.
    Plage FinieALArret;
    // What the writes that ended well covered, in order, adjacent writes
    // joined; with the first bytes of a write whose cycle a stop waited for.
    std::vector<Plage> Programmees;
};

// The bytes of `plages` in the memory selected in etat, from etat.Buffer, by
// page writes when etat.ModePage is true or the type forces them, byte by byte
// otherwise. In page mode a range is cut at every multiple of TaillePage, so
// that no write crosses a page of the chip: a partial page at either end is a
// shorter page write. The ranges must be sorted, apart and inside the memory.
// Stops at the first write that fails, and once a stop is asked. The progress counts the bytes to
// program: in page mode it shows, before each write, the bytes already programmed; byte by byte it
// moves about 64 times per run. Over the whole memory both are the bar of the window's programming
// command.
BilanPlages ProgrammerPlages(BusI2c& bus, const EtatProgramme& etat, std::span<const Plage> plages,
                             Progression& progression);

// One write of `ecrite`, inside one page, that ended as bilan.Resultat says, into
// the bilan with what it left in the chip (SuiteEcriture): its bytes in
// Programmees when it ended well or a stop waited for its cycle; otherwise
// AdresseEchec, and EnCours when the chip may have begun to store them.
void ConsignerEcriture(BilanPlages& bilan, Plage ecrite, const SuiteEcriture& suite);

// Where nouveau differs from ancien over the first `taille` bytes, by units of
// `unite` bytes aligned on multiples of it (a page, or 1 for single bytes):
// every unit holding a difference, adjacent ones joined into one range.
std::vector<Plage> PlagesModifiees(const std::uint8_t* ancien, const std::uint8_t* nouveau,
                                   int taille, int unite);

// The pages of the selected type that the ranges touch.
int NombrePages(std::span<const Plage> plages, int taillePage);

}  // namespace valdorne
