// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command-line tool's progress bar, on standard error when it is a
// terminal, and nothing else: the tool says each step and each result in its
// own words (messages.h, textes/).

#include "commun/progression.h"

namespace valdorne::cli {

class ProgressionConsole : public Progression {
  public:
    explicit ProgressionConsole(bool silencieux);

    void Debut(int maximum) override;
    void Position(int position) override;
    // The bar's line cleared, once a command is over and before a message.
    void Effacer();

  private:
    bool silencieux_, terminal_;
    int maximum_ = 0;
    int largeurAffichee_ = 0;
};

}  // namespace valdorne::cli
