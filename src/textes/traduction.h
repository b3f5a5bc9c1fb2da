// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's words are written in French and translated where they are
// made, before any number or name is put into them: this floor has no Qt, so
// the window hands it its translator at start-up. Without one, every text
// stays the French it is written in.
//
// A French text of the window is marked for extraction into the translation
// files either by a call of Traduire with literal arguments, or, in a table,
// by QT_TRANSLATE_NOOP (commun/traduisible.h).

#include <initializer_list>
#include <string>
#include <string_view>

#include "commun/traduisible.h"

namespace valdorne::textes {

// contexte and source as the translation files name them; nombre chooses the
// singular or a plural form, -1 when the text has none.
using Traducteur = std::string (*)(const char* contexte, const char* source, int nombre);

// nullptr gives back the French.
void InstallerTraducteur(Traducteur traducteur);

// The text in the window's language. Its arguments follow the order of the
// translation tools' own function, so that they extract every literal call:
// Traduire("Fichiers", "...") or, with a plural, Traduire("Fichiers", "...", nullptr, n).
std::string Traduire(const char* contexte, const char* source,
                     const char* desambiguisation = nullptr, int nombre = -1);

// Puts the values in place of %1, %2... (up to %9) of a translated template,
// in whatever order the translation put them; a value is never read again
// for markers.
std::string Remplir(std::string_view modele, std::initializer_list<std::string_view> valeurs);

}  // namespace valdorne::textes
