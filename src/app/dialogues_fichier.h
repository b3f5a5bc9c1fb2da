// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's two file dialogs. The window asks a DialoguesFichier for
// them, so that tests can answer in the user's place.

#include <QStringList>
#include <optional>

#include "commun/ecran.h"

class QWidget;

namespace valdorne {

class DialoguesFichier {
  public:
    virtual ~DialoguesFichier() = default;
    // The proposed name and filter in, the user's choice out; nothing when cancelled.
    virtual std::optional<ChoixFichier> Ouvrir(QWidget* parent, const ChoixFichier& propose) = 0;
    virtual std::optional<ChoixFichier> Sauver(QWidget* parent, const ChoixFichier& propose) = 0;
};

// Qt's own file dialogs, the same on every desktop: the filters of
// FiltresFichier, no title of their own. Open takes an existing file only;
// save gives a name without an extension the chosen filter's, asks before
// replacing a file and refuses a read-only one.
DialoguesFichier& DialoguesQt();

// Places a dialog about to open over the main window so that the window's
// status line, which says what the dialog is for, stays in sight: below it,
// above it, or beside it, whichever the screen has room for first, at the
// dialog's usual size or else its smallest. With no room on any side, where
// it covers least of the line.
void PlacerSansCacherLeStatut(QWidget& dialogue, QWidget* fenetre);

// The filters as the dialogs hold them: each label as shown, followed by
// the patterns the dialog really applies.
QStringList FiltresDialogue();

}  // namespace valdorne
