// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the probes found, said in English for the command line.

#include <string>
#include <vector>

#include "eeprom/catalogue.h"
#include "eeprom/identification.h"
#include "simulation/eeprom_simulee.h"

namespace valdorne::textes::cli {

// "0xA0", "0xA0 and 0xA2", "0xA0 to 0xAE", "none".
std::string AdressesControle(std::uint8_t controles);

// Seven-bit addresses on an I2C bus, from premiere on: "0x54", "0x56 and 0x57",
// "0x50 to 0x57".
std::string AdressesBus(int premiere, int nombre);

// That no chip answers at any address the probes try: the eight control
// addresses, which on an I2C bus are 0x50 to 0x57 whatever --address says.
std::string AucunePuce(bool busI2c);

// Catalogue entries by size, then name: "24C02 or PCF8582", "24C00, 24C01 or 24C02".
std::string NomsTypes(std::vector<int> types);
std::vector<std::string> TypesTries(std::vector<int> types);

// The lines identify prints: control addresses, address bytes, size, type.
std::string RapportIdentification(const Identification& id);

// Why the type could not be told, in one clause; empty when it was.
std::string RaisonIndecise(const Identification& id);

// Why a chip is refused before a write, in one line (no "nothing written").
std::string Discordance(const Concordance& c, const EntreeMemoire& type, bool busI2c);

// The warning of a read whose data repeats every periode bytes, or "" when it
// does not repeat (or repeats so finely that it says nothing, as a blank chip).
std::string AvertissementRepetition(const std::uint8_t* octets, const EntreeMemoire& type);
// "the data read repeats every 4096 bytes, less than the 8192 of a 24C64: the
// chip is probably smaller (a 24C32?)".
std::string DescriptionRepetition(const RepetitionLecture& r, const EntreeMemoire& type);
// A write refused before its first data byte, the chip seen to repeat
// (EcritureQuiBoucle): what was seen, and what to do.
std::string RefusRepetition(const RepetitionLecture& r, const EntreeMemoire& type);

// The timing limits the bus broke on a simulated chip, by limit, with the
// shortest time seen and the first one broken; or that none was.
std::string RapportViolations(const EepromSimulee& puce);

}  // namespace valdorne::textes::cli
