// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real CH341A through libusb: the programmers plugged, and one opened as
// the transport of the bus (bus/ch341a.h). Opening claims interface 0; a
// kernel driver bound to it is detached first (and bound again at the close),
// and the driver is named when it will not let go. Transfers are synchronous
// on the caller's thread: no event thread runs while the device is open.

#include <memory>
#include <string>
#include <vector>

#include "bus/ch341a.h"

namespace valdorne {

struct ProgrammateurCh341a {
    std::string Nom;    // its bus and port path, as sysfs names it: "1-3"
    int Bus = 0;        // 1
    int Adresse = 0;    // 4
    std::string Noeud;  // /dev/bus/usb/001/004
};

// The programmers plugged, in the order of their names; empty, and echec set
// when it is given, when libusb cannot start.
std::vector<ProgrammateurCh341a> ListerCh341a(EchecCh341a* echec = nullptr);

// The programmer chosen, open and claimed; nothing, and echec, when it cannot
// be. pilote: the kernel driver detached from it, if one was bound.
std::unique_ptr<TransportCh341a> OuvrirCh341a(const ChoixCh341a& choix, EchecCh341a& echec,
                                              std::string& pilote);

// The bus options for the programmer chosen, as both front ends take them: a
// chip address below 0 and a clock of 0 kHz keep the defaults.
OptionsBusCh341a OptionsDuChoix(const ChoixCh341a& choix, int adressePuce, int vitesseKHz);

}  // namespace valdorne
