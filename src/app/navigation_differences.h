// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the buffer and the chip differ, in the grid: every differing byte
// that the last comparison found marked in both its cells, the grid taken to
// the first, then F3 and F2 from one to the next round the ends, the status
// line saying which of how many and at which address.

#include <functional>
#include <string>
#include <vector>

#include "commun/ecran.h"
#include "commun/etat_programme.h"
#include "eeprom/commandes.h"

namespace valdorne {

class GrilleOctets;

class NavigationDifferences {
  public:
    // rapport: the screen the window reports to at the time; coteHexa: true
    // while the user works on the hexadecimal side of the grid.
    NavigationDifferences(GrilleOctets& grille, const EtatProgramme& etat,
                          std::function<Ecran&()> rapport, std::function<bool()> coteHexa);

    // Marks these, and goes to the first when there is one.
    void Marquer(const std::vector<Difference>& differences);
    // No mark left (the buffer or the chip changed).
    void Effacer();
    // To the next (+1) or previous (-1) mark, round the ends; a beep when none.
    void Aller(int sens);

    const std::vector<int>& Marques() const;    // the addresses, in order
    int Courante() const { return courante_; }  // which one the grid went to; -1: none
    // What the status line was last given about the current one; empty: none.
    const std::string& Dit() const { return dit_; }

  private:
    void Montrer();

    GrilleOctets& grille_;
    const EtatProgramme& etat_;
    std::function<Ecran&()> rapport_;
    std::function<bool()> coteHexa_;
    int courante_ = -1;
    std::string dit_;
};

}  // namespace valdorne
