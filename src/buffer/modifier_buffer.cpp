// SPDX-License-Identifier: GPL-3.0-or-later
#include "buffer/modifier_buffer.h"

#include <algorithm>
#include <span>

namespace valdorne {

std::uint8_t InverserBits(std::uint8_t octet) {
    unsigned b = octet;
    unsigned r = 0;
    for (int i = 0; i < 8; ++i) {
        r = (r << 1) | (b & 1u);
        b >>= 1;
    }
    return static_cast<std::uint8_t>(r);
}

void AppliquerCommandeBuffer(CommandeBuffer commande, EtatProgramme& etat,
                             GenerateurAleatoire& generateur) {
    const auto taille = static_cast<std::size_t>(std::clamp(etat.TailleMemoire(), 0, TailleBuffer));
    const std::span<std::uint8_t> zone = std::span(etat.Buffer.Octets()).first(taille);

    switch (commande) {
        case CommandeBuffer::Tout00:
            std::ranges::fill(zone, std::uint8_t{0x00});
            break;
        case CommandeBuffer::ToutFF:
            std::ranges::fill(zone, std::uint8_t{0xFF});
            break;
        case CommandeBuffer::Espaces:
            std::ranges::fill(zone, std::uint8_t{0x20});
            break;
        case CommandeBuffer::Aleatoire:
            for (auto& octet : zone) {
                octet = static_cast<std::uint8_t>(generateur.Tirer() % 256u);
            }
            break;
        case CommandeBuffer::Incremente:
            for (std::size_t i = 0; i < zone.size(); ++i) {
                zone[i] = static_cast<std::uint8_t>(i % 256);
            }
            break;
        case CommandeBuffer::Decremente:
            for (std::size_t i = 0; i < zone.size(); ++i) {
                zone[i] = static_cast<std::uint8_t>(255 - i % 256);
            }
            break;
        case CommandeBuffer::OctetSelectionne:
            if (etat.IndexSelection >= 0 &&
                static_cast<std::size_t>(etat.IndexSelection) < taille) {
                const std::uint8_t valeur = zone[static_cast<std::size_t>(etat.IndexSelection)];
                std::ranges::fill(zone, valeur);
            }
            break;
        case CommandeBuffer::Complemente:
            for (auto& octet : zone) {
                octet = static_cast<std::uint8_t>(~octet);
            }
            break;
        case CommandeBuffer::InversionBits:
            for (auto& octet : zone) {
                octet = InverserBits(octet);
            }
            break;
    }
}

void ModifierBuffer(CommandeBuffer commande, EtatProgramme& etat, GenerateurAleatoire& generateur,
                    Ecran& ecran) {
    AppliquerCommandeBuffer(commande, etat, generateur);
    etat.Buffer.Publier();
    ecran.FocusGrille();
}

}  // namespace valdorne
