// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Byte and page writes into the selected memory, each ended by acknowledge
// polling. They neither power the adapter nor show anything: the caller
// powers it before the first write and powers it down after the last.

#include <cstdint>

#include "bus/bus_i2c.h"
#include "commun/etat_programme.h"
#include "eeprom/catalogue.h"

namespace valdorne {

// How far a write went; only the first failure is reported.
enum class ResultatEcriture : int {
    Reussie = 0,              // everything acknowledged, then a polling probe
    ControleRefuse = 1,       // nobody answered the control byte
    AdresseRefusee = 2,       // the only address byte, or the high one
    AdresseBasseRefusee = 3,  // two-address-byte types only
    DonneeRefusee = 4,        // a data byte; none is sent after it
    CycleSansFin = 5,         // no probe acknowledged out of SondesMaximum
    HorsMemoire = 6,          // address outside the memory: no port access at all
    Interrompue = 7,          // a stop was asked (commun/interruption.h) before the end
};

inline constexpr int SondesMaximum = 2500;

// Both read TypeMemoire (addressing, pin 7) and TailleMemoire (address check)
// from etat. The page write sends the whole run in one transaction: keeping it
// inside one page of the chip is the caller's business.
ResultatEcriture EcrireOctet(BusI2c& bus, const EtatProgramme& etat, std::int32_t adresse,
                             std::uint8_t valeur);
ResultatEcriture EcrirePage(BusI2c& bus, const EtatProgramme& etat, std::int32_t adresse,
                            const std::uint8_t* donnees, std::int32_t nombre);

// What a write that did not end well left in the chip.
struct SuiteEcriture {
    // The chip took data bytes before a STOP, so its write cycle began.
    bool Entamee = false;
    // A stop (Interrompue) waited for that cycle to end: these first bytes
    // of the run are in the chip, the rest of its page as it was. 0 when the
    // cycle outlasted the longest its type may take (the page may then be
    // left undefined by the power-down that follows) or none began.
    int Ecrits = 0;
};

// The same, saying what the chip may hold. A stop asked once the chip took
// data bytes ends the write at the next byte, then waits for the cycle by
// polling, at most the type's longest write cycle (bus/temps_bus.h): the
// supply is never cut inside a cycle that ends in time.
ResultatEcriture EcrirePage(BusI2c& bus, const EtatProgramme& etat, std::int32_t adresse,
                            const std::uint8_t* donnees, std::int32_t nombre, SuiteEcriture& suite);

}  // namespace valdorne
