// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's words for what its status line and its go-to dialog point out:
// a read that wrapped round a smaller chip, an address that cannot be gone to.

#include <string>

#include "buffer/saisie_adresse.h"
#include "eeprom/catalogue.h"
#include "eeprom/identification.h"

namespace valdorne {

// A size as the type list shows it: "256 o", "2 ko".
std::string TailleCourte(int octets);

// The status line after such a read (a few words: "Répété tous les 2 ko"),
// and the whole sentence, for the status line's hint.
std::string TexteStatutRepetition(const RepetitionLecture& repetition);
std::string TexteRepetition(const RepetitionLecture& repetition, const EntreeMemoire& type);

// Why a typed address is refused, with what the memory offers; empty when it
// is accepted.
std::string TexteRefusAdresse(RefusAdresse refus, int tailleMemoire);

}  // namespace valdorne
