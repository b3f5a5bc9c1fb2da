// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/console.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace valdorne::cli {

ProgressionConsole::ProgressionConsole(bool silencieux)
    : silencieux_(silencieux), terminal_(isatty(STDERR_FILENO) == 1) {}

void ProgressionConsole::Debut(int maximum) {
    maximum_ = maximum;
}

void ProgressionConsole::Position(int position) {
    if (!terminal_ || silencieux_ || maximum_ <= 0 || position <= 0) {
        return;
    }
    constexpr int Largeur = 40;
    const int plein = static_cast<int>(static_cast<long long>(position) * Largeur / maximum_);
    std::string barre(static_cast<std::size_t>(plein > Largeur ? Largeur : plein), '#');
    barre.resize(Largeur, '.');
    const int pourcent = static_cast<int>(static_cast<long long>(position) * 100 / maximum_);
    largeurAffichee_ =
        std::fprintf(stderr, "\r[%s] %3d%%", barre.c_str(), pourcent > 100 ? 100 : pourcent);
    std::fflush(stderr);
}

void ProgressionConsole::Effacer() {
    if (largeurAffichee_ > 0) {
        std::fprintf(stderr, "\r%*s\r", largeurAffichee_, "");
        largeurAffichee_ = 0;
    }
}

}  // namespace valdorne::cli
