// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ecran_enregistreur.h"

#include <algorithm>
#include <stdexcept>

namespace valdorne::test {

using S = Evenement::Sorte;

void EcranEnregistreur::Statut(std::string_view texte, FondStatut fond) {
    if (suivant != nullptr) {
        suivant->Statut(texte, fond);
    }
    evenements.push_back({S::Statut, std::string(texte), {}, static_cast<int>(fond)});
}
void EcranEnregistreur::ProgressionMaximum(int maximum) {
    if (suivant != nullptr) {
        suivant->ProgressionMaximum(maximum);
    }
    evenements.push_back({S::ProgressionMaximum, {}, {}, maximum});
}
void EcranEnregistreur::ProgressionPosition(int position) {
    if (suivant != nullptr) {
        suivant->ProgressionPosition(position);
    }
    evenements.push_back({S::ProgressionPosition, {}, {}, position});
}
void EcranEnregistreur::CommandeEnCours(bool enCours) {
    if (suivant != nullptr) {
        suivant->CommandeEnCours(enCours);
    }
}
void EcranEnregistreur::Message(std::string_view texte, std::string_view titre, Icone icone) {
    evenements.push_back(
        {S::Message, std::string(texte), std::string(titre), static_cast<int>(icone)});
    if (aLOuvertureMessage) {
        aLOuvertureMessage(evenements.back());
    }
    if (suivant != nullptr) {
        suivant->Message(texte, titre, icone);
    }
}
void EcranEnregistreur::Bip() {
    if (suivant != nullptr) {
        suivant->Bip();
    }
    evenements.push_back({S::Bip, {}, {}, 0});
}
EcranEnregistreur::~EcranEnregistreur() {
    if (suivi_ != nullptr) {
        suivi_->Desabonner(abonnement_);
    }
}

void EcranEnregistreur::Suivre(BufferMemoire& buffer) {
    if (suivi_ != nullptr) {
        suivi_->Desabonner(abonnement_);
    }
    suivi_ = &buffer;
    abonnement_ = buffer.Abonner([this](const ChangementBuffer& c) {
        if (c.Quoi == ChangementBuffer::Sorte::Octets) {
            evenements.push_back({S::BufferModifie, {}, {}, c.Debut});
        }
    });
}
void EcranEnregistreur::FocusGrille() {
    if (suivant != nullptr) {
        suivant->FocusGrille();
    }
    evenements.push_back({S::FocusGrille, {}, {}, 0});
}
void EcranEnregistreur::Titre(std::string_view titre) {
    if (suivant != nullptr) {
        suivant->Titre(titre);
    }
    evenements.push_back({S::Titre, std::string(titre), {}, 0});
}

std::optional<ChoixFichier> EcranEnregistreur::DialogueOuvrir(const ChoixFichier& propose) {
    if (suivant != nullptr) {
        return suivant->DialogueOuvrir(propose);
    }
    evenements.push_back({S::DialogueOuvrir, propose.Chemin, {}, propose.Filtre});
    if (reponsesDialogue.empty()) {
        throw std::logic_error("open dialog shown but the test scripted no answer");
    }
    auto reponse = reponsesDialogue.front();
    reponsesDialogue.pop_front();
    return reponse;
}
std::optional<ChoixFichier> EcranEnregistreur::DialogueSauver(const ChoixFichier& propose) {
    if (suivant != nullptr) {
        return suivant->DialogueSauver(propose);
    }
    evenements.push_back({S::DialogueSauver, propose.Chemin, {}, propose.Filtre});
    if (reponsesDialogue.empty()) {
        throw std::logic_error("save dialog shown but the test scripted no answer");
    }
    auto reponse = reponsesDialogue.front();
    reponsesDialogue.pop_front();
    return reponse;
}

std::vector<Evenement> EcranEnregistreur::Messages() const {
    std::vector<Evenement> r;
    std::copy_if(evenements.begin(), evenements.end(), std::back_inserter(r),
                 [](const Evenement& e) { return e.sorte == S::Message; });
    return r;
}
std::vector<int> EcranEnregistreur::Positions() const {
    std::vector<int> r;
    for (const auto& e : evenements) {
        if (e.sorte == S::ProgressionPosition) {
            r.push_back(e.valeur);
        }
    }
    return r;
}
int EcranEnregistreur::Compte(Evenement::Sorte sorte) const {
    return static_cast<int>(
        std::count_if(evenements.begin(), evenements.end(),
                      [sorte](const Evenement& e) { return e.sorte == sorte; }));
}
std::string EcranEnregistreur::DernierStatut() const {
    for (auto it = evenements.rbegin(); it != evenements.rend(); ++it) {
        if (it->sorte == S::Statut) {
            return it->texte;
        }
    }
    return {};
}

}  // namespace valdorne::test
