// SPDX-License-Identifier: GPL-3.0-or-later
// The user's data folder, from the environment as the XDG rules say.

#include "commun/dossier_donnees.h"

#include <gtest/gtest.h>

namespace valdorne {
namespace {

TEST(DossierDonnees, SelonXdgDataHomePuisHome) {
    struct Cas {
        const char* xdg;
        const char* home;
        std::string dossier;
    };
    const Cas cas[] = {
        {"/srv/donnees", "/home/marc", "/srv/donnees/valdorne"},
        {"/srv/donnees/", "/home/marc", "/srv/donnees/valdorne"},
        {nullptr, "/home/marc", "/home/marc/.local/share/valdorne"},
        {"", "/home/marc", "/home/marc/.local/share/valdorne"},
        {"donnees", "/home/marc", "/home/marc/.local/share/valdorne"},  // relative: ignored
        {nullptr, nullptr, ""},
        {nullptr, "marc", ""},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(DossierDonneesUtilisateur(c.xdg, c.home), c.dossier)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

}  // namespace
}  // namespace valdorne
