#pragma once
// The command-line tool's screen: messages go to standard error, the progress
// bar too when it is a terminal, nothing else.

#include <string>

#include "commun/ecran.h"

namespace valdorne::cli {

class EcranConsole : public Ecran {
  public:
    explicit EcranConsole(bool silencieux, bool bavard);

    void Statut(std::string_view texte, FondStatut fond) override;
    void ProgressionMaximum(int maximum) override;
    void ProgressionPosition(int position) override;
    void Message(std::string_view texte, std::string_view titre, Icone icone) override;
    void Bip() override {}
    void AfficherBuffer() override {}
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

    bool silencieux_, bavard_, terminal_;
    int maximum_ = 0;
    std::string operation_;
    int largeurAffichee_ = 0;
};

}  // namespace valdorne::cli
