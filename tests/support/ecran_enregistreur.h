// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A screen that remembers what the commands asked of it, answers the file
// dialogs from a script, and lets a test look at the world when a message opens.
// Put in front of another screen (suivant), it passes every call on to it and
// records it once it took effect (a message box just before it opens); the
// file dialogs then go to that screen unrecorded.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commun/buffer_memoire.h"
#include "commun/ecran.h"

namespace valdorne::test {

struct Evenement {
    enum class Sorte {
        Statut,
        ProgressionMaximum,
        ProgressionPosition,
        Message,
        Bip,
        BufferModifie,  // the followed buffer told of bytes changed; valeur: first address
        FocusGrille,
        Titre,
        DialogueOuvrir,
        DialogueSauver
    };
    Sorte sorte;
    std::string texte;  // status text, message text, caption
    std::string titre;  // message caption
    int valeur = 0;     // progress value, FondStatut, Icone, dialog filter
};

class EcranEnregistreur : public Ecran {
  public:
    EcranEnregistreur() = default;
    ~EcranEnregistreur() override;
    EcranEnregistreur(const EcranEnregistreur&) = delete;
    EcranEnregistreur& operator=(const EcranEnregistreur&) = delete;

    // Records, among the screen's events, every change of bytes that the
    // buffer (which must outlive the recorder) tells its views.
    void Suivre(BufferMemoire& buffer);

    void Statut(std::string_view texte, FondStatut fond) override;
    void ProgressionMaximum(int maximum) override;
    void ProgressionPosition(int position) override;
    void CommandeEnCours(bool enCours) override;  // passed on, not recorded
    void Message(std::string_view texte, std::string_view titre, Icone icone) override;
    void Bip() override;
    void FocusGrille() override;
    void Titre(std::string_view titre) override;
    std::optional<ChoixFichier> DialogueOuvrir(const ChoixFichier& propose) override;
    std::optional<ChoixFichier> DialogueSauver(const ChoixFichier& propose) override;

    std::vector<Evenement> evenements;
    Ecran* suivant = nullptr;

  private:
    BufferMemoire* suivi_ = nullptr;
    int abonnement_ = 0;

  public:
    // Answers for the next dialogs, in order; an empty optional is a cancel.
    std::deque<std::optional<ChoixFichier>> reponsesDialogue;
    // Called while a message box is "open", before the recorder returns.
    std::function<void(const Evenement&)> aLOuvertureMessage;

    // Helpers for assertions.
    std::vector<Evenement> Messages() const;
    std::vector<int> Positions() const;  // every ProgressionPosition, in order
    int Compte(Evenement::Sorte sorte) const;
    std::string DernierStatut() const;
};

}  // namespace valdorne::test
