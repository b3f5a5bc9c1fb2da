// SPDX-License-Identifier: GPL-3.0-or-later
#include "buffer/saisie_adresse.h"

namespace valdorne {

namespace {

int ValeurChiffre(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

std::string_view SansEspaces(std::string_view t) {
    const auto debut = t.find_first_not_of(" \t");
    if (debut == std::string_view::npos) {
        return {};
    }
    return t.substr(debut, t.find_last_not_of(" \t") - debut + 1);
}

}  // namespace

SaisieAdresse LireAdresse(std::string_view texte, int tailleMemoire) {
    std::string_view t = SansEspaces(texte);
    if (t.starts_with('$')) {
        t.remove_prefix(1);
    } else if (t.starts_with("0x") || t.starts_with("0X")) {
        t.remove_prefix(2);
    }
    if (t.empty()) {
        return {0, RefusAdresse::Vide};
    }
    long long valeur = 0;
    bool trop = false;
    for (char c : t) {
        const int chiffre = ValeurChiffre(c);
        if (chiffre < 0) {
            return {0, RefusAdresse::PasHexadecimal};
        }
        // Leading zeros are fine; a value past any memory stops growing.
        valeur = valeur * 16 + chiffre;
        if (valeur > 0xFFFFFF) {
            trop = true;
            valeur = 0xFFFFFF;
        }
    }
    if (trop || valeur >= tailleMemoire) {
        return {0, RefusAdresse::HorsMemoire};
    }
    return {static_cast<int>(valeur), RefusAdresse::Aucun};
}

}  // namespace valdorne
