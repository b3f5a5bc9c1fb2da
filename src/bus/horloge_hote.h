// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The host's monotonic clock, which the real backends time their limits on; a
// simulated backend answers its own time instead.

#include <chrono>
#include <cstdint>

namespace valdorne {

inline std::int64_t HorlogeHoteNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace valdorne
