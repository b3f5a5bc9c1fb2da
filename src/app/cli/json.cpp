// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/json.h"

#include "textes/identification.h"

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

std::string JsonIdentification(const Identification& id) {
    Json j;
    j.Objet().Cle("control_addresses").Tableau();
    for (int b = 0; b < 8; ++b) {
        if (id.Controles & (1 << b)) {
            j.Valeur(0xA0 + 2 * b);
        }
    }
    j.FinTableau().Cle("address_bytes");
    if (id.Largeur == LargeurAdresse::Inconnue) {
        j.Nul();
    } else {
        j.Valeur(id.Largeur == LargeurAdresse::UnOctet ? 1 : 2);
    }
    j.Cle("size");
    if (id.Taille == 0) {
        j.Nul();
    } else {
        j.Valeur(id.Taille);
    }
    j.Cle("size_from_control_addresses").Valeur(id.TailleParBlocs);
    j.Cle("identified").Valeur(id.Conclue());
    j.Cle("types").Tableau();
    for (const auto& nom : textes::cli::TypesTries(id.Types)) {
        j.Valeur(nom);
    }
    j.FinTableau().Cle("reason");
    if (id.Conclue()) {
        j.Nul();
    } else {
        j.Valeur(textes::cli::RaisonIndecise(id));
    }
    return j.FinObjet().Texte();
}

}  // namespace valdorne::cli
