// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/navigation_differences.h"

#include <utility>

#include "buffer/disposition_grille.h"
#include "buffer/ui/grille_octets.h"
#include "textes/arret.h"

namespace valdorne {

using D = DispositionGrille;

NavigationDifferences::NavigationDifferences(GrilleOctets& grille, const EtatProgramme& etat,
                                             std::function<Ecran&()> rapport,
                                             std::function<bool()> coteHexa)
    : grille_(grille), etat_(etat), rapport_(std::move(rapport)), coteHexa_(std::move(coteHexa)) {}

const std::vector<int>& NavigationDifferences::Marques() const {
    return grille_.Modele().Marques();
}

void NavigationDifferences::Marquer(const std::vector<Difference>& differences) {
    std::vector<int> adresses;
    adresses.reserve(differences.size());
    for (const Difference& d : differences) {
        adresses.push_back(d.Adresse);
    }
    grille_.Modele().Marquer(std::move(adresses));
    courante_ = -1;
    if (!differences.empty()) {
        Aller(+1);
    }
}

void NavigationDifferences::Effacer() {
    if (!Marques().empty()) {
        grille_.Modele().Marquer({});
    }
    courante_ = -1;
    dit_.clear();
}

void NavigationDifferences::Aller(int sens) {
    const auto& marques = Marques();
    if (marques.empty()) {
        rapport_().Bip();
        return;
    }
    const int n = static_cast<int>(marques.size());
    courante_ = courante_ < 0 ? (sens > 0 ? 0 : n - 1) : (courante_ + (sens > 0 ? 1 : n - 1)) % n;
    Montrer();
}

void NavigationDifferences::Montrer() {
    const int adresse = Marques()[static_cast<std::size_t>(courante_)];
    // On the side the user works on, the hex cell or the character.
    const int colonne = coteHexa_() ? D::ColonneHexaDe(adresse) : D::ColonneCaracDe(adresse);
    Ecran& rapport = rapport_();
    rapport.FocusGrille();
    grille_.AllerA(colonne, D::LigneDe(adresse));
    grille_.scrollTo(grille_.Modele().IndexCellule(colonne, D::LigneDe(adresse)));
    const int chiffres = D::ChiffresAdresse(D::NombreLignes(etat_.TailleMemoire()));
    dit_ = textes::fenetre::TexteDifference(courante_ + 1, static_cast<int>(Marques().size()),
                                            adresse, chiffres);
    rapport.Statut(dit_, FondStatut::Repos);
}

}  // namespace valdorne
