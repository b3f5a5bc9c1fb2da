// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The nine fill and transform commands of the "&Buffer" menu and of the eight
// buffer buttons of the toolbar. They act on the working range only
// (Buffer[0 .. TailleMemoire - 1]); the bytes beyond keep their values.
// Which control runs which command is the window's command table's business.

#include <cstdint>

#include "buffer/generateur_aleatoire.h"
#include "commun/ecran.h"
#include "commun/etat_programme.h"

namespace valdorne {

enum class CommandeBuffer {
    Tout00,
    ToutFF,
    Espaces,
    Aleatoire,
    Incremente,
    Decremente,
    OctetSelectionne,
    Complemente,
    InversionBits,
};

inline constexpr int NombreCommandesBuffer = static_cast<int>(CommandeBuffer::InversionBits) + 1;

// The byte with its bit order reversed: bit 0 goes to bit 7, bit 1 to bit 6, ...
std::uint8_t InverserBits(std::uint8_t octet);

// The fills that replace what the working range held; the two transforms,
// done again, give it back.
constexpr bool RemplaceLeContenu(CommandeBuffer commande) {
    return commande != CommandeBuffer::Complemente && commande != CommandeBuffer::InversionBits;
}

// The command on the working range, in increasing address order (the random
// fill draws once per byte, in that order), in place and unpublished. The selected-byte fill reads
// Buffer[IndexSelection] once, first, and changes nothing when IndexSelection
// lies outside the working range.
void AppliquerCommandeBuffer(CommandeBuffer commande, EtatProgramme& etat,
                             GenerateurAleatoire& generateur);

// The whole command: apply, publish the change (one step to undo; the views
// are told when a byte changed), then the focus to the grid.
void ModifierBuffer(CommandeBuffer commande, EtatProgramme& etat, GenerateurAleatoire& generateur,
                    Ecran& ecran);

}  // namespace valdorne
