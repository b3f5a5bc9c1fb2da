// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a bus cannot be used, or refuses a command: a parallel port's problem
// (bus/problemes_port.h), a kernel I2C bus's or a CH341A programmer's
// (bus/problemes_usb.h), each a cause with the facts it names; the front ends
// word them (textes/ports.h, textes/ch341a.h).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bus/adaptateurs_i2c.h"
#include "bus/problemes_port.h"
#include "bus/problemes_usb.h"

namespace valdorne {

enum class CauseNoyau {
    Aucune,
    AccesRefuse,              // the device may not be opened (group i2c)
    SansModule,               // the adapter is there, but i2c-dev made no device of it
    BusInexistant,            // no such bus; Adaptateurs lists the machine's
    BusAbsent,                // no such bus, and the machine lists none
    OuvertureImpossible,      // any other error of open()
    PasUnBus,                 // a device that is not one of i2c-dev
    FonctionsInconnues,       // I2C_FUNCS failed
    SmbusSeul,                // the adapter does SMBus transfers only
    AdressePuceIncompatible,  // the type's blocks need address pins AdressePuce wires high
    EcritureHoteSmbus,        // writing refused: the PC's SMBus host (the SPD EEPROMs)
    EcritureBusAffichage,     // writing refused: a graphics card's display bus (the EDID)
    EcriturePilote,           // writing refused: a kernel driver holds the address
    TransfertRefuse,          // the adapter refuses a transfer of Longueur bytes
    BusMuet,                  // the bus stopped answering during a command
};

// One kernel bus problem and the facts its wording names; only those of its
// cause are set.
struct ProblemeNoyau {
    CauseNoyau Cause = CauseNoyau::Aucune;
    std::string Peripherique{};                // "/dev/i2c-1"
    std::string NomAdaptateur{};               // as sysfs names it; may be empty
    std::vector<AdaptateurI2c> Adaptateurs{};  // BusInexistant: the machine's buses
    int Erreur = 0;                            // errno
    int AdressePuce = 0;                       // AdressePuceIncompatible: 0x50..0x57
    std::uint8_t BitsBloc = 0;                 // AdressePuceIncompatible: the type's block bits
    int TailleBloc = 256;                      // AdressePuceIncompatible: bytes per block
    int Adresse = 0;                           // EcriturePilote: the 7-bit address held
    std::string Pilote{};                      // EcriturePilote: "at24"
    std::string FichierPilote{};               // EcriturePilote, at24: its eeprom file
    bool PiloteSpd = false;                    // EcriturePilote: a memory module's SPD driver
    std::size_t Longueur = 0;                  // TransfertRefuse: bytes of the transfer

    bool Existe() const { return Cause != CauseNoyau::Aucune; }
};

// What stands against a command on a bus: at most one of the three is set.
struct ProblemeBus {
    ProblemePort Port{};
    ProblemeNoyau Noyau{};
    EchecCh341a Usb{};  // a CH341A USB programmer's

    bool Existe() const { return Port.Existe() || Noyau.Existe() || static_cast<bool>(Usb); }
};

}  // namespace valdorne
