// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's words about the buffer's unsaved changes.

#include <string_view>

namespace valdorne::textes {

// Asked before a read, a load, a fill or quitting would drop them.
inline constexpr std::string_view QuestionModifications =
    "Le buffer contient des modifications non enregistrées.\n"
    "Les enregistrer avant de continuer ?";
inline constexpr std::string_view TitreQuestionModifications = "Modifications non enregistrées";
inline constexpr std::string_view BoutonOui = "&Oui";
inline constexpr std::string_view BoutonNon = "&Non";
inline constexpr std::string_view BoutonAnnuler = "Annuler";

// After the caption while the buffer holds them.
inline constexpr std::string_view MarqueModifie = " *";

}  // namespace valdorne::textes
