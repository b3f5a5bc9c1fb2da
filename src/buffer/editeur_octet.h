#pragma once
// The byte editor under the grid, without its widgets: the texts of Edit1
// (two hexadecimal digits), Edit2 (one character) and StaticText1 (the value
// caption), ColonneHexa, where the carets go and which control gets the focus.
// A typed value lives only in these texts until a commit writes it to
// Buffer[IndexSelection]; a cancel, a selection change or a refresh replaces it
// with the byte the buffer holds.
//
// Every entry point is named after the window handler that calls it and
// returns a ReactionEditeur that says what the window has to do.
//
// Wiring in the main window (the editor is one member, `editeur_`, beside
// `etat_`):
//
//   Grid, key press carrying a text (Qt: keyPressEvent with a non-empty text())
//     b = UnicodeVersAnsi(first character); when b exists:
//       r = editeur_.StringGrid1KeyPress(*b, grid current column); Appliquer(r);
//     unless r.Acceptee, hand the event to the grid's own navigation. Enter is
//     13, Space 32.
//   Grid, double-click, after the grid has made the clicked cell current (a
//     click on a header or separator leaves the current cell where it was;
//     a double-click on a separate header widget counts too):
//       Appliquer(editeur_.StringGrid1DblClick(current column, current row, etat_));
//   Grid, current cell about to change to (column, row):
//       r = editeur_.StringGrid1SelectCell(column, row, etat_);
//     when !r.Acceptee keep the current cell where it is; otherwise Appliquer(r).
//   Edit1 or Edit2, key press carrying a text:
//       b = UnicodeVersAnsi(first character); when b exists:
//       Appliquer(editeur_.EditKeyPress(*b, etat_));
//     The boxes are read-only: never let the box take the key itself. Keys
//     without a character (arrows, function keys, and Delete, which Qt may
//     give the text "\x7f") are not passed; Backspace (8) may be, it is ignored.
//   Edit1 / Edit2, key release:  Appliquer(editeur_.Edit1KeyUp() / Edit2KeyUp());
//   Edit1 / Edit2, focus in:     editeur_.Edit1Enter() / Edit2Enter();
//   AfficherBuffer, after the cells are rewritten (also at the end of start-up):
//       Appliquer(editeur_.ActualiserSelection(etat_));
//   Character set change: nothing here; Edit2 keeps its byte and is drawn with
//     the other glyph table.
//
// Appliquer(r), in this order:
//   r.NouvelleLigne   make (current column, *r.NouvelleLigne) the current cell;
//   r.NouvelleColonne make (*r.NouvelleColonne, current row) the current cell;
//                     both moves go through StringGrid1SelectCell as any other;
//   r.Textes          Edit1 := TexteEdit1(); Edit2 := the glyph of TexteEdit2()
//                     (GlypheAnsi / GlypheOem by JeuCaracteres; empty when it
//                     holds nothing); StaticText1 := TexteStaticText1();
//   r.Adresse         StaticText2 := LegendeAdresse(etat_.IndexSelection);
//   r.OctetModifie    i = *r.OctetModifie: the cell at CelluleHexa(i) :=
//                     TexteHexa(Buffer[i]) and the cell at CelluleCaractere(i)
//                     := the glyph of TexteCaractere(Buffer[i]); no full refresh;
//   r.PlacerCurseurEdit1 / r.PlacerCurseurEdit2
//                     nothing selected, caret at CurseurEdit1 / CurseurEdit2
//                     (after the texts: setting a text moves the caret);
//   r.Focus           give the keyboard focus to that control, last.

#include <cstdint>
#include <optional>
#include <string>

#include "buffer/etat_programme.h"

namespace valdorne {

enum class CibleFocus { Grille, Edit1, Edit2 };

struct ReactionEditeur {
    // Key: the editor acted on it (otherwise a grid key goes on to the grid's
    // navigation). Selection change: the cell may become current.
    bool Acceptee = false;
    bool Textes = false;   // set Edit1, Edit2 and StaticText1 from the editor
    bool Adresse = false;  // set StaticText2 from IndexSelection
    bool PlacerCurseurEdit1 = false;
    bool PlacerCurseurEdit2 = false;
    std::optional<CibleFocus> Focus;
    std::optional<int> OctetModifie;     // Buffer index whose two cells to redraw
    std::optional<int> NouvelleColonne;  // same row
    std::optional<int> NouvelleLigne;    // same column
};

class EditeurOctet {
  public:
    static constexpr int CurseurEdit1 = 2;  // after both digits
    static constexpr int CurseurEdit2 = 1;  // after the character

    // Texts as the window is designed: "FF", "?", "$FF = 255"; hexadecimal side.
    EditeurOctet();

    const std::string& TexteEdit1() const { return edit1_; }           // 0 to 2 digits
    std::optional<std::uint8_t> TexteEdit2() const { return edit2_; }  // nothing: empty box
    const std::string& TexteStaticText1() const { return staticText1_; }
    bool ColonneHexa() const { return colonneHexa_; }

    // Grid's current cell about to move. Only byte cells of existing rows are
    // accepted; then IndexSelection and the side follow the cell, and the
    // boxes show the byte as the buffer holds it.
    ReactionEditeur StringGrid1SelectCell(int colonne, int ligne, EtatProgramme& etat);

    // The boxes and the value caption from Buffer[IndexSelection], dropping
    // whatever was typed. When the working range has shrunk below the
    // selection, the selection moves to the last row, same position in the
    // row, and NouvelleLigne says so.
    ReactionEditeur ActualiserSelection(EtatProgramme& etat);

    // Enter opens the editor on ColonneHexa's side; Space switches to the
    // other cell of the same byte. Other keys are not the editor's.
    ReactionEditeur StringGrid1KeyPress(std::uint8_t code, int colonneCourante);

    // Enter, when the current cell is a cell of a data row.
    ReactionEditeur StringGrid1DblClick(int colonneCourante, int ligneCourante,
                                        const EtatProgramme& etat);

    // A character typed into either box, as its ANSI byte; ColonneHexa decides
    // which side handles it. Hexadecimal side: 0-9, A-F, a-f type a digit,
    // Enter and Space commit, Escape cancels, the rest is ignored. Character
    // side: 32 to 255 type a character (converted to OEM when JeuCaracteres
    // is OEM), Enter commits, Escape cancels, other control codes are ignored.
    ReactionEditeur EditKeyPress(std::uint8_t code, EtatProgramme& etat);

    ReactionEditeur Edit1KeyUp() const;
    ReactionEditeur Edit2KeyUp() const;

    void Edit1Enter() { colonneHexa_ = true; }
    void Edit2Enter() { colonneHexa_ = false; }

  private:
    void MontrerOctet(std::uint8_t valeur);
    ReactionEditeur OuvrirEdition() const;
    ReactionEditeur ToucheHexa(std::uint8_t code, EtatProgramme& etat);
    ReactionEditeur ToucheCaractere(std::uint8_t code, EtatProgramme& etat);
    ReactionEditeur Annuler(const EtatProgramme& etat);
    ReactionEditeur Valider(std::uint8_t valeur, EtatProgramme& etat);

    std::string edit1_;
    std::optional<std::uint8_t> edit2_;
    std::string staticText1_;
    bool colonneHexa_ = true;
};

}  // namespace valdorne
