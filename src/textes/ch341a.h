// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words on the CH341A programmer's failures and state: the command
// line's in English, the window's in French.

#include <string>

#include "bus/ch341a.h"

namespace valdorne::textes {

std::string EchecCh341aAnglais(const EchecCh341a& echec);
std::string EchecCh341aFrancais(const EchecCh341a& echec);

// A HorlogeTropRapide forced on (--force): the clock the chip is given anyway.
std::string HorlogeForceeAnglais(const EchecCh341a& echec);
// identify at a clock past every type's class.
std::string HorlogeAuDelaDeTousAnglais(int khz, int khzMaximum);

// A kernel driver was detached from the programmer (it is bound again at the end).
std::string PiloteDetacheAnglais(const std::string& nom, const std::string& pilote);
std::string PiloteDetacheFrancais(const std::string& nom, const std::string& pilote);

// How the window shows the bus it works on: "CH341A 1-3", and with the
// kernel driver it detached for the last command: "CH341A 1-3 (pilote X détaché)".
std::string LegendeCh341a(const std::string& nom, const std::string& piloteDetache = {});

}  // namespace valdorne::textes
