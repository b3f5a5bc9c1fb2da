#pragma once
// The two languages the program speaks: the window's French and the command
// line's English. A text that both show is written once per language, side by
// side in one table, and chosen by this value.

namespace valdorne {

enum class Langue { Francais, Anglais };

}  // namespace valdorne
