// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/cadence.h"

#include <thread>

namespace valdorne {

namespace {

// A sleep costs tens of microseconds, so the accesses run ahead of their due
// time by up to this much, then wait for it: over a page or a read, the pace
// is exact.
constexpr std::chrono::microseconds Avance{500};
// Further behind than this (the program sat idle between two commands, or the
// host is slower), the pace starts again from now instead of rushing.
constexpr std::chrono::milliseconds Retard{20};

}  // namespace

void PortsCadences::Attendre() {
    const auto maintenant = Horloge::now();
    const auto du = origine_ + pas_ * acces_;
    if (acces_ == 0 || maintenant - du > Retard) {
        origine_ = maintenant;
        acces_ = 0;
    } else if (du - maintenant > Avance) {
        std::this_thread::sleep_until(du);
    }
    ++acces_;
}

std::uint8_t PortsCadences::LirePort(std::uint16_t port) {
    Attendre();
    return ports_.LirePort(port);
}

void PortsCadences::EcrirePort(std::uint16_t port, std::uint8_t valeur) {
    Attendre();
    ports_.EcrirePort(port, valeur);
}

void PortsCadences::EcrireMalgrePanne(std::uint16_t port, std::uint8_t valeur) {
    Attendre();
    ports_.EcrireMalgrePanne(port, valeur);
}

}  // namespace valdorne
