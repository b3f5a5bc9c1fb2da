// SPDX-License-Identifier: GPL-3.0-or-later
#include "buffer/editeur_octet.h"

#include <algorithm>

#include "buffer/disposition_grille.h"
#include "buffer/jeux_caracteres.h"

namespace valdorne {

namespace {

using D = DispositionGrille;

// Key codes as the two key handlers receive them: one byte per typed character.
constexpr std::uint8_t Entree = 13;
constexpr std::uint8_t Echap = 27;
constexpr std::uint8_t Espace = 32;

// Lowercase digits fail here; ToucheHexa folds them to capitals first.
bool EstChiffreHexa(std::uint8_t code) {
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'F');
}

}  // namespace

bool EditeurOctet::SelectionDansZone() const {
    return etat_.IndexSelection >= 0 &&
           etat_.IndexSelection < std::min(etat_.TailleMemoire(), TailleBuffer);
}

void EditeurOctet::MontrerOctet(std::uint8_t valeur) {
    vue_.ChangerEdit1(D::TexteHexa(valeur));
    vue_.ChangerEdit2(D::TexteCaractere(valeur));
    vue_.ChangerLegendeValeur(D::LegendeValeur(D::TexteHexa(valeur)));
}

void EditeurOctet::PlacerCurseurs() {
    vue_.PlacerCurseur(CibleFocus::Edit1, CurseurEdit1);
    vue_.PlacerCurseur(CibleFocus::Edit2, CurseurEdit2);
}

// Moves focus and caret only. The boxes already hold the selected byte, so nothing is reloaded
// here.
void EditeurOctet::OuvrirEdition() {
    if (vue_.ColonneHexa()) {
        vue_.Focus(CibleFocus::Edit1);
        vue_.PlacerCurseur(CibleFocus::Edit1, CurseurEdit1);
    } else {
        vue_.Focus(CibleFocus::Edit2);
        vue_.PlacerCurseur(CibleFocus::Edit2, CurseurEdit2);
    }
}

bool EditeurOctet::StringGrid1KeyPress(std::uint8_t code, int colonneCourante, int ligneCourante) {
    if (code == Entree) {
        OuvrirEdition();
        return true;
    }
    if (code == Espace) {
        // The other cell of the same byte; the selection handler flips the side.
        const int autre = colonneCourante <= D::DerniereHexa + 1
                              ? colonneCourante + D::EcartHexaCarac
                              : colonneCourante - D::EcartHexaCarac;
        vue_.AllerA(autre, ligneCourante);
        return true;
    }
    return false;
}

void EditeurOctet::StringGrid1DblClick(int colonneCourante, int ligneCourante) {
    const int lignes = std::min(etat_.TailleMemoire(), TailleBuffer) / D::OctetsParLigne;
    if (ligneCourante >= 1 && ligneCourante <= lignes && colonneCourante != 0 &&
        colonneCourante != D::DerniereHexa + 1) {
        OuvrirEdition();
    }
}

void EditeurOctet::EditKeyPress(std::uint8_t code) {
    if (vue_.ColonneHexa()) {
        ToucheHexa(code);
    } else {
        ToucheCaractere(code);
    }
}

void EditeurOctet::ToucheHexa(std::uint8_t code) {
    if (code >= 'a' && code <= 'z') {
        code = static_cast<std::uint8_t>(code - 'a' + 'A');
    }
    if (EstChiffreHexa(code)) {
        // The box keeps the two most recent digits; the older one moves left.
        const std::string avant = vue_.TexteEdit1();
        std::string texte = avant.empty() ? std::string() : avant.substr(avant.size() - 1);
        texte += static_cast<char>(code);
        vue_.ChangerEdit1(texte);
        vue_.ChangerLegendeValeur(D::LegendeValeur(texte));
        vue_.ChangerEdit2(D::TexteCaractere(D::ValeurHexa(texte)));
        PlacerCurseurs();
        vue_.Focus(CibleFocus::Edit1);
    } else if (code == Entree || code == Espace) {
        Valider(ValeurSaisie());
        vue_.Focus(CibleFocus::Grille);
    } else if (code == Echap) {
        Annuler();
    }
}

void EditeurOctet::ToucheCaractere(std::uint8_t code) {
    if (code >= Espace) {
        MontrerOctet(etat_.JeuCaracteres == JeuCarac::Oem ? AnsiVersOem(code) : code);
        PlacerCurseurs();
        vue_.Focus(CibleFocus::Edit2);
    } else if (code == Entree) {
        Valider(ValeurSaisie());
        vue_.Focus(CibleFocus::Grille);
    } else if (code == Echap) {
        Annuler();
    }
}

std::uint8_t EditeurOctet::ValeurSaisie() const {
    if (vue_.ColonneHexa()) {
        return D::ValeurHexa(vue_.TexteEdit1());
    }
    const std::string texte = vue_.TexteEdit2();
    return texte.empty() ? std::uint8_t{0} : static_cast<std::uint8_t>(texte[0]);
}

void EditeurOctet::Valider(std::uint8_t valeur) {
    if (SelectionDansZone()) {
        etat_.Buffer.Ecrire(etat_.IndexSelection, valeur);  // its views redraw the byte
        // The boxes are rebuilt from the value written, so a lone digit
        // commits as the two digits the cell shows.
        MontrerOctet(valeur);
        PlacerCurseurs();
    }
}

void EditeurOctet::QuitteParClic() {
    Valider(ValeurSaisie());
}

bool EditeurOctet::ValiderSaisie() {
    if (!SaisieEnCours()) {
        return false;
    }
    EditKeyPress(Entree);
    return true;
}

bool EditeurOctet::SaisieEnCours() const {
    if (!SelectionDansZone()) {
        return false;
    }
    const std::uint8_t octet = etat_.Buffer[static_cast<std::size_t>(etat_.IndexSelection)];
    return vue_.ColonneHexa() ? vue_.TexteEdit1() != D::TexteHexa(octet)
                              : vue_.TexteEdit2() != D::TexteCaractere(octet);
}

bool EditeurOctet::AbandonnerSaisie() {
    const bool saisie = SaisieEnCours();
    if (saisie) {
        Annuler();
    }
    return saisie;
}

// Undoes typing by showing the stored byte again; the buffer was never touched. With no valid
// selection the boxes stay as they are, but focus still returns to the grid.
void EditeurOctet::Annuler() {
    if (SelectionDansZone()) {
        MontrerOctet(etat_.Buffer[static_cast<std::size_t>(etat_.IndexSelection)]);
    }
    vue_.Focus(CibleFocus::Grille);
}

}  // namespace valdorne
