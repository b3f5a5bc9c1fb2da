// SPDX-License-Identifier: GPL-3.0-or-later
#include "textes/traduction.h"

#include <atomic>

namespace valdorne::textes {

namespace {

// Set once at start-up, before any window exists; read from the UI thread.
std::atomic<Traducteur> TraducteurActif{nullptr};

}  // namespace

void InstallerTraducteur(Traducteur traducteur) {
    TraducteurActif.store(traducteur);
}

std::string Traduire(const char* contexte, const char* source, const char*, int nombre) {
    const Traducteur t = TraducteurActif.load();
    return t != nullptr ? t(contexte, source, nombre) : std::string(source);
}

std::string Remplir(std::string_view modele, std::initializer_list<std::string_view> valeurs) {
    std::string texte;
    texte.reserve(modele.size() + 32);
    for (std::size_t i = 0; i < modele.size(); ++i) {
        if (modele[i] == '%' && i + 1 < modele.size() && modele[i + 1] >= '1' &&
            modele[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(modele[i + 1] - '1');
            if (n < valeurs.size()) {
                texte += *(valeurs.begin() + n);
                ++i;
                continue;
            }
        }
        texte += modele[i];
    }
    return texte;
}

}  // namespace valdorne::textes
