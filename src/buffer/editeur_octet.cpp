#include "buffer/editeur_octet.h"

#include <algorithm>

#include "buffer/jeux_caracteres.h"
#include "buffer/textes_grille.h"

namespace valdorne {

namespace {

constexpr std::uint8_t Entree = 13;
constexpr std::uint8_t Echap = 27;
constexpr std::uint8_t Espace = 32;

bool SelectionDansZone(const EtatProgramme& etat) {
    return etat.IndexSelection >= 0 &&
           etat.IndexSelection < std::min(etat.TailleMemoire, TailleBuffer);
}

std::uint8_t OctetSelectionne(const EtatProgramme& etat) {
    return etat.Buffer[static_cast<std::size_t>(etat.IndexSelection)];
}

bool EstChiffreHexa(std::uint8_t code) {
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'F');
}

ReactionEditeur AvecCurseurs(ReactionEditeur reaction) {
    reaction.PlacerCurseurEdit1 = true;
    reaction.PlacerCurseurEdit2 = true;
    return reaction;
}

}  // namespace

EditeurOctet::EditeurOctet() : edit1_("FF"), edit2_(std::uint8_t{'?'}), staticText1_("$FF = 255") {}

void EditeurOctet::MontrerOctet(std::uint8_t valeur) {
    edit1_ = TexteHexa(valeur);
    edit2_ = TexteCaractere(valeur);
    staticText1_ = LegendeValeur(edit1_);
}

ReactionEditeur EditeurOctet::StringGrid1SelectCell(int colonne, int ligne, EtatProgramme& etat) {
    const auto index = IndexDeCellule(colonne, ligne, std::min(etat.TailleMemoire, TailleBuffer));
    if (!index) {
        return {};
    }
    colonneHexa_ = EstColonneHexa(colonne);
    etat.IndexSelection = *index;
    MontrerOctet(OctetSelectionne(etat));
    ReactionEditeur reaction;
    reaction.Acceptee = true;
    reaction.Textes = true;
    reaction.Adresse = true;
    return reaction;
}

ReactionEditeur EditeurOctet::ActualiserSelection(EtatProgramme& etat) {
    ReactionEditeur reaction;
    const int lignes = std::min(etat.TailleMemoire, TailleBuffer) / OctetsParLigne;
    if (lignes < 1) {
        return reaction;
    }
    if (!SelectionDansZone(etat)) {
        const int position = std::max(etat.IndexSelection, 0) % OctetsParLigne;
        etat.IndexSelection = (lignes - 1) * OctetsParLigne + position;
        reaction.NouvelleLigne = lignes;
        reaction.Adresse = true;
    }
    MontrerOctet(OctetSelectionne(etat));
    reaction.Textes = true;
    return reaction;
}

ReactionEditeur EditeurOctet::OuvrirEdition() const {
    ReactionEditeur reaction;
    reaction.Acceptee = true;
    if (colonneHexa_) {
        reaction.Focus = CibleFocus::Edit1;
        reaction.PlacerCurseurEdit1 = true;
    } else {
        reaction.Focus = CibleFocus::Edit2;
        reaction.PlacerCurseurEdit2 = true;
    }
    return reaction;
}

ReactionEditeur EditeurOctet::StringGrid1KeyPress(std::uint8_t code, int colonneCourante) {
    if (code == Entree) {
        return OuvrirEdition();
    }
    if (code == Espace) {
        ReactionEditeur reaction;
        reaction.Acceptee = true;
        reaction.NouvelleColonne = colonneCourante <= DerniereColonneHexa + 1
                                       ? colonneCourante + EcartColonnes
                                       : colonneCourante - EcartColonnes;
        return reaction;
    }
    return {};
}

ReactionEditeur EditeurOctet::StringGrid1DblClick(int colonneCourante, int ligneCourante,
                                                  const EtatProgramme& etat) {
    const int lignes = std::min(etat.TailleMemoire, TailleBuffer) / OctetsParLigne;
    if (ligneCourante < 1 || ligneCourante > lignes || colonneCourante == 0 ||
        colonneCourante == DerniereColonneHexa + 1) {
        return {};
    }
    return OuvrirEdition();
}

ReactionEditeur EditeurOctet::EditKeyPress(std::uint8_t code, EtatProgramme& etat) {
    return colonneHexa_ ? ToucheHexa(code, etat) : ToucheCaractere(code, etat);
}

ReactionEditeur EditeurOctet::ToucheHexa(std::uint8_t code, EtatProgramme& etat) {
    if (code >= 'a' && code <= 'z') {
        code = static_cast<std::uint8_t>(code - 'a' + 'A');
    }
    if (EstChiffreHexa(code)) {
        // The box keeps the two most recent digits; the older one moves left.
        std::string texte = edit1_.empty() ? std::string() : edit1_.substr(edit1_.size() - 1);
        texte += static_cast<char>(code);
        edit1_ = texte;
        const std::uint8_t valeur = ValeurHexa(edit1_);
        staticText1_ = LegendeValeur(edit1_);
        edit2_ = TexteCaractere(valeur);
        ReactionEditeur reaction = AvecCurseurs({});
        reaction.Acceptee = true;
        reaction.Textes = true;
        reaction.Focus = CibleFocus::Edit1;
        return reaction;
    }
    if (code == Entree || code == Espace) {
        return Valider(ValeurHexa(edit1_), etat);
    }
    if (code == Echap) {
        return Annuler(etat);
    }
    return {};
}

ReactionEditeur EditeurOctet::ToucheCaractere(std::uint8_t code, EtatProgramme& etat) {
    if (code >= Espace) {
        const std::uint8_t valeur = etat.JeuCaracteres == JeuCarac::Oem ? AnsiVersOem(code) : code;
        MontrerOctet(valeur);
        ReactionEditeur reaction = AvecCurseurs({});
        reaction.Acceptee = true;
        reaction.Textes = true;
        reaction.Focus = CibleFocus::Edit2;
        return reaction;
    }
    if (code == Entree) {
        return Valider(edit2_.value_or(0), etat);
    }
    if (code == Echap) {
        return Annuler(etat);
    }
    return {};
}

ReactionEditeur EditeurOctet::Valider(std::uint8_t valeur, EtatProgramme& etat) {
    ReactionEditeur reaction;
    reaction.Acceptee = true;
    reaction.Focus = CibleFocus::Grille;
    if (!SelectionDansZone(etat)) {
        return reaction;
    }
    etat.Buffer[static_cast<std::size_t>(etat.IndexSelection)] = valeur;
    // Both boxes and the caption are rebuilt from the value written, so a
    // lone digit commits as the two digits the cell will show.
    MontrerOctet(valeur);
    reaction.Textes = true;
    reaction.OctetModifie = etat.IndexSelection;
    return AvecCurseurs(reaction);
}

ReactionEditeur EditeurOctet::Annuler(const EtatProgramme& etat) {
    ReactionEditeur reaction;
    reaction.Acceptee = true;
    reaction.Focus = CibleFocus::Grille;
    if (SelectionDansZone(etat)) {
        MontrerOctet(OctetSelectionne(etat));
        reaction.Textes = true;
    }
    return reaction;
}

ReactionEditeur EditeurOctet::Edit1KeyUp() const {
    ReactionEditeur reaction;
    reaction.PlacerCurseurEdit1 = true;
    return reaction;
}

ReactionEditeur EditeurOctet::Edit2KeyUp() const {
    ReactionEditeur reaction;
    reaction.PlacerCurseurEdit2 = true;
    return reaction;
}

}  // namespace valdorne
