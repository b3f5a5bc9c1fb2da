// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolbar pictures, drawn at start-up in the sixteen basic colours with a
// small pixel font of our own, so that they stay sharp at their tiny sizes.

#include <QPixmap>
#include <QSize>
#include <string_view>

namespace valdorne {

// Whether the pictures' font has every character of the word (upper-case
// letters, digits and a few signs); any other is left out of the picture.
bool Dessinable(std::string_view mot);
// Its width in pixels, as the pictures draw it.
int LargeurMot(std::string_view mot);

// Size of the picture of a button, or an empty size for an unknown name.
QSize TailleGlyphe(std::string_view nomBouton);
// The picture of a button (a null pixmap for an unknown name).
QPixmap DessinerGlyphe(std::string_view nomBouton);

}  // namespace valdorne
