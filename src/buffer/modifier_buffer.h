#pragma once
// The nine fill and transform commands of the "&Buffer" menu and of the eight
// buffer buttons of the toolbar. They act on the working range only
// (Buffer[0 .. TailleMemoire - 1]); the bytes beyond keep their values.
//
// Wiring: every menu item and button of the table below gets its objectName,
// caption, shortcut and hint from the table, and one OnClick/triggered
// handler for all of them:
//
//     void FenetrePrincipale::ModifierBuffer() {
//         valdorne::ModifierBuffer(sender()->objectName().toStdString(), etat_, alea_, *this);
//     }
//
// which applies the command, then calls Ecran::AfficherBuffer() and
// Ecran::FocusGrille(). Nothing else is needed from the window.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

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

struct EntreeCommandeBuffer {
    CommandeBuffer Commande;
    std::string_view NomMenu;      // objectName of the menu item
    std::string_view LibelleMenu;  // '&' marks the accelerator
    std::string_view Raccourci;    // portable key sequence text
    std::string_view NomBouton;    // objectName of the toolbar button, empty when none
    int PositionBouton;            // 1 = leftmost toolbar button; 0 when none
    std::string_view Bulle;        // the button's hint, empty when none
};

inline constexpr int NombreCommandesBuffer = 9;
inline constexpr int NombreBoutonsBuffer = 8;

// In menu order. The toolbar order is that of PositionBouton: $FF comes first
// there, $00 second, unlike the menu.
// clang-format off
inline constexpr std::array<EntreeCommandeBuffer, NombreCommandesBuffer> CommandesBuffer{{
    {CommandeBuffer::Tout00,           "OptionBuffer00",          "T&out à $00",           "Ctrl+F1", "BoutonBuffer2", 2, "Remplir le buffer avec des $00"},
    {CommandeBuffer::ToutFF,           "OptionBufferFF",          "Tout à $&FF",           "Ctrl+F2", "BoutonBuffer1", 1, "Remplir le buffer avec des $FF"},
    {CommandeBuffer::Espaces,          "OptionBufferEspaces",     "&Espaces",              "Ctrl+F3", "BoutonBuffer3", 3, "Remplir le buffer avec des espaces"},
    {CommandeBuffer::Aleatoire,        "OptionBufferRandom",      "&Aléatoire",            "Ctrl+F4", "BoutonBuffer4", 4, "Remplir le buffer avec des valeurs aléatoires"},
    {CommandeBuffer::Incremente,       "OptionBufferIncremente",  "&Incrémenté",           "Ctrl+F5", "BoutonBuffer5", 5, "Remplir le buffer avec des valeurs croissantes"},
    {CommandeBuffer::Decremente,       "OptionBufferDecremente",  "&Décrémenté",           "Ctrl+F6", "BoutonBuffer6", 6, "Remplir le buffer avec des valeurs décroissantes"},
    {CommandeBuffer::OctetSelectionne, "OptionBufferOctet",       "Octet &Sélectionné",    "Ctrl+F7", "BoutonBuffer7", 7, "Remplir le buffer avec la valeur sélectionnée dans la grille"},
    {CommandeBuffer::Complemente,      "OptionBufferComplemente", "&Complémenté",          "Ctrl+F8", "BoutonBuffer8", 8, "Complémenter le buffer"},
    {CommandeBuffer::InversionBits,    "OptionBufferInvBits",     "[&B7..B0]<->[B0..B7]",  "Ctrl+F9", "",              0, ""},
}};
// clang-format on

const EntreeCommandeBuffer& EntreeCommande(CommandeBuffer commande);

// The command of a menu item or toolbar button, by its objectName.
std::optional<CommandeBuffer> CommandeDeControle(std::string_view nomControle);

// The entry of toolbar button 1 .. 8, left to right.
const EntreeCommandeBuffer& EntreeBouton(int position);

// b with its bit order reversed: bit 0 goes to bit 7, bit 1 to bit 6, ...
std::uint8_t InverserBits(std::uint8_t octet);

// The command on the working range, in increasing address order (the random
// fill draws once per byte, in that order). The selected-byte fill reads
// Buffer[IndexSelection] once, first, and changes nothing when IndexSelection
// lies outside the working range.
void AppliquerCommandeBuffer(CommandeBuffer commande, EtatProgramme& etat,
                             GenerateurAleatoire& generateur);

// The whole command: apply, then the full redraw and the focus to the grid,
// even when nothing changed.
void ModifierBuffer(CommandeBuffer commande, EtatProgramme& etat, GenerateurAleatoire& generateur,
                    Ecran& ecran);

// Same, from the sender's objectName. An unknown name does nothing at all and
// returns false.
bool ModifierBuffer(std::string_view nomControle, EtatProgramme& etat,
                    GenerateurAleatoire& generateur, Ecran& ecran);

}  // namespace valdorne
