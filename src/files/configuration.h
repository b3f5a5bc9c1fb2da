// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings kept from one run to the next in a 12-byte file, "D2A-DAR.CFG":
//   byte 0     port: '1' LPT1 (0x378), '2' LPT2 (0x278), '3' LPT3 (0x3BC)
//   byte 1     memory type: 'A' + catalogue index ('A'..'L')
//   byte 2     page mode: '1' on, '0' off
//   byte 3     character set: '1' ANSI, '0' OEM
//   bytes 4-7  main window Left, signed 32-bit little-endian
//   bytes 8-11 main window Top, signed 32-bit little-endian
// A file of any other length, or anything but a regular file (a FIFO of that
// name is never opened), is ignored as a whole; an unknown byte falls back
// to the default of its field; a position out of bounds becomes 0 on its axis.
//
// How the window uses it:
//   at start (FormCreate), before the grid is first drawn:
//       const Configuration c = LireConfiguration(NomFichierConfiguration);
//       AppliquerConfiguration(c, etat);
//       then move the window to (c.Gauche, c.Haut), Left first; check the LPT and
//       memory menu items and the combo box from etat without firing their
//       handlers; switch to OEM when etat.JeuCaracteres is Oem; and when
//       MemoireChoisie(etat).PageForcee disable OptionModePageNon and check
//       OptionModePageOui, otherwise check the item that etat.ModePage names.
//   at exit (FormClose), after the adapter is powered down:
//       EcrireConfiguration(NomFichierConfiguration,
//                           ConfigurationDe(etat, window Left, window Top));
// The bare name puts the file in the working directory. Neither call ever
// reports anything to the user.

#include <array>
#include <cstdint>
#include <string>

#include "commun/etat_programme.h"

namespace valdorne {

inline constexpr char NomFichierConfiguration[] = "D2A-DAR.CFG";
inline constexpr int TailleConfiguration = 12;

struct Configuration {
    std::uint16_t AdressePort = AdresseLPT1;
    int TypeMemoire = TypeMemoireParDefaut;  // catalogue index
    bool ModePage = true;  // kept as stored even for a type that always writes pages
    JeuCarac JeuCaracteres = JeuCarac::Ansi;
    std::int32_t Gauche = 5;  // main window position, screen pixels
    std::int32_t Haut = 5;

    bool operator==(const Configuration&) const = default;
};

// The settings in the file at chemin, or the defaults when there is no usable
// file.
Configuration LireConfiguration(const std::string& chemin);

// Writes the 12 bytes (see EcrireFichierEntier: a writable file in a folder
// that is not is rewritten in place). Returns false when the file could not be
// written; a failed write leaves the previous file as it was.
bool EcrireConfiguration(const std::string& chemin, const Configuration& configuration);

// The 12 bytes and back, with every fallback and bound.
std::array<std::uint8_t, TailleConfiguration> CoderConfiguration(
    const Configuration& configuration);
Configuration DecoderConfiguration(const std::array<std::uint8_t, TailleConfiguration>& octets);

// Puts port, memory type (and its size), page mode and character set into the
// shared state. The selected byte goes back to 0, which every size holds.
void AppliquerConfiguration(const Configuration& configuration, EtatProgramme& etat);

// The settings to save: the shared state and the window's current position.
Configuration ConfigurationDe(const EtatProgramme& etat, int gauche, int haut);

}  // namespace valdorne
