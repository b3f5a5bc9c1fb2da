// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two faces every window asks for by name, "MS Sans Serif" and
// "Courier New", mapped to the metric-compatible fonts a Linux system has, so
// that the layouts hold. Pixel-sized: the layout ignores the desktop's scaling.

#include <QFont>

namespace valdorne {

// Safe to call more than once.
void InstallerSubstitutionsPolices();

QFont PoliceMsSansSerif(int pixels, bool gras = false);
QFont PoliceCourierNew(int pixels, bool gras = false);

}  // namespace valdorne
