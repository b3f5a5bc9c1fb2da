// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The machine's I2C adapters as sysfs shows them: their numbers and names,
// which of them is a PC's own SMBus host, and which chip addresses a kernel
// driver holds. Read from a root given by the caller ("/sys"), so that tests
// lay out a tree of their own.

#include <string>
#include <string_view>
#include <vector>

namespace valdorne {

struct AdaptateurI2c {
    int Numero = 0;             // N of /dev/i2c-N
    std::string Nom;            // its name attribute, printable; empty when it cannot be read
    bool Peripherique = false;  // i2c-dev made it a device (/dev/i2c-N)
};

// N of a path ".../i2c-N" (a device, or an adapter's sysfs folder), or -1.
int NumeroDuBusI2c(std::string_view chemin);

// By number; none when the tree is missing.
std::vector<AdaptateurI2c> AdaptateursI2c(const std::string& racineSys);

// The name of adapter N; empty when unknown.
std::string NomAdaptateurI2c(const std::string& racineSys, int numero);

// A PC chipset's SMBus host controller ("SMBus I801 adapter at efa0"): the bus
// of the memory modules' SPD EEPROMs, which a write can make unusable.
bool EstHoteSmbusPc(std::string_view nom);

// What adapter N hangs from in the device tree, the first of these found
// going up from it: a USB device (a USB-I2C bridge), a display controller (PCI
// class 0x03xxxx: a graphics card), another PCI device; or nothing known.
enum class ParentAdaptateur { Inconnu, Usb, Affichage, AutrePci };
ParentAdaptateur ParentAdaptateurI2c(const std::string& racineSys, int numero);

// The names the graphics drivers give their display connectors' buses (DDC)
// and DisplayPort AUX channels: "NVIDIA i2c adapter 1 at 1:00.0", "i915 gmbus
// dpb", "AMDGPU DM i2c hw bus 0", "Radeon i2c bit bus 0x90"...
bool EstNomBusAffichage(std::string_view nom);

// A graphics card's display bus, by its name or its parent: at 0x50 sits the
// EEPROM of the monitor plugged there (its EDID).
bool EstBusAffichage(const std::string& racineSys, int numero, std::string_view nom);

// The kernel driver bound to the chip at a 7-bit address of bus N; empty when none.
std::string PiloteLie(const std::string& racineSys, int numero, int adresse);

// The drivers bound at 0x50..0x57 of bus N, the addresses of these memories.
struct PiloteAdresse {
    int Adresse;
    std::string Pilote;
};
std::vector<PiloteAdresse> PilotesDesMemoires(const std::string& racineSys, int numero);

// That chip's folder: <racine>/bus/i2c/devices/N-00XX.
std::string DossierClientI2c(const std::string& racineSys, int numero, int adresse);

// Drivers that serve a memory module's SPD EEPROM: never written past, even forced.
bool EstPiloteSpd(std::string_view pilote);

}  // namespace valdorne
