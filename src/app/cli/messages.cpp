// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/messages.h"

#include <cerrno>
#include <cstring>

#include "commun/texte_imprimable.h"

namespace valdorne::cli {

namespace {

int erreurSortie = 0;  // errno of standard output's first failure
// The failure is said once, yet SortieStandardIntacte goes on returning false, because
// erreurSortie is never reset.
bool erreurSortieDite = false;

}  // namespace

// A file name goes into a message as it was given: its control characters
// are escaped here, where every message goes out.
void Erreur(const std::string& message) {
    std::fprintf(stderr, "valdorne-cli: %s\n", MessageImprimable(message).c_str());
}

void Avertissement(const std::string& message) {
    std::fprintf(stderr, "valdorne-cli: warning: %s\n", MessageImprimable(message).c_str());
}

bool SortieStandardIntacte(bool ecrit) {
    // errno still holds the failed write's reason: this runs right after it.
    const bool vide = std::fflush(stdout) == 0;
    // The stream's error flag stays set, so a write that failed earlier still counts here even if
    // this one succeeded. The test on erreurSortie keeps a later failure from replacing the first
    // reason.
    if ((!ecrit || !vide || std::ferror(stdout) != 0) && erreurSortie == 0) {
        // EIO stands in when errno is 0, since a zero in erreurSortie means no failure.
        erreurSortie = errno != 0 ? errno : EIO;
    }
    if (erreurSortie != 0 && !erreurSortieDite) {
        Erreur(std::string("standard output: ") + std::strerror(erreurSortie));
        erreurSortieDite = true;
    }
    return erreurSortie == 0;
}

void Canal::Rapport(const std::string& texte) const {
    const bool ecrit = std::fputs(texte.c_str(), resultats) >= 0;
    if (resultats == stdout) {
        SortieStandardIntacte(ecrit);
    } else {
        // Not recorded: erreurSortie concerns standard output alone.
        std::fflush(resultats);
    }
}

void Canal::Bilan(const std::string& ligne) const {
    if (!silencieux) {
        Rapport(MessageImprimable(ligne) + "\n");
    }
}

void Canal::Etape(const std::string& ligne) const {
    if (bavard) {
        std::fprintf(stderr, "%s\n", MessageImprimable(ligne, true).c_str());
    }
}

}  // namespace valdorne::cli
