// SPDX-License-Identifier: GPL-3.0-or-later
#include "textes/arret.h"

#include "commun/hexa.h"

namespace valdorne::textes::fenetre {

namespace {

// 65536 -> "65 536", as French writes counts (a narrow no-break space).
std::string Nombre(int n) {
    std::string chiffres = std::to_string(n);
    for (int i = static_cast<int>(chiffres.size()) - 3; i > 0; i -= 3) {
        chiffres.insert(static_cast<std::size_t>(i), "\u202f");
    }
    return chiffres;
}

}  // namespace

std::string TexteBarre(int pourcent, int secondesRestantes) {
    std::string texte = std::to_string(pourcent) + " %";
    if (secondesRestantes >= 0) {
        texte += " — " + std::to_string(secondesRestantes) + " s restante" +
                 (secondesRestantes > 1 ? "s" : "");
    }
    return texte;
}

std::string TexteArretLecture() {
    return "Lecture arrêtée avant la fin :\nle début du buffer vient de la mémoire,\nla suite est "
           "inchangée (Ctrl+Z le rend tel qu'il était).";
}

std::string TexteArretProgrammation(const BilanPlages& bilan, bool parPages, int unite) {
    if (bilan.OctetsProgrammes == 0 && bilan.AdresseEchec < 0) {
        return "Programmation arrêtée avant la première écriture :\nla mémoire est inchangée.";
    }
    std::string texte = "Programmation arrêtée après " + Nombre(bilan.OctetsProgrammes) + " octet" +
                        (bilan.OctetsProgrammes > 1 ? "s" : "") + " sur " +
                        Nombre(bilan.OctetsAProgrammer) + " :\nla mémoire est en partie écrite";
    if (bilan.FinieALArret.Longueur() > 0) {
        // The stop waited for the cycle under way: that write is in the chip.
        texte += std::string(";\n") + (parPages ? "la page " : "l'octet ") +
                 HexaDollar(static_cast<unsigned>(bilan.FinieALArret.Debut / unite * unite), 4) +
                 ", en cours d'écriture, a été terminé" + (parPages ? "e" : "");
    }
    if (bilan.EnCours.Longueur() > 0) {
        const auto debut = static_cast<unsigned>(bilan.EnCours.Debut / unite * unite);
        texte += parPages ? ";\nla page " + HexaDollar(debut, 4) +
                                " était en cours d'écriture et peut ne contenir\nni ses anciens ni "
                                "ses nouveaux octets"
                          : ";\nl'octet " + HexaDollar(debut, 4) +
                                " était en cours d'écriture et peut ne contenir\nni son ancienne "
                                "ni sa nouvelle valeur";
    }
    return texte + ".";
}

std::string TexteArretComparaison() {
    return "Comparaison arrêtée avant la fin :\nrien n'a été comparé.";
}

std::string TexteDifference(int rang, int nombre, int adresse, int chiffres) {
    return "Différence " + std::to_string(rang) + " / " + std::to_string(nombre) + " : " +
           HexaDollar(static_cast<unsigned>(adresse), chiffres);
}

}  // namespace valdorne::textes::fenetre
