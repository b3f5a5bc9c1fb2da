// SPDX-License-Identifier: GPL-3.0-or-later
#include "buffer/generateur_aleatoire.h"

#include <chrono>

namespace valdorne {

bool GenerateurAleatoire::Semer(std::uint32_t graine) {
    // The flag decides, not the seed's value, so 0 is a usable seed.
    if (seme_) {
        return false;
    }
    moteur_.seed(graine);
    seme_ = true;
    return true;
}

std::int64_t SecondesCalendrier() {
    using namespace std::chrono;
    // Fractions of a second are dropped.
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

bool SemerAvecHorloge(GenerateurAleatoire& generateur) {
    // The cast keeps the count modulo 2^32, which is enough for a seed.
    return generateur.Semer(static_cast<std::uint32_t>(SecondesCalendrier()));
}

}  // namespace valdorne
