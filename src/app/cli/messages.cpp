// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/messages.h"

namespace valdorne::cli {

void Erreur(const std::string& message) {
    std::fprintf(stderr, "valdorne-cli: %s\n", message.c_str());
}

void Avertissement(const std::string& message) {
    std::fprintf(stderr, "valdorne-cli: warning: %s\n", message.c_str());
}

void Canal::Rapport(const std::string& texte) const {
    std::fputs(texte.c_str(), resultats);
    std::fflush(resultats);
}

void Canal::Bilan(const std::string& ligne) const {
    if (!silencieux) {
        Rapport(ligne + "\n");
    }
}

void Canal::Etape(const std::string& ligne) const {
    if (bavard) {
        std::fprintf(stderr, "%s\n", ligne.c_str());
    }
}

}  // namespace valdorne::cli
