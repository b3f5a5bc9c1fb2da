// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's words on the copy of the chip kept before its whole-memory
// programming writes: why it could not be kept, and where it is.

#include <string>

#include "files/sauvegardes.h"

namespace valdorne::textes::fenetre {

// The box when no copy could be kept, so nothing was written: the folder
// refused (with what to do), or the file or folder that failed and why.
std::string TexteCopieNonGardee(const Sauvegarde& sauvegarde);

// The line a programming's stop and failure boxes end with:
// "Sauvegarde de la mémoire : CHEMIN"; empty without a path.
std::string LigneSauvegarde(const std::string& chemin);

}  // namespace valdorne::textes::fenetre
