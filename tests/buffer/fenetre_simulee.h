#pragma once
// The main window's grid, boxes and captions reduced to their texts, wired to
// the byte editor as editeur_octet.h tells the real window to: what a test
// sees here is what the user would see.

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "buffer/editeur_octet.h"
#include "buffer/etat_programme.h"
#include "buffer/textes_grille.h"
#include "support/ecran_enregistreur.h"

namespace valdorne::test {

class FenetreSimulee {
  public:
    explicit FenetreSimulee(EtatProgramme& etat) : etat_(etat) {
        // Start-up: current cell on column 2, row 1, then the first refresh.
        Selectionner(PremiereColonneHexa, 1);
        Afficher();
    }

    // AfficherBuffer: every cell from the buffer, then the selection.
    void Afficher() {
        ++rafraichissements;
        const int lignes = etat_.TailleMemoire / OctetsParLigne;
        if (ligne > lignes) {
            Selectionner(colonne, lignes);
        }
        for (int i = 0; i < etat_.TailleMemoire; ++i) {
            RedessinerOctet(i);
        }
        Appliquer(editeur.ActualiserSelection(etat_));
    }

    // The grid's current cell about to move (a click, an arrow key).
    bool Selectionner(int c, int l) {
        const ReactionEditeur r = editeur.StringGrid1SelectCell(c, l, etat_);
        if (!r.Acceptee) {
            return false;
        }
        colonne = c;
        ligne = l;
        Appliquer(r);
        return true;
    }

    void ToucheGrille(std::uint8_t code) {
        Attendre(CibleFocus::Grille);
        Appliquer(editeur.StringGrid1KeyPress(code, colonne));
    }

    // A double-click: its first click moves the current cell when it hits a
    // byte cell, then the double-click itself.
    void DoubleClic(int c, int l) {
        DonnerFocus(CibleFocus::Grille);
        Selectionner(c, l);
        Appliquer(editeur.StringGrid1DblClick(colonne, ligne, etat_));
    }

    // A key typed into the box that has the focus: press, then release.
    void Taper(std::uint8_t code) {
        if (focus == CibleFocus::Grille) {
            ToucheGrille(code);
            return;
        }
        const CibleFocus boite = focus;
        Appliquer(editeur.EditKeyPress(code, etat_));
        Appliquer(boite == CibleFocus::Edit1 ? editeur.Edit1KeyUp() : editeur.Edit2KeyUp());
    }
    void Taper(const std::string& touches) {
        for (char c : touches) {
            Taper(static_cast<std::uint8_t>(c));
        }
    }

    // Tab or a click into a box.
    void DonnerFocus(CibleFocus cible) {
        if (cible == focus) {
            return;
        }
        focus = cible;
        if (cible == CibleFocus::Edit1) {
            editeur.Edit1Enter();
        } else if (cible == CibleFocus::Edit2) {
            editeur.Edit2Enter();
        }
    }

    std::string CelluleHexaDe(int index) const { return hexa_[static_cast<std::size_t>(index)]; }
    std::optional<std::uint8_t> CelluleCaractereDe(int index) const {
        return caractere_[static_cast<std::size_t>(index)];
    }

    EditeurOctet editeur;
    int colonne = 0;
    int ligne = 0;
    CibleFocus focus = CibleFocus::Grille;
    std::string edit1;
    std::optional<std::uint8_t> edit2;
    std::string staticText1;
    std::string staticText2 = "$0000";
    int curseurEdit1 = 0;
    int curseurEdit2 = 0;
    int rafraichissements = 0;
    std::vector<int> octetsRedessines;  // by commits, outside full refreshes

  private:
    void Attendre(CibleFocus cible) const {
        if (focus != cible) {
            throw std::logic_error("key sent to a control without the focus");
        }
    }

    void RedessinerOctet(int index) {
        const std::uint8_t octet = etat_.Buffer[static_cast<std::size_t>(index)];
        hexa_[static_cast<std::size_t>(index)] = TexteHexa(octet);
        caractere_[static_cast<std::size_t>(index)] = TexteCaractere(octet);
    }

    void Appliquer(const ReactionEditeur& r) {
        if (r.NouvelleLigne) {
            Selectionner(colonne, *r.NouvelleLigne);
        }
        if (r.NouvelleColonne) {
            Selectionner(*r.NouvelleColonne, ligne);
        }
        if (r.Textes) {
            edit1 = editeur.TexteEdit1();
            edit2 = editeur.TexteEdit2();
            staticText1 = editeur.TexteStaticText1();
            // Setting a text puts the caret at its end.
            curseurEdit1 = static_cast<int>(edit1.size());
            curseurEdit2 = edit2 ? 1 : 0;
        }
        if (r.Adresse) {
            staticText2 = LegendeAdresse(etat_.IndexSelection);
        }
        if (r.OctetModifie) {
            RedessinerOctet(*r.OctetModifie);
            octetsRedessines.push_back(*r.OctetModifie);
        }
        if (r.PlacerCurseurEdit1) {
            curseurEdit1 = std::min(EditeurOctet::CurseurEdit1, static_cast<int>(edit1.size()));
        }
        if (r.PlacerCurseurEdit2) {
            curseurEdit2 = std::min(EditeurOctet::CurseurEdit2, edit2 ? 1 : 0);
        }
        if (r.Focus) {
            DonnerFocus(*r.Focus);
        }
    }

    EtatProgramme& etat_;
    std::vector<std::string> hexa_ = std::vector<std::string>(TailleBuffer);
    std::vector<std::optional<std::uint8_t>> caractere_ =
        std::vector<std::optional<std::uint8_t>>(TailleBuffer);
};

// The screen of the fill commands, drawing into the simulated window.
class EcranFenetre : public EcranEnregistreur {
  public:
    explicit EcranFenetre(FenetreSimulee& fenetre) : fenetre_(fenetre) {}
    void AfficherBuffer() override {
        EcranEnregistreur::AfficherBuffer();
        fenetre_.Afficher();
    }
    void FocusGrille() override {
        EcranEnregistreur::FocusGrille();
        fenetre_.DonnerFocus(CibleFocus::Grille);
    }

  private:
    FenetreSimulee& fenetre_;
};

}  // namespace valdorne::test
