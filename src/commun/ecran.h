// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window's commands may ask of its screen, once the engine's command
// has returned its result (the engine itself reports progress only, through
// commun/progression.h). The main window implements it with widgets; the
// tests implement it with a recorder. The grid is no business of theirs: it
// follows the buffer (commun/buffer_memoire.h). Texts are UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace valdorne {

enum class FondStatut { Repos, Operation };  // button face, or black while working
enum class Icone { Aucune, Information, Avertissement };

struct ChoixFichier {
    std::string Chemin;
    int Filtre = 1;  // 1-based index in the dialogs' filter list
};

class Ecran {
  public:
    virtual ~Ecran() = default;

    // Status line: text and background, repainted at once.
    virtual void Statut(std::string_view texte, FondStatut fond) = 0;

    virtual void ProgressionMaximum(int maximum) = 0;
    virtual void ProgressionPosition(int position) = 0;

    // A device command holds the bus from true to false, before its result is
    // shown: the window keeps every input out but its stop meanwhile.
    virtual void CommandeEnCours(bool /*enCours*/) {}

    // Modal box with an OK button; returns when the user has closed it.
    virtual void Message(std::string_view texte, std::string_view titre, Icone icone) = 0;

    virtual void Bip() = 0;

    virtual void FocusGrille() = 0;

    // Main window caption.
    virtual void Titre(std::string_view titre) = 0;

    // File dialogs: proposed name and filter index in, the user's choice out
    // (nothing when cancelled).
    virtual std::optional<ChoixFichier> DialogueOuvrir(const ChoixFichier& propose) = 0;
    virtual std::optional<ChoixFichier> DialogueSauver(const ChoixFichier& propose) = 0;
};

}  // namespace valdorne
