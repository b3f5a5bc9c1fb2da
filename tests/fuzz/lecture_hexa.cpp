// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target. The Intel HEX reader, and the writer on the same bytes.

#include <cstddef>
#include <cstdint>

#include "fuzz/proprietes_fichiers.h"
#include "fuzz/signaler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    static const valdorne::fuzz::DossierTravail dossier;
    valdorne::fuzz::Signaler(valdorne::fuzz::VerifierLectureHexa(dossier, {donnees, taille}));
    return 0;
}
