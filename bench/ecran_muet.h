// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen of a benchmarked command: nothing shown, the last message kept
// so that a run can be checked.

#include <optional>
#include <string>
#include <string_view>

#include "commun/ecran.h"

namespace valdorne::bench {

class EcranMuet : public Ecran {
  public:
    void Statut(std::string_view, FondStatut) override {}
    void ProgressionMaximum(int) override {}
    void ProgressionPosition(int) override {}
    void Message(std::string_view texte, std::string_view, Icone) override {
        message = texte;
        ++messages;
    }
    void Bip() override {}
    void FocusGrille() override {}
    void Titre(std::string_view) override {}
    std::optional<ChoixFichier> DialogueOuvrir(const ChoixFichier&) override { return {}; }
    std::optional<ChoixFichier> DialogueSauver(const ChoixFichier&) override { return {}; }

    std::string message;
    int messages = 0;
};

}  // namespace valdorne::bench
