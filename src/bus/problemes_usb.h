// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a CH341A USB programmer (bus/ch341a.h) cannot be used or failed: a
// cause with the facts it names; the front ends word it (textes/ch341a.h).

#include <cstdint>
#include <string>
#include <vector>

namespace valdorne {

enum class CauseCh341a {
    Aucune,
    AucunProgrammateur,   // no 1a86:5512 on any USB bus
    ProgrammateurAbsent,  // not the one named: Nom; Presents lists those plugged
    AccesRefuse,          // the device node is not the user's: Noeud
    PiloteNoyau,          // a kernel driver holds it and would not let go: Pilote, Interface
    Occupe,               // another program has claimed it
    Debranche,            // it went away during the command
    SansReponse,          // it did not answer in time
    ReponseIncomplete,    // it answered Recus of the Attendus bytes asked
    ReponseTropLongue,    // it answered more than the Attendus bytes asked
    EtatInattendu,        // a status byte (Etat) other than acknowledged or not
    ErreurUsb,            // any other USB failure: Erreur
    BibliothequeUsb,      // libusb could not start: Erreur
    AdressePuce,          // the chip's block bits need the pins AdressePuce wires: BitsBloc
    HorlogeTropRapide,    // the clock asked (KHz) is beyond the chip's class (KHzMaximum)
};

struct EchecCh341a {
    CauseCh341a Cause = CauseCh341a::Aucune;
    std::string Nom;                    // the programmer as the user names it: "1-3"
    std::string Noeud;                  // its device node: /dev/bus/usb/001/004
    std::string Pilote;                 // PiloteNoyau: the driver's name
    std::string Interface;              // PiloteNoyau: the interface, "1-3:1.0"
    std::vector<std::string> Presents;  // ProgrammateurAbsent: the names plugged
    int Erreur = 0;                     // the errno, where there is one
    int AdressePuce = 0;                // AdressePuce
    std::uint8_t BitsBloc = 0;          // AdressePuce
    int KHz = 0;                        // HorlogeTropRapide: the clock asked for
    int KHzMaximum = 0;                 // HorlogeTropRapide: the fastest the chip keeps to
    std::string Type;                   // HorlogeTropRapide: the type, when known
    int Attendus = 0;                   // ReponseIncomplete, ReponseTropLongue: bytes asked
    int Recus = 0;                      // ReponseIncomplete: bytes that came
    std::uint8_t Etat = 0;              // EtatInattendu: the byte

    explicit operator bool() const { return Cause != CauseCh341a::Aucune; }
};

}  // namespace valdorne
