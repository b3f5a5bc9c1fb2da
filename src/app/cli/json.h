// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one JSON document of --json: built in order, commas and escapes taken
// care of, written at the end.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "eeprom/identification.h"

namespace valdorne::cli {

class Json {
  public:
    Json& Objet();
    Json& FinObjet();
    Json& Tableau();
    Json& FinTableau();
    Json& Cle(std::string_view nom);  // in an object, before its value

    Json& Valeur(std::string_view texte);
    Json& Valeur(const char* texte) { return Valeur(std::string_view(texte)); }
    Json& Valeur(long long nombre);
    Json& Valeur(int nombre) { return Valeur(static_cast<long long>(nombre)); }
    Json& Valeur(bool oui);
    Json& Nul();

    // The document, on one line, with its line end.
    std::string Texte() const { return texte_ + "\n"; }

  private:
    void Avant();  // the comma between two values of one container

    std::string texte_;
    std::vector<bool> premier_;  // per open container: nothing in it yet
    bool apresCle_ = false;
};

// What identify found as one JSON document: control_addresses (numbers),
// address_bytes and size (null when unknown), size_from_control_addresses,
// identified, types (names: the type, the candidates, or none), reason (null
// when identified).
std::string JsonIdentification(const Identification& id);

}  // namespace valdorne::cli
