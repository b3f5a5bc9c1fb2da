// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target. The binary image load, and a save of what it loaded.

#include <cstddef>
#include <cstdint>

#include "fuzz/proprietes_fichiers.h"
#include "fuzz/signaler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    static const valdorne::fuzz::DossierTravail dossier;
    valdorne::fuzz::Signaler(valdorne::fuzz::VerifierImageBinaire(dossier, {donnees, taille}));
    return 0;
}
