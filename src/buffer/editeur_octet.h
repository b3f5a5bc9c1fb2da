// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The byte editor under the grid: Edit1 takes two hexadecimal digits, Edit2
// one character; Enter (and Space in Edit1) commits to Buffer[IndexSelection]
// and to the byte's two cells, Escape cancels. In the grid, Enter opens the
// editor on the side of ColonneHexa and Space switches to the byte's other cell.
//
// The editor keeps nothing of its own. A value typed and not committed lives
// only in the window's two boxes and value caption, and the side only in the
// window's ColonneHexa, so the grid's selection handler and the full refresh,
// which rewrite them from the buffer, drop the typed value by themselves; a
// click away from the box and any command commit it first (QuitteParClic,
// ValiderSaisie).

#include <cstdint>
#include <string>
#include <string_view>

#include "commun/etat_programme.h"

namespace valdorne {

enum class CibleFocus { Grille, Edit1, Edit2 };

// What the editor reads and changes in the window.
class VueEditeur {
  public:
    virtual ~VueEditeur() = default;

    // Edit1: the hexadecimal digits shown. Edit2: the byte shown, as a text of
    // one byte (not UTF-8), empty for 0x00; the window draws its glyph.
    virtual std::string TexteEdit1() const = 0;
    virtual std::string TexteEdit2() const = 0;
    virtual void ChangerEdit1(std::string_view hexa) = 0;
    virtual void ChangerEdit2(std::string_view octet) = 0;
    virtual void ChangerLegendeValeur(std::string_view legende) = 0;  // StaticText1

    virtual bool ColonneHexa() const = 0;
    virtual void ChangerColonneHexa(bool hexa) = 0;

    // Makes a cell of the grid current, through the grid's selection handler.
    // (The grid follows the buffer: a commit needs no word to it.)
    virtual void AllerA(int colonne, int ligne) = 0;
    // Caret at that position (or the text's end when shorter), nothing selected.
    virtual void PlacerCurseur(CibleFocus boite, int position) = 0;
    virtual void Focus(CibleFocus cible) = 0;
};

class EditeurOctet {
  public:
    static constexpr int CurseurEdit1 = 2;  // after both digits
    static constexpr int CurseurEdit2 = 1;  // after the character

    EditeurOctet(VueEditeur& vue, EtatProgramme& etat) : vue_(vue), etat_(etat) {}

    // A character typed in the grid, as its ANSI byte, with the current cell.
    // True when the editor used it; otherwise it is the grid's navigation.
    bool StringGrid1KeyPress(std::uint8_t code, int colonneCourante, int ligneCourante);

    // After the grid has made the clicked cell current (a click on a header or
    // a separator leaves the current cell where it was): Enter of the grid.
    void StringGrid1DblClick(int colonneCourante, int ligneCourante);

    // A character typed in either box, as its ANSI byte; ColonneHexa decides
    // which side takes it. Hexadecimal side: 0-9, A-F, a-f type a digit,
    // Enter and Space commit, Escape cancels. Character side: 32 to 255 type a
    // character (converted to OEM when JeuCaracteres is OEM), Enter commits,
    // Escape cancels. Other keys do nothing.
    void EditKeyPress(std::uint8_t code);

    void Edit1KeyUp() { vue_.PlacerCurseur(CibleFocus::Edit1, CurseurEdit1); }
    void Edit2KeyUp() { vue_.PlacerCurseur(CibleFocus::Edit2, CurseurEdit2); }

    // Focus reaching a box opens the editor on its side.
    void Edit1Enter() { vue_.ChangerColonneHexa(true); }
    void Edit2Enter() { vue_.ChangerColonneHexa(false); }

    // The user clicked away from the box being edited: what it shows is
    // committed as Enter would, and the focus goes where the click sent it.
    void QuitteParClic();

    // Before a command: a value typed and not committed is committed as
    // Enter commits it, focus to the grid included; true when there was one.
    // Nothing typed: nothing happens, the focus stays.
    bool ValiderSaisie();

    // Undo while a value is being typed takes the typing back, as a text
    // box's own undo would, and leaves the buffer alone: true when the boxes
    // showed something else than the selected byte (they show it again and
    // the focus goes to the grid), false when there was nothing to take back.
    bool AbandonnerSaisie();

  private:
    void OuvrirEdition();
    void ToucheHexa(std::uint8_t code);
    void ToucheCaractere(std::uint8_t code);
    void MontrerOctet(std::uint8_t valeur);
    void PlacerCurseurs();
    void Valider(std::uint8_t valeur);
    std::uint8_t ValeurSaisie() const;
    void Annuler();
    bool SelectionDansZone() const;
    // The boxes show something else than the selected byte.
    bool SaisieEnCours() const;

    VueEditeur& vue_;
    EtatProgramme& etat_;
};

}  // namespace valdorne
