// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's data folder, where the window keeps its simulated chip and both
// programs keep their backups.

#include <string>

namespace valdorne {

// $XDG_DATA_HOME/valdorne, or $HOME/.local/share/valdorne when XDG_DATA_HOME
// is unset, empty or relative. Empty when HOME is unusable too.
std::string DossierDonneesUtilisateur(const char* xdgDataHome, const char* home);
std::string DossierDonneesUtilisateur();  // from the environment

}  // namespace valdorne
