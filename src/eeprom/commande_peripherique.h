// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the device commands share: the frame they all run in, the progress
// step, and the sequential read from address 0.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "bus/bus_i2c.h"
#include "bus/lien_parallele.h"
#include "commun/ecran.h"
#include "commun/etat_programme.h"
#include "commun/langue.h"
#include "eeprom/catalogue.h"

namespace valdorne::peripherique {

// What sets one command's frame apart.
struct CadreCommande {
    std::string_view Titre;          // caption of its box, and of a port problem
    std::string_view StatutEnCours;  // the status line, on black, while it runs
    std::size_t ZoneTemporaire = 0;  // bytes of scratch area for the body
    int MaximumProgression = 0;      // the bar's full scale; 0: TailleMemoire
    bool Ecriture = false;           // the body writes into the chip
};

// What the body hands back, for once the adapter is off.
struct Conclusion {
    bool BarrePleine = false;      // the bar shows the whole run before the box
    BufferMemoire* Lu = nullptr;   // the buffer read into: its change is published
    std::string_view StatutFin{};  // the status line while the box is open; empty: unchanged
    std::string Texte{};           // the box's text; no box when empty
};

// What the body works with: the bus, powered, and the scratch area asked for.
struct Deroulement {
    BusI2c& Bus;
    std::span<std::uint8_t> Zone;
};

using CorpsCommande = std::function<Conclusion(Deroulement&)>;

// The frame every device command runs in, in this order:
//  1. the bus taken: a port or a bus the system will not let us use would look
//     like a missing chip, and a bus may refuse the command (the chip's
//     addresses, a write where writing is not allowed), so the problem is said
//     once, with the command's caption, and the command ends;
//  2. the scratch area, if any (no memory for it: a beep, the focus, the end);
//  3. the bar from 0 to its maximum, the status line on black;
//  4. the adapter powered, the body's transactions (each ends with STOP),
//     the adapter off;
//  5. the scratch area freed, the bus given back; the conclusion (full bar,
//     the buffer read published, status, box), or, when an access failed on
//     the way (Panne), the buffer published only and a box that says the bus
//     failed (TextePanne);
//  6. the bar back to 0, the status line cleared, the focus to the grid.
// The body moves the bar itself, and stops between transactions when
// Bus.Arrete() says so (the transactions themselves stop between bytes).
// Once a stop is asked (commun/interruption.h) no command starts, and the one
// under way ends at its next byte (bus/bus_i2c.h); the frame then powers the
// adapter down, gives the bus back, clears the bar and the status line and
// shows nothing more: the caller learns it from interruption::Demandee().
void ExecuterCommande(BusI2c& bus, const EtatProgramme& etat, Ecran& ecran,
                      const CadreCommande& cadre, const CorpsCommande& corps);

// The adapter on etat.AdressePort as the commands' bus, timed for the type
// selected and the run's bus settings.
inline LienParallele LienDuPort(InterfacePort& port, const EtatProgramme& etat) {
    return LienParallele(port, etat.AdressePort, MemoireChoisie(etat).Temps, etat.Bus);
}

// The bar moves about `pas` times over a run of `taille` bytes.
constexpr int PasProgression(int taille, int pas) {
    return taille >= pas ? taille / pas : 1;
}

// The whole memory from address 0 into destination (TailleMemoire bytes) in
// one sequential read: START, 0xA0, the address bytes 0x00, repeated START,
// 0xA1, the bytes, STOP; the bar moves every pas bytes. False, and nothing
// read, when any addressing byte was refused.
bool LireDepuisZero(BusI2c& bus, const EntreeMemoire& memoire, std::span<std::uint8_t> destination,
                    int pas, Ecran& ecran);

// The same read from address debut (inside the memory): the control byte
// carries debut's block bits for the one-address-byte types, the address bytes
// the rest, and the chip's counter runs on across its blocks.
bool LireDepuis(BusI2c& bus, const EntreeMemoire& memoire, int debut,
                std::span<std::uint8_t> destination, int pas, Ecran& ecran);

}  // namespace valdorne::peripherique
