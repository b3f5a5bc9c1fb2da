#pragma once
// What the device commands share: the port check before powering, the progress
// step, and the addressing of a sequential read from address 0.

#include <cstdint>
#include <string_view>

#include "bus/port.h"
#include "bus/programmateur.h"
#include "commun/ecran.h"
#include "commun/etat_programme.h"
#include "eeprom/catalogue.h"

namespace valdorne::peripherique {

// A port the system will not let us use would look like a missing chip: say
// what is wrong instead (once, with the command's caption) and end the command.
// True when the command may go on.
bool PortUtilisable(const EtatProgramme& etat, InterfacePort& port, Ecran& ecran,
                    std::string_view titre);

// The bar moves about `pas` times over a run of `taille` bytes.
constexpr int PasProgression(int taille, int pas) {
    return taille >= pas ? taille / pas : 1;
}

// START, 0xA0, the address bytes 0x00, repeated START, 0xA1. Stops sending at
// the first byte not acknowledged; true when all were. The caller sends STOP.
bool AdresserLectureDepuisZero(Programmateur& lien, const EntreeMemoire& memoire);

// Bytes 0 to taille - 2, each acknowledged, moving the bar every pas bytes.
// The last byte is the caller's: it goes without acknowledge.
void LireOctetsAcquittes(Programmateur& lien, std::uint8_t* destination, int taille, int pas,
                         Ecran& ecran);

}  // namespace valdorne::peripherique
