#include "bus/panne_acces.h"

#include <cstring>

namespace valdorne {

std::string TextePanne(const PanneAcces& panne, Langue langue) {
    if (!panne.Texte.empty()) {
        return panne.Texte;
    }
    const std::string raison = std::strerror(panne.Erreur);
    if (langue == Langue::Anglais) {
        return "the port failed: " + panne.Peripherique + ": " + raison +
               "; the command was stopped";
    }
    return "Le port " + panne.Peripherique + " a cessé de répondre : " + raison +
           ".\nLa commande a été arrêtée. Vérifiez la carte ou l'adaptateur du port, "
           "puis recommencez.";
}

}  // namespace valdorne
