// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The adapter's wiring diagram, drawn in code: one black-and-white picture
// shared by the schematic window, its copy to the clipboard, the tests and the
// documentation.

#include <QImage>
#include <QSize>

namespace valdorne {

inline constexpr QSize TailleSchemaCablage{541, 339};

// A QImage::Format_Mono picture of TailleSchemaCablage: black on white.
QImage DessinerSchemaCablage();

}  // namespace valdorne
