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
    CycleSansFin = 5,         // no probe acknowledged within the bus's polling (SondeAdmise)
    HorsMemoire = 6,          // address outside the memory: no port access at all
    Interrompue = 7,          // a stop was asked (commun/interruption.h) before the end
};

// Both read TypeMemoire (addressing, pin 7) and TailleMemoire (address check)
// from etat. The page write sends the whole run in one transaction: keeping it
// inside one page of the chip is the caller's business.
ResultatEcriture EcrireOctet(BusI2c& bus, const EtatProgramme& etat, std::int32_t adresse,
                             std::uint8_t valeur);
ResultatEcriture EcrirePage(BusI2c& bus, const EtatProgramme& etat, std::int32_t adresse,
                            const std::uint8_t* donnees, std::int32_t nombre);

// The same, saying in `entamee` whether the chip may have started to write:
// it took at least one data byte before a STOP. A write cut short by a stop
// (Interrompue) that was entamee may leave its bytes undefined, as the
// power-down that follows ends its cycle; one that was not left the chip as
// it was.
ResultatEcriture EcrirePage(BusI2c& bus, const EtatProgramme& etat, std::int32_t adresse,
                            const std::uint8_t* donnees, std::int32_t nombre, bool& entamee);

}  // namespace valdorne
