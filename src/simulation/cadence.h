// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulated ports at the pace of real hardware: each access lasts the
// access time in wall-clock time, so that a command takes as long as it would
// on a real adapter and the progress bar moves as it would there. For demos
// and for tests that must catch a command in its middle.

#include <chrono>
#include <cstdint>

#include "bus/port.h"

namespace valdorne {

class PortsCadences : public InterfacePort {
  public:
    PortsCadences(InterfacePort& ports, long long tempsAccesNs)
        : ports_(ports), pas_(tempsAccesNs) {}

    std::uint8_t LirePort(std::uint16_t port) override;
    void EcrirePort(std::uint16_t port, std::uint8_t valeur) override;
    void EcrireMalgrePanne(std::uint16_t port, std::uint8_t valeur) override;
    ProblemePort ProblemeAcces(std::uint16_t base) override { return ports_.ProblemeAcces(base); }
    bool PortPresent(std::uint16_t base) override { return ports_.PortPresent(base); }
    void Liberer(std::uint16_t base) override { ports_.Liberer(base); }
    PanneAcces Panne(std::uint16_t base) override { return ports_.Panne(base); }
    // The simulated clock, which the pace follows: a run of accesses made
    // ahead of time must not look quicker to the link's stopwatch.
    std::int64_t HorlogeNs() override { return ports_.HorlogeNs(); }

  private:
    using Horloge = std::chrono::steady_clock;
    void Attendre();

    InterfacePort& ports_;
    std::chrono::nanoseconds pas_;
    Horloge::time_point origine_{};  // when access 0 of the current run was due
    long long acces_ = 0;            // accesses since origine_
};

}  // namespace valdorne
