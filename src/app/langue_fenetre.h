// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's language: French, in which its texts are written, or one of
// the translations the program carries (translations/valdorne_LANG.ts, built
// in as :/traductions/valdorne_LANG.qm). Qt's own texts (the file dialogs,
// the boxes' buttons) and the sizes and dates that those dialogs show follow
// the same choice.

#include <QString>
#include <QTranslator>
#include <string>
#include <string_view>
#include <vector>

namespace valdorne {

inline constexpr std::string_view LangueSource = "fr";

// "fr", then the code of every translation carried ("en"...), in order.
std::vector<std::string> LanguesDisponibles();
bool LangueDisponible(std::string_view code);

// A text of the window in its language, its French source given as
// Traduit("Context", "texte") (the translation tools extract such calls) or
// from a table whose texts QT_TRANSLATE_NOOP marks.
QString Traduit(const char* contexte, std::string_view source, int nombre = -1);

// Installs the language for its lifetime: the translations, the locale and
// the translator of the Qt-free words (src/textes). Before it, and after it,
// the window speaks French.
class TraductionFenetre {
  public:
    explicit TraductionFenetre(std::string_view code);
    ~TraductionFenetre();
    TraductionFenetre(const TraductionFenetre&) = delete;
    TraductionFenetre& operator=(const TraductionFenetre&) = delete;

  private:
    QTranslator fenetre_;  // the program's texts
    QTranslator qt_;       // Qt's own
    bool fenetreInstallee_ = false;
    bool qtInstallee_ = false;
};

}  // namespace valdorne
