// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's message boxes as the user sees them under a window manager.

#include <QMessageBox>

namespace valdorne {

// Widens the box, when its text is narrower, so that the window manager can
// show its whole caption in the title bar ("Comparaison Buffer / Mémoire :"
// over a one-line result) instead of cutting it in the middle.
void ElargirPourLeTitre(QMessageBox& boite);

// The width a box needs for its caption: the caption in the system's title
// font, in bold as most window managers draw it, and room for their buttons.
int LargeurPourLeTitre(const QString& titre);

}  // namespace valdorne
