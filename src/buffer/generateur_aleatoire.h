// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's only pseudo-random source, used by the random fill. One
// instance for the run, owned by whoever owns EtatProgramme and passed in.
// Seeded once at start-up with the calendar time; a run's random fills then
// continue one sequence, and two runs started in the same second fill alike.

#include <cstdint>
#include <random>

namespace valdorne {

class GenerateurAleatoire {
  public:
    // Only the first call seeds; later ones are ignored so that nothing can
    // restart the sequence. Returns whether this call seeded.
    bool Semer(std::uint32_t graine);
    bool Seme() const { return seme_; }

    // Next draw: a non-negative integer.
    std::uint32_t Tirer() { return static_cast<std::uint32_t>(moteur_()); }

  private:
    std::mt19937 moteur_;
    bool seme_ = false;
};

// Calendar time, in seconds since 1 January 1970.
std::int64_t SecondesCalendrier();

// The start-up step: seeds with SecondesCalendrier(), kept to 32 bits.
bool SemerAvecHorloge(GenerateurAleatoire& generateur);

}  // namespace valdorne
