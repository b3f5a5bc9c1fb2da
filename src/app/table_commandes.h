#pragma once
// Every menu item of the main window, in menu order, with the toolbar or
// window control that runs the same command and the handler that serves both.
// The window builds its menus from this table and connects handlers by it.

#include <span>
#include <string_view>

namespace valdorne {

enum class Menu { Fichier, Action, Buffer, Memoire, Configuration, Informations };

struct MenuPrincipal {
    Menu Quel;
    std::string_view NomObjet;
    std::string_view Libelle;  // '&' marks the access letter
};

struct Commande {
    std::string_view NomObjet;   // objectName of the menu item ("N1" for a separator)
    std::string_view Libelle;    // empty for a separator
    std::string_view Raccourci;  // portable key text ("Ctrl+F1"), empty when none
    int Groupe;                  // radio group, 0 when the item is not a radio item
    bool CocheeAuDepart;
    Menu DansMenu;
    std::string_view Controle;       // objectName of the control that runs it too, or empty
    std::string_view BulleControle;  // that control's hint, or empty
    std::string_view Gestionnaire;   // handler serving the item and its control

    bool Separateur() const { return Libelle.empty(); }
};

std::span<const MenuPrincipal> MenusPrincipaux();
std::span<const Commande> TableCommandes();

// The row of an item, or nullptr.
const Commande* TrouverCommande(std::string_view nomObjet);

}  // namespace valdorne
