// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's words about the buffer's unsaved changes, translated where
// the window shows them (context "Modifications").

#include <string_view>

#include "commun/traduisible.h"

namespace valdorne::textes {

// Asked before a read, a load, a fill or quitting would drop them.
inline constexpr std::string_view QuestionModifications =
    QT_TRANSLATE_NOOP("Modifications",
                      "Le buffer contient des modifications non enregistrées.\n"
                      "Les enregistrer avant de continuer ?");
inline constexpr std::string_view TitreQuestionModifications =
    QT_TRANSLATE_NOOP("Modifications", "Modifications non enregistrées");
inline constexpr std::string_view BoutonOui = QT_TRANSLATE_NOOP("Modifications", "&Oui");
inline constexpr std::string_view BoutonNon = QT_TRANSLATE_NOOP("Modifications", "&Non");
inline constexpr std::string_view BoutonAnnuler = QT_TRANSLATE_NOOP("Modifications", "Annuler");

// After the caption while the buffer holds them.
inline constexpr std::string_view MarqueModifie = " *";

}  // namespace valdorne::textes
