// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the main window goes at start: the frame's top-left corner at the
// position the settings file holds, the same corner that is saved at exit.

#include <QList>
#include <QPoint>
#include <QRect>

namespace valdorne {

// The frame's corner for a frame `cadre` placed where the settings file says:
// that place itself while its title bar (the top `hauteurTitre` pixels, at
// least 20) lies on a screen with at least 100 of its pixels (or its whole
// width) showing. Otherwise the window goes onto the screen nearest to that
// corner, as close to it as it fits. `ecrans` are the screens' available areas;
// with none, the place is kept.
QPoint PositionAtteignable(const QRect& cadre, int hauteurTitre, const QList<QRect>& ecrans);

}  // namespace valdorne
