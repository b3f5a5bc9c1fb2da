#pragma once
// What the device commands share: the frame they all run in, the progress
// step, and the addressing of a sequential read from address 0.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "bus/port.h"
#include "bus/programmateur.h"
#include "commun/ecran.h"
#include "commun/etat_programme.h"
#include "eeprom/catalogue.h"

namespace valdorne::peripherique {

// What sets one command's frame apart.
struct CadreCommande {
    std::string_view Titre;          // caption of its box, and of a port problem
    std::string_view StatutEnCours;  // the status line, on black, while it runs
    bool StopFinal = true;           // false when every transaction of the body ends with STOP
    std::size_t ZoneTemporaire = 0;  // bytes of scratch area for the body
    int MaximumProgression = 0;      // the bar's full scale; 0: TailleMemoire
};

// What the body hands back, for once the adapter is off.
struct Conclusion {
    bool BarrePleine = false;      // the bar shows the whole run before the box
    bool Redessiner = false;       // the grid shows the buffer again
    std::string_view StatutFin{};  // the status line while the box is open; empty: unchanged
    std::string Texte{};           // the box's text; no box when empty
};

// What the body works with: the link, powered, on etat.AdressePort, and the
// scratch area asked for.
struct Deroulement {
    Programmateur& Lien;
    std::span<std::uint8_t> Zone;
};

using CorpsCommande = std::function<Conclusion(Deroulement&)>;

// The frame every device command runs in, in this order:
//  1. the port check: a port the system will not let us use would look like a
//     missing chip, so its problem is said once, with the command's caption,
//     and the command ends;
//  2. the scratch area, if any (no memory for it: a beep, the focus, the end);
//  3. the bar from 0 to its maximum, the status line on black;
//  4. the adapter powered, the body's transactions, STOP, the adapter off;
//  5. the scratch area freed; the conclusion (full bar, redraw, status, box);
//  6. the bar back to 0, the status line cleared, the focus to the grid.
// The body moves the bar itself and leaves SCL low and SDA released.
void ExecuterCommande(const EtatProgramme& etat, InterfacePort& port, Ecran& ecran,
                      const CadreCommande& cadre, const CorpsCommande& corps);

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
