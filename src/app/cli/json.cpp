// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/json.h"

#include <cstdio>

namespace valdorne::cli {

void Json::Avant() {
    if (apresCle_) {
        apresCle_ = false;
        return;
    }
    if (!premier_.empty()) {
        if (!premier_.back()) {
            texte_ += ',';
        }
        premier_.back() = false;
    }
}

Json& Json::Objet() {
    Avant();
    texte_ += '{';
    premier_.push_back(true);
    return *this;
}

Json& Json::FinObjet() {
    texte_ += '}';
    premier_.pop_back();
    return *this;
}

Json& Json::Tableau() {
    Avant();
    texte_ += '[';
    premier_.push_back(true);
    return *this;
}

Json& Json::FinTableau() {
    texte_ += ']';
    premier_.pop_back();
    return *this;
}

Json& Json::Cle(std::string_view nom) {
    Valeur(nom);
    texte_ += ':';
    apresCle_ = true;
    return *this;
}

Json& Json::Valeur(std::string_view texte) {
    Avant();
    texte_ += '"';
    for (const char c : texte) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            texte_ += '\\';
            texte_ += c;
        } else if (u < 0x20) {
            char echappe[8];
            std::snprintf(echappe, sizeof echappe, "\\u%04x", u);
            texte_ += echappe;
        } else {
            texte_ += c;  // UTF-8 passes as it is
        }
    }
    texte_ += '"';
    return *this;
}

Json& Json::Valeur(long long nombre) {
    Avant();
    texte_ += std::to_string(nombre);
    return *this;
}

Json& Json::Valeur(bool oui) {
    Avant();
    texte_ += oui ? "true" : "false";
    return *this;
}

Json& Json::Nul() {
    Avant();
    texte_ += "null";
    return *this;
}

}  // namespace valdorne::cli
