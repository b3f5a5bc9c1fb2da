// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulated chip both programs use without --image: one file per type in
// the user's data folder, holding a readable text and a pattern the first time,
// and whatever either program wrote into it since.

#include <string>

namespace valdorne {

class EepromSimulee;

// $XDG_DATA_HOME/valdorne/puce-TYPE.bin (a bare name when there is no data folder).
std::string ImageParDefaut(const std::string& type);

// The first content of that file: a text in Windows-1252, so that the two
// character sets show it differently, then the bytes counting up.
void RemplirImageDeDemonstration(EepromSimulee& puce);

}  // namespace valdorne
