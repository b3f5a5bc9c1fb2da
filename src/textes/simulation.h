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

// The notice given once, at start, for an image used read-only.
std::string AvisLectureSeule(const std::string& image);

}  // namespace valdorne::textes::cli
