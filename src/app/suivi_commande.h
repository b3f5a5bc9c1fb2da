// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A device command runs on the window's own thread. While it does, this shows
// it moving and lets the user stop it: the button "Arrêter" over the end of
// the bar, Escape, every other input kept out (app/garde_commande.h), the
// percentage and the time left on the bar, and the window's events let
// through now and then. A stop asked ends the command at its next byte
// (commun/interruption.h).

#include <memory>

class QPushButton;
class QWidget;

namespace valdorne {

class BarreProgression;
class GardeCommande;

class SuiviCommande {
  public:
    // The button (BoutonArreter) is made in `parent`, over the right end of `barre`.
    SuiviCommande(BarreProgression& barre, QWidget* parent);
    ~SuiviCommande();
    SuiviCommande(const SuiviCommande&) = delete;
    SuiviCommande& operator=(const SuiviCommande&) = delete;

    // A run of `maximum` steps starts on the bar: the time left counts from now.
    void Maximum(int maximum);
    void Position(int position);
    // From the command's start to its end: the button, Escape, the guard.
    void EnCours(bool enCours);
    bool Actif() const { return enCours_; }
    void DemanderArret();

  private:
    BarreProgression& barre_;
    QPushButton* bouton_;
    std::unique_ptr<GardeCommande> garde_;
    bool enCours_ = false;
    long long debut_ = 0;           // ms on the steady clock, at the bar's start
    long long derniereBoucle_ = 0;  // when the events last went through
};

}  // namespace valdorne
