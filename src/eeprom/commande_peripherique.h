// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the device commands share: the frame they all run in, the way they
// end, the progress step, and the sequential read.

#include <cstdint>
#include <functional>
#include <span>

#include "bus/bus_i2c.h"
#include "bus/lien_parallele.h"
#include "commun/etat_programme.h"
#include "commun/progression.h"
#include "eeprom/catalogue.h"

namespace valdorne {

// Why a device command did not do its work.
enum class CauseEchec {
    Aucune,
    BusInaccessible,      // the bus could not be taken: Probleme says why
    CommandeRefusee,      // the bus refuses this command (the chip's addresses, a write
                          // where writing is not allowed): Probleme says why
    MemoireInsuffisante,  // no room for the command's scratch area
    Interrompue,          // a stop was asked (commun/interruption.h): the program is going
    Panne,                // an access failed on the way: Panne says which
    PuceMuette,           // the chip refused an addressing byte: nothing was read
    EcritureEchouee,      // a write was refused (the programming's Bilan says where and how)
    HorsMemoire,          // a range asked outside the memory: nothing done, no port touched
    PuceTropPetite,       // the chip read whole repeats below the type's size: a write
                          // would wrap round onto its start, so none was made
    CopieNonGardee,       // the caller could not keep the chip's content read before the
                          // writes (GardeLecture): none was made
};

// How every device command ended; each command's result adds what it did.
struct IssuePeripherique {
    CauseEchec Cause = CauseEchec::Aucune;
    ProblemeBus Probleme{};  // BusInaccessible, CommandeRefusee
    PanneAcces Panne{};      // Panne

    // The command got as far as the bus: its progress began and the adapter
    // was powered.
    bool Lancee = false;

    bool Reussie() const { return Cause == CauseEchec::Aucune; }
};

}  // namespace valdorne

namespace valdorne::peripherique {

// What sets one command's frame apart.
struct CadreCommande {
    int MaximumProgression = 0;        // the progress's full scale; 0: TailleMemoire
    bool Ecriture = false;             // the body writes into the chip
    std::function<bool()> Preparer{};  // once the bus is taken: the scratch area; false: no room
};

// The body's transactions on the powered bus: Aucune, or what it found
// (PuceMuette, EcritureEchouee).
using CorpsCommande = std::function<CauseEchec(BusI2c&)>;

// The frame every device command runs in, in this order:
//  1. the bus taken: a port or a bus the system will not let us use would look
//     like a missing chip, and a bus may refuse the command (the chip's
//     addresses, a write where writing is not allowed): the command ends there
//     (BusInaccessible, CommandeRefusee);
//  2. the scratch area, if any (MemoireInsuffisante);
//  3. progression.Debut;
//  4. the adapter powered, the body's transactions (each ends with STOP),
//     the adapter off: nothing is shown before the command returns;
//  5. the bus given back. An access that failed on the way outweighs what the
//     body concluded (Panne).
// The body moves the progress itself, and stops between transactions when
// Bus.Arrete() says so (the transactions themselves stop between bytes).
// Once a stop is asked (commun/interruption.h) no command starts, and the one
// under way ends at its next byte (bus/bus_i2c.h): Interrompue.
IssuePeripherique ExecuterCommande(BusI2c& bus, const EtatProgramme& etat, Progression& progression,
                                   const CadreCommande& cadre, const CorpsCommande& corps);

// The adapter on etat.AdressePort as the commands' bus, timed for the type
// selected and the run's bus settings.
inline LienParallele LienDuPort(InterfacePort& port, const EtatProgramme& etat) {
    return LienParallele(port, etat.AdressePort, MemoireChoisie(etat).Temps, etat.Bus);
}

// The progress moves about `pas` times over a run of `taille` bytes.
constexpr int PasProgression(int taille, int pas) {
    return taille >= pas ? taille / pas : 1;
}
// A read's: about 32 steps over it.
constexpr int PasLecture(int taille) {
    return PasProgression(taille, 32);
}

// One sequential read from address debut (inside the memory) into destination:
// START, the write control byte with debut's block bits (one-address-byte
// types), the address bytes, repeated START, the read control byte, the bytes,
// STOP; the chip's counter runs on across its blocks. The progress moves every
// pas bytes. False, and nothing read, when any addressing byte was refused.
bool LireDepuis(BusI2c& bus, const EntreeMemoire& memoire, int debut,
                std::span<std::uint8_t> destination, int pas, Progression& progression);

}  // namespace valdorne::peripherique
