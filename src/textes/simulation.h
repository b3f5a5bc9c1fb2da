// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the two programs say of a simulated chip's image file. Both print it
// on standard error in English (the window also shows a failed start in its
// box, as it shows any other start-up failure), so there is one wording.

#include <string>

#include "simulation/eeprom_simulee.h"

namespace valdorne::textes::cli {

// "<image>: <why>": "chip.bin: is a directory, not a file".
std::string ProblemeImage(const valdorne::ProblemeImage& probleme);

// A trace that could not be saved where it is named, said before the command
// runs: "bus.vcd: the trace could not be written: Permission denied; nothing
// was done".
std::string TraceImpossible(const std::string& trace, int erreur);

// The notice given once, at start, for an image used read-only.
std::string AvisLectureSeule(const std::string& image);

}  // namespace valdorne::textes::cli
