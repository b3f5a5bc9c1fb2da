// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target. The settings file reader and decoder.

#include <cstddef>
#include <cstdint>

#include "fuzz/proprietes_fichiers.h"
#include "fuzz/signaler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    static const valdorne::fuzz::DossierTravail dossier;
    valdorne::fuzz::Signaler(valdorne::fuzz::VerifierConfiguration(dossier, {donnees, taille}));
    return 0;
}
