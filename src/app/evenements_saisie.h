// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one door through which the byte editor receives the key and focus
// events of the grid and of the two display boxes.

class QKeyEvent;
class QWidget;

namespace valdorne {

class EvenementsSaisie {
  public:
    virtual ~EvenementsSaisie() = default;

    // A key that types a character (Enter "\r", Escape "\x1b", Space, letters...)
    // in the grid, Edit1 or Edit2. True when used: the widget does nothing more
    // with it. Keys without a character (arrows, Home...) go straight to the widget.
    virtual bool CaracterePresse(QWidget* /*source*/, QKeyEvent& /*evenement*/) { return false; }
    // Any key released in Edit1 or Edit2.
    virtual void ToucheRelachee(QWidget* /*source*/, QKeyEvent& /*evenement*/) {}
    // Edit1 or Edit2 received the keyboard focus.
    virtual void FocusRecu(QWidget* /*source*/) {}
    // Edit1 or Edit2 lost it to a click elsewhere.
    virtual void QuitteParClic(QWidget* /*source*/) {}
    // ...or to Tab or Shift+Tab.
    virtual void QuitteParTabulation(QWidget* /*source*/) {}
    // Double click in the grid (after its first click moved the selection).
    virtual void DoubleClicGrille() {}
};

}  // namespace valdorne
