// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text taken from a file and shown to the user ("its first line: ..."): a
// crafted file must not move the cursor, recolour or clear the terminal, nor
// turn the rest of the line round. What the eye can read passes as it is.

#include <string>
#include <string_view>

namespace valdorne {

// `texte` with every character that is not printable written as an escape:
// C0 controls, DEL and bytes that are no UTF-8 as \x1b; C1 controls, the
// bidirectional overrides and isolates, the zero-width and other format
// characters, the line and paragraph separators as \u202e (\U000e0041 past
// the basic plane); a backslash as \\, so that an escape is never ambiguous.
std::string TexteImprimable(std::string_view texte);

}  // namespace valdorne
