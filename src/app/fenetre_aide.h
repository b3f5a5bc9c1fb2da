// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FenetreAide (TForm4): the help text, shown in place of the main window.

#include <QString>
#include <array>

#include "app/fenetres_info_commun.h"

class QPlainTextEdit;

namespace valdorne {

class FenetreAide : public FenetreInformation {
    Q_OBJECT
  public:
    explicit FenetreAide(QWidget* fenetrePrincipale);

    QPlainTextEdit* Texte;  // Memo1

  public slots:
    void BoutonRetour3Click();

  protected:
    // The text is laid out the first time the window is shown, not at start.
    void showEvent(QShowEvent* evenement) override;
};

// The help text as the window shows it, the version filled in.
QString TexteAide();

// The text as written in texte_aide.cpp, UTF-8: its sections in order, each
// translated on its own.
inline constexpr std::size_t NombreSectionsAide = 14;
extern const std::array<const char*, NombreSectionsAide> SectionsAide;

}  // namespace valdorne
