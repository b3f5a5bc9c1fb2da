// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of its two wordings a message takes: the window speaks French, the
// command line English. Both wordings of a message stand side by side where
// the message is made.

namespace valdorne {

enum class Langue { Francais, Anglais };

}  // namespace valdorne
