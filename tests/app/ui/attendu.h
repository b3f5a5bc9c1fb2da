// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text the window shows, compared with the one kept in tests/app/ui/attendus/.
// On a difference the text obtained is left in the build folder, beside its
// name, for a diff and, once checked by eye, to replace the expected one.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace valdorne::test {

inline ::testing::AssertionResult CommeAttendu(const std::string& nom, const std::string& obtenu) {
    std::ifstream fichier(std::string(VALDORNE_DOSSIER_TESTS) + "/app/ui/attendus/" + nom);
    std::stringstream attendu;
    attendu << fichier.rdbuf();
    if (attendu.str() == obtenu) {
        return ::testing::AssertionSuccess();
    }
    const std::string sortie = std::string(VALDORNE_DOSSIER_BUILD) + "/" + nom;
    std::ofstream(sortie) << obtenu;
    std::istringstream a(attendu.str()), o(obtenu);
    std::string la, lo;
    int ligne = 1;
    while (std::getline(a, la) && std::getline(o, lo) && la == lo) {
        ++ligne;
    }
    return ::testing::AssertionFailure()
           << nom << " differs from line " << ligne << ":\n  expected: " << la
           << "\n  obtained: " << lo << "\nwhole text written to " << sortie;
}

}  // namespace valdorne::test
