// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/edition_buffer.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "app/fenetre_principale.h"
#include "buffer/jeux_caracteres.h"
#include "buffer/ui/grille_octets.h"

namespace valdorne {

// Stands between the main window and the byte editor, and passes calls both ways. Keys, focus
// changes and double-clicks come in from the window and are handed to editeur_, which answers
// through the VueEditeur methods, and these act on the window's boxes, captions and grid. Fill
// commands bypass the editor and go straight to ModifierBuffer. The window is held by reference
// and must still exist when this object is destroyed, since the destructor unplugs it.
EditionBuffer::EditionBuffer(FenetrePrincipale& fenetre, EtatProgramme& etat)
    : fenetre_(fenetre), etat_(etat), editeur_(*this, etat) {
    fenetre_.BrancherSaisie(this);
}

void EditionBuffer::Remplir(CommandeBuffer commande) {
    // Every fill draws on the same alea_, so a random fill continues the sequence instead of
    // restarting it.
    ModifierBuffer(commande, etat_, alea_, fenetre_.Rapport());
}

// Unplugs before the members are destroyed, so that no late event reaches an editor that is gone.
EditionBuffer::~EditionBuffer() {
    fenetre_.BrancherSaisie(nullptr);
}

// ---- events --------------------------------------------------------------------

bool EditionBuffer::CaracterePresse(QWidget* source, QKeyEvent& evenement) {
    // Tab moves the focus; Delete and Alt combinations type no character on
    // the system this program was made for.
    const int touche = evenement.key();
    if (touche == Qt::Key_Tab || touche == Qt::Key_Backtab || touche == Qt::Key_Delete ||
        (evenement.modifiers() & Qt::AltModifier)) {
        return false;
    }
    // Converted to whole code points, so a character stored as a surrogate pair counts as one;
    // only the first is used.
    const QList<uint> caracteres = evenement.text().toUcs4();
    const auto code =
        caracteres.isEmpty() ? std::nullopt : UnicodeVersAnsi(char32_t{caracteres.front()});
    GrilleOctets* grille = fenetre_.Grille();
    if (source == grille) {
        // A key without a code, such as an arrow, returns false and stays with the grid, which
        // needs it to move. Otherwise the editor's answer decides.
        return code && editeur_.StringGrid1KeyPress(*code, grille->Colonne(), grille->Ligne());
    }
    if (code) {
        editeur_.EditKeyPress(*code);
    }
    return true;  // the boxes are read-only: they never take a key themselves
}

void EditionBuffer::ToucheRelachee(QWidget* source, QKeyEvent& /*evenement*/) {
    if (source == fenetre_.BoiteHexa()) {
        editeur_.Edit1KeyUp();
    } else if (source == fenetre_.BoiteCaractere()) {
        editeur_.Edit2KeyUp();
    }
}

void EditionBuffer::FocusRecu(QWidget* source) {
    if (source == fenetre_.BoiteHexa()) {
        editeur_.Edit1Enter();
    } else if (source == fenetre_.BoiteCaractere()) {
        editeur_.Edit2Enter();
    }
}

void EditionBuffer::QuitteParClic(QWidget* source) {
    if (source == fenetre_.BoiteHexa() || source == fenetre_.BoiteCaractere()) {
        editeur_.QuitteParClic();
    }
}

void EditionBuffer::QuitteParTabulation(QWidget* source) {
    // Nothing is committed, so the boxes and the value caption show the byte
    // as the buffer holds it again: a value left on show would be taken for
    // the byte, which the commands do not use.
    if (source == fenetre_.BoiteHexa() || source == fenetre_.BoiteCaractere()) {
        focusLaisse_ = true;
        editeur_.AbandonnerSaisie();
        focusLaisse_ = false;
    }
}

void EditionBuffer::DoubleClicGrille() {
    // The cell is the grid's current one, not one worked out from the mouse position.
    editeur_.StringGrid1DblClick(fenetre_.Grille()->Colonne(), fenetre_.Grille()->Ligne());
}

// ---- the window as the editor sees it ------------------------------------------

std::string EditionBuffer::TexteEdit1() const {
    return fenetre_.TexteEdit1();
}

std::string EditionBuffer::TexteEdit2() const {
    return fenetre_.TexteEdit2();
}

void EditionBuffer::ChangerEdit1(std::string_view hexa) {
    fenetre_.ChangerEdit1(hexa);
}

void EditionBuffer::ChangerEdit2(std::string_view octet) {
    fenetre_.ChangerEdit2(octet);
}

void EditionBuffer::ChangerLegendeValeur(std::string_view legende) {
    fenetre_.ChangerLegendeValeur(legende);
}

bool EditionBuffer::ColonneHexa() const {
    return fenetre_.ColonneHexa();
}

void EditionBuffer::ChangerColonneHexa(bool hexa) {
    fenetre_.ChangerColonneHexa(hexa);
}

void EditionBuffer::AllerA(int colonne, int ligne) {
    fenetre_.Grille()->AllerA(colonne, ligne);
}

void EditionBuffer::PlacerCurseur(CibleFocus boite, int position) {
    QLineEdit* edit = boite == CibleFocus::Edit1 ? fenetre_.BoiteHexa() : fenetre_.BoiteCaractere();
    edit->deselect();
    // The position is capped at the text's length: 5 in a box showing "FF" puts the cursor at 2,
    // after the last character.
    edit->setCursorPosition(std::min(position, static_cast<int>(edit->text().size())));
}

bool EditionBuffer::EnSaisie() const {
    // The window's own focus child: it stays while a button is clicked or a
    // box of this program is shown over the window.
    const QWidget* focus = fenetre_.focusWidget();
    return focus != nullptr &&
           (focus == fenetre_.BoiteHexa() || focus == fenetre_.BoiteCaractere());
}

void EditionBuffer::Focus(CibleFocus cible) {
    if (focusLaisse_) {
        return;
    }
    switch (cible) {
        case CibleFocus::Grille:
            fenetre_.Rapport().FocusGrille();
            break;
        case CibleFocus::Edit1:
            fenetre_.BoiteHexa()->setFocus(Qt::OtherFocusReason);
            break;
        case CibleFocus::Edit2:
            fenetre_.BoiteCaractere()->setFocus(Qt::OtherFocusReason);
            break;
    }
}

}  // namespace valdorne
