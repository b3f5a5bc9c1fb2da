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

// The same escapes over a whole message, whose quoted parts went through
// TexteImprimable already: its backslashes stay, and so do its line ends
// when lignes is true. A file name put in the message as it is can then no
// more drive the terminal than a file's content can.
std::string MessageImprimable(std::string_view texte, bool lignes = false);

}  // namespace valdorne
