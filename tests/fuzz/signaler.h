// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every fuzz target does with a broken property: say which, then abort so
// that libFuzzer keeps the input as a finding.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace valdorne::fuzz {

inline void Signaler(const std::string& erreurs) {
    if (!erreurs.empty()) {
        std::fputs(erreurs.c_str(), stderr);
        std::abort();
    }
}

}  // namespace valdorne::fuzz
