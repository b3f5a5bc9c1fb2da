// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the bus timing classes and limits, as valdorne-cli's reports
// give them.

#include <string_view>

#include "bus/temps_bus.h"

namespace valdorne::textes::cli {

// "standard mode (100 kHz)".
std::string_view NomClasse(ClasseTemps classe);

// The datasheet's symbol and what it measures: "tLOW (SCL low)".
std::string_view NomExigence(ExigenceTemps exigence);

}  // namespace valdorne::textes::cli
