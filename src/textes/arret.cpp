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
    const std::string p = std::to_string(pourcent);
    if (secondesRestantes < 0) {
        return Remplir(Traduire("Peripherique", "%1 %"), {p});
    }
    const std::string s = std::to_string(secondesRestantes);
    return secondesRestantes > 1
               ? Remplir(Traduire("Peripherique", "%1 % — %2 s restantes"), {p, s})
               : Remplir(Traduire("Peripherique", "%1 % — %2 s restante"), {p, s});
}

std::string TexteArretLecture() {
    return Traduire("Peripherique",
                    "Lecture arrêtée avant la fin :\nle début du buffer vient de la mémoire,\nla "
                    "suite est inchangée (Ctrl+Z le rend tel qu'il était).");
}

std::string TexteArretProgrammation(const BilanPlages& bilan, bool parPages, int unite) {
    if (bilan.OctetsProgrammes == 0 && bilan.AdresseEchec < 0) {
        return Traduire("Peripherique",
                        "Programmation arrêtée avant la première écriture :\nla mémoire est "
                        "inchangée.");
    }
    const std::string faits = Nombre(bilan.OctetsProgrammes);
    const std::string total = Nombre(bilan.OctetsAProgrammer);
    std::string texte =
        bilan.OctetsProgrammes > 1
            ? Remplir(Traduire("Peripherique",
                               "Programmation arrêtée après %1 octets sur %2 :\nla mémoire est "
                               "en partie écrite"),
                      {faits, total})
            : Remplir(Traduire("Peripherique",
                               "Programmation arrêtée après %1 octet sur %2 :\nla mémoire est en "
                               "partie écrite"),
                      {faits, total});
    if (bilan.FinieALArret.Longueur() > 0) {
        // The stop waited for the cycle under way: that write is in the chip.
        const std::string adresse =
            HexaDollar(static_cast<unsigned>(bilan.FinieALArret.Debut / unite * unite), 4);
        texte += parPages ? Remplir(Traduire("Peripherique",
                                             ";\nla page %1, en cours d'écriture, a été "
                                             "terminée"),
                                    {adresse})
                          : Remplir(Traduire("Peripherique",
                                             ";\nl'octet %1, en cours d'écriture, a "
                                             "été terminé"),
                                    {adresse});
    }
    if (bilan.EnCours.Longueur() > 0) {
        const auto debut = static_cast<unsigned>(bilan.EnCours.Debut / unite * unite);
        const std::string adresse = HexaDollar(debut, 4);
        texte += parPages ? Remplir(Traduire("Peripherique",
                                             ";\nla page %1 était en cours d'écriture et peut ne "
                                             "contenir\nni ses anciens ni ses nouveaux octets"),
                                    {adresse})
                          : Remplir(Traduire("Peripherique",
                                             ";\nl'octet %1 était en cours d'écriture et peut ne "
                                             "contenir\nni son ancienne ni sa nouvelle valeur"),
                                    {adresse});
    }
    return texte + ".";
}

std::string TexteArretComparaison() {
    return Traduire("Peripherique", "Comparaison arrêtée avant la fin :\nrien n'a été comparé.");
}

std::string TexteDifference(int rang, int nombre, int adresse, int chiffres) {
    return Remplir(Traduire("Peripherique", "Différence %1 / %2 : %3"),
                   {std::to_string(rang), std::to_string(nombre),
                    HexaDollar(static_cast<unsigned>(adresse), chiffres)});
}

}  // namespace valdorne::textes::fenetre
