// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every menu item of the main window, in menu order, with the toolbar or
// window control that runs the same command and the handler that serves both.
// It is the only home of the captions, shortcuts and hints: the window builds
// its menus and controls' texts from it and connects every row in one place,
// by the row's handler and argument.

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "buffer/modifier_buffer.h"
#include "commun/etat_programme.h"
#include "eeprom/commandes.h"

namespace valdorne {

enum class Menu { Fichier, Action, Buffer, Memoire, Configuration, Informations };

struct MenuPrincipal {
    Menu Quel;
    std::string_view NomObjet;
    std::string_view Libelle;  // '&' marks the access letter
};

// The handler of a row, named after the command it runs.
enum class Gestionnaire {
    Aucun,  // a separator
    OuvrirFichier,
    SauverFichier,
    QuitterProgramme,
    LectureMemoire,
    ProgrammerMemoire,  // CibleProgrammation
    Comparer,
    ModifierBuffer,             // CommandeBuffer
    CommandeBoutonRadioDosWin,  // JeuCarac
    ChoixMemoire,               // IndexType
    OptionModePageClick,        // ChoixModeEcriture
    LPTactif,                   // NumeroLPT
    AutodetectionClick,
    TestduportparalleleClick,
    VoirSchema,
    AideClick,
    AProposClick,
    AnnulerModification,   // the last change of the buffer undone
    RetablirModification,  // and done again
    AllerAAdresse,
    DifferenceSuivante,    // the grid to the next byte the last comparison found different
    DifferencePrecedente,  // and to the one before
};

struct NumeroLPT {
    int Valeur;  // 1..3
    bool operator==(const NumeroLPT&) const = default;
};
struct IndexType {
    int Valeur;  // index in the catalogue
    bool operator==(const IndexType&) const = default;
};

// What a shared handler needs to know of the row that runs it; nothing for
// the handlers that serve one command only.
using ArgumentCommande = std::variant<std::monostate, CibleProgrammation, CommandeBuffer, JeuCarac,
                                      IndexType, ChoixModeEcriture, NumeroLPT>;

struct Commande {
    std::string_view NomObjet{};   // objectName of the menu item ("N1" for a separator)
    std::string_view Libelle{};    // empty for a separator
    std::string_view Raccourci{};  // portable key text ("Ctrl+F1"), empty when none
    int Groupe = 0;                // radio group, 0 when the item is not a radio item
    bool CocheeAuDepart = false;
    Menu DansMenu = Menu::Fichier;
    std::string_view Controle{};       // objectName of the control that runs it too, or empty
    std::string_view TexteControle{};  // that control's caption, or the row's item in the list
    std::string_view BulleControle{};  // that control's hint, or empty
    Gestionnaire Action = Gestionnaire::Aucun;
    ArgumentCommande Argument{};

    bool Separateur() const { return Action == Gestionnaire::Aucun; }
};

// The commands that only mean something on a parallel port: greyed when the
// window works on another bus.
constexpr bool PourPortParalleleSeulement(Gestionnaire g) {
    return g == Gestionnaire::LPTactif || g == Gestionnaire::AutodetectionClick ||
           g == Gestionnaire::TestduportparalleleClick;
}

// The hint a control shows: the row's, followed by the row's shortcut in
// brackets when it has one ("Lire le contenu de la mémoire (Ctrl+L)").
std::string BulleAvecRaccourci(const Commande& commande);

std::span<const MenuPrincipal> MenusPrincipaux();
std::span<const Commande> TableCommandes();

}  // namespace valdorne
