// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command-line tool's screen: the progress bar, on standard error when it
// is a terminal, and nothing else. The window's status texts and boxes are in
// French: the box is kept for the caller to judge, never shown, and the tool
// says each step in its own words (messages.h).

#include <string>

#include "commun/ecran.h"

namespace valdorne::cli {

class EcranConsole : public Ecran {
  public:
    explicit EcranConsole(bool silencieux);

    void Statut(std::string_view texte, FondStatut fond) override;
    void ProgressionMaximum(int maximum) override;
    void ProgressionPosition(int position) override;
    void Message(std::string_view texte, std::string_view titre, Icone icone) override;
    void Bip() override {}
    void FocusGrille() override {}
    void Titre(std::string_view) override {}
    std::optional<ChoixFichier> DialogueOuvrir(const ChoixFichier&) override { return {}; }
    std::optional<ChoixFichier> DialogueSauver(const ChoixFichier&) override { return {}; }

    // The device commands' last message box, for the caller to judge.
    std::string dernierMessage;
    std::string dernierTitre;
    int messages = 0;

  private:
    void Effacer();

    bool silencieux_, terminal_;
    int maximum_ = 0;
    int largeurAffichee_ = 0;
};

}  // namespace valdorne::cli
