// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/fichiers_noyau.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace valdorne {

int NumeroDuNom(std::string_view nom, std::string_view prefixe) {
    if (!nom.starts_with(prefixe)) {
        return -1;
    }
    const std::string_view chiffres = nom.substr(prefixe.size());
    if (chiffres.empty() || chiffres.size() > 4 ||
        !std::all_of(chiffres.begin(), chiffres.end(),
                     [](char c) { return c >= '0' && c <= '9'; })) {
        return -1;
    }
    int n = 0;
    for (const char c : chiffres) {
        n = n * 10 + (c - '0');
    }
    return n;
}

std::string PremiereLigne(const std::filesystem::path& fichier) {
    std::ifstream entree(fichier);
    std::string ligne;
    if (!entree || !std::getline(entree, ligne)) {
        return {};
    }
    while (!ligne.empty() && std::isspace(static_cast<unsigned char>(ligne.back()))) {
        ligne.pop_back();
    }
    return ligne;
}

}  // namespace valdorne
