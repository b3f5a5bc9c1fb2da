// SPDX-License-Identifier: GPL-3.0-or-later
#include "textes/peripherique.h"

#include <algorithm>
#include <cstdio>

#include "commun/hexa.h"
#include "textes/identification.h"
#include "textes/ports.h"
#include "textes/temps.h"

namespace valdorne::textes::fenetre {

std::string TexteLecture(const ResultatLecture& r) {
    return r.Cause == CauseEchec::PuceMuette
               ? Traduire("Peripherique",
                          "Lecture impossible :\nVérifiez que l'insertion de la "
                          "mémoire est correcte.\n")
               : "";
}

std::string TexteProgrammation(ResultatEcriture resultat) {
    switch (resultat) {
        case ResultatEcriture::Reussie:
            return Traduire("Peripherique", "La programmation s'est correctement déroulée...");
        case ResultatEcriture::ControleRefuse:
            return Traduire("Peripherique",
                            "Programmation impossible ou erronée: \nla mémoire EEPROM est absente, "
                            "défectueuse ou mal insérée...\n\nSi le problème surgit en cours de "
                            "programmation, vérifiez que\nle type de mémoire sélectionné "
                            "correspond bien à l'EEPROM\nprésente physiquement...");
        default:
            return Traduire("Peripherique",
                            "Programmation interrompue : \nproblème de "
                            "communication avec la mémoire EEPROM...");
    }
}

std::string TexteMemoirePlusPetite(const RepetitionLecture& vue, const EntreeMemoire& type) {
    std::string types;
    for (std::size_t i = 0; i < vue.Types.size(); ++i) {
        types += std::string(i == 0 ? "" : ", ") +
                 std::string(CatalogueMemoires[static_cast<std::size_t>(vue.Types[i])].Type);
    }
    const std::string periode = std::to_string(vue.Periode);
    const std::string taille = std::to_string(type.Taille);
    const std::string nom(type.Type);
    return types.empty()
               ? Remplir(Traduire("Peripherique",
                                  "Programmation refusée : \nle contenu de la mémoire se répète "
                                  "tous les %1 octets,\nalors qu'une %2 en compte %3 : la mémoire "
                                  "présente est plus petite.\n\nRien n'a été écrit : "
                                  "sélectionnez le type de la mémoire présente..."),
                         {periode, nom, taille})
               : Remplir(Traduire("Peripherique",
                                  "Programmation refusée : \nle contenu de la mémoire se répète "
                                  "tous les %1 octets,\nalors qu'une %2 en compte %3 : la mémoire "
                                  "présente est plus petite (sans doute : %4).\n\nRien n'a été "
                                  "écrit : sélectionnez le type de la mémoire présente..."),
                         {periode, nom, taille, types});
}

std::string EtatPuceApresPanne(const BilanPlages& bilan) {
    const auto adresse = [](int a) { return HexaDollar(static_cast<unsigned>(a), 4); };
    std::string plages;
    for (const Plage& p : bilan.Programmees) {
        plages += (plages.empty() ? "" : ", ") + adresse(p.Debut) + "-" + adresse(p.Fin - 1);
    }
    std::string texte = plages.empty()
                            ? Traduire("Peripherique", "Rien n'a été écrit.")
                            : Remplir(Traduire("Peripherique", "Contenu nouveau : %1."), {plages});
    if (bilan.EnCours.Longueur() > 0) {
        const Plage& p = bilan.EnCours;
        std::string etendue = adresse(p.Debut);
        if (p.Longueur() > 1) {
            etendue += '-';
            etendue += adresse(p.Fin - 1);
        }
        texte +=
            Remplir(Traduire("Peripherique", "\nEn cours d'écriture, de contenu incertain : %1."),
                    {etendue});
    }
    return texte;
}

std::string TexteComparaison(const ResultatComparaison& r) {
    if (r.Cause == CauseEchec::PuceMuette) {
        return Traduire("Peripherique", "Erreur de communication avec la mémoire...");
    }
    if (r.Differences.empty()) {
        return Traduire("Peripherique", "Aucune différence entre le buffer et l'EEPROM...");
    }
    const auto n = static_cast<int>(r.Differences.size());
    return Remplir(
        Traduire("Peripherique", "%1 octet(s) différent(s) sur un total de %2 !", nullptr, n),
        {std::to_string(n), std::to_string(r.Zone.Longueur())});
}

std::string TexteAutodetection(const Autodetection& d) {
    if (d.Trouve != 0) {
        return Remplir(Traduire("Peripherique",
                                "Le programmateur a été détecté sur LPT%1 (à l'adresse %2)..."),
                       {std::to_string(d.Trouve), HexaDollar(AdresseDuLPT(d.Trouve), 3)});
    }
    if (d.Panne) {
        return Expliquer(d.Panne);
    }
    if (d.Probleme.Existe()) {
        return Expliquer(d.Probleme);
    }
    return Traduire("Peripherique", "Erreur : le programmateur n'est pas connecté...");
}

}  // namespace valdorne::textes::fenetre

namespace valdorne::textes::cli {

std::string Milliers(int n) {
    const std::string chiffres = std::to_string(n);
    std::string texte;
    for (std::size_t i = 0; i < chiffres.size(); ++i) {
        if (i > 0 && (chiffres.size() - i) % 3 == 0) {
            texte += ',';
        }
        texte += chiffres[i];
    }
    return texte;
}

std::string Octets(int nombre) {
    return std::to_string(nombre) + (nombre == 1 ? " byte" : " bytes");
}

std::string PuceMuetteAdaptateur() {
    return "the memory does not answer: check that it is inserted the right way round, and that "
           "the adapter is on this port ('valdorne-cli detect' looks for it)";
}

namespace {

std::string Etendue(Plage p) {
    std::string t = Hexa0x(static_cast<unsigned>(p.Debut), 4);
    if (p.Longueur() > 1) {
        t += '-';
        t += Hexa0x(static_cast<unsigned>(p.Fin - 1), 4);
    }
    return t;
}

std::string Unites(int n, bool parPages) {
    return Milliers(n) + (parPages ? " page" : " byte") + (n == 1 ? "" : "s");
}

std::string SauvegardeSiFaite(const std::string& sauvegarde) {
    return sauvegarde.empty() ? std::string()
                              : " (the chip's content is backed up in " + sauvegarde + ")";
}

}  // namespace

std::string EtatPuce(const BilanPlages& bilan, bool parPages, int unite,
                     const std::string& sauvegarde) {
    constexpr std::size_t Montrees = 3;
    std::string texte;
    const int nouvelles = NombrePages(bilan.Programmees, unite);
    if (nouvelles > 0) {
        texte = "the new content is in " + Unites(nouvelles, parPages) + " (";
        for (std::size_t i = 0; i < bilan.Programmees.size() && i < Montrees; ++i) {
            texte += (i > 0 ? ", " : "") + Etendue(bilan.Programmees[i]);
        }
        if (bilan.Programmees.size() > Montrees) {
            const std::size_t autres = bilan.Programmees.size() - Montrees;
            texte += " and " + std::to_string(autres) + (autres == 1 ? " more run" : " more runs");
        }
        texte += ")";
    }
    if (bilan.FinieALArret.Longueur() > 0) {
        texte += "; the write under way when the stop came (" + Etendue(bilan.FinieALArret) +
                 ") was let finish";
    }
    if (bilan.EnCours.Longueur() > 0) {
        texte += std::string(texte.empty() ? "" : "; ") + "the " + (parPages ? "page" : "byte") +
                 " at " + Hexa0x(static_cast<unsigned>(bilan.EnCours.Debut / unite * unite), 4) +
                 " was being written and may hold neither its old nor its new " +
                 (parPages ? "bytes" : "value");
    }
    texte += texte.empty() ? "nothing was written" : "; the rest of the chip is as it was";
    return texte + OuEstLAncien(sauvegarde);
}

std::string EchecProgrammation(const BilanPlages& bilan, bool parPages, int unite,
                               const std::string& sauvegarde) {
    if (bilan.Resultat == ResultatEcriture::ControleRefuse && bilan.OctetsProgrammes == 0 &&
        bilan.EnCours.Longueur() == 0) {
        return "the memory does not answer: missing, faulty, badly inserted or of another "
               "type; nothing was written" +
               SauvegardeSiFaite(sauvegarde);
    }
    return "programming stopped at " + Hexa0x(static_cast<unsigned>(bilan.AdresseEchec), 4) +
           ": the memory stopped answering; " + EtatPuce(bilan, parPages, unite, sauvegarde);
}

std::string PuceMuetteBus(const std::string& bus, int premiere, int blocs) {
    return "the memory does not answer: check the chip's wiring and power, and that it is on " +
           bus + " at " + AdressesBus(premiere, blocs) +
           " (--address); 'valdorne-cli identify' looks for it, 'valdorne-cli buses' lists the "
           "buses";
}

std::string OuEstLAncien(const std::string& sauvegarde) {
    return sauvegarde.empty() ? std::string("; no backup was made")
                              : "; its old content is in " + sauvegarde;
}

std::string ProgrammationInterrompue(const BilanPlages& bilan, bool parPages, int unite,
                                     const std::string& sauvegarde) {
    if (bilan.OctetsProgrammes == 0 && bilan.AdresseEchec < 0) {
        // Stopped before the first page (after the backup): no count to give.
        return "write: interrupted before the first page; nothing was written" +
               SauvegardeSiFaite(sauvegarde);
    }
    return "write: interrupted after " + Milliers(bilan.OctetsProgrammes) + " of " +
           Milliers(bilan.OctetsAProgrammer) +
           (bilan.OctetsAProgrammer == 1 ? " byte; " : " bytes; ") +
           EtatPuce(bilan, parPages, unite, sauvegarde);
}

std::string PagesProgrammees(int programmees, int total, bool parPages) {
    return "write: programmed " + std::to_string(programmees) + " of " + std::to_string(total) +
           (parPages ? " page" : " byte") + (total == 1 ? "" : "s");
}

std::string RapportComparaison(const ResultatComparaison& r, int montrees) {
    std::string texte;
    const auto n = std::min(r.Differences.size(), static_cast<std::size_t>(montrees));
    for (std::size_t i = 0; i < n; ++i) {
        const Difference& d = r.Differences[i];
        texte += Hexa0x(static_cast<unsigned>(d.Adresse), 4) + ": expected " +
                 Hexa0x(d.Attendu, 2) + ", read " + Hexa0x(d.Lu, 2) + "\n";
    }
    if (r.Differences.size() > n) {
        texte += "... and " + std::to_string(r.Differences.size() - n) +
                 " more (--json lists them all)\n";
    }
    const std::size_t toutes = r.Differences.size();
    return texte + std::to_string(toutes) + (toutes == 1 ? " byte differs" : " bytes differ") +
           " out of " + std::to_string(r.Zone.Longueur()) + "\n";
}

std::string ComparaisonIdentique(const ResultatComparaison& r) {
    return "verify: identical (" + Octets(r.Zone.Longueur()) + ")";
}

std::string DecrireTempsBus(const PilotageAdaptateur& lien) {
    const PilotageAdaptateur::Temps& t = lien.TempsBus();
    if (t.TempsAccesNs == 0) {
        return "bus: not powered up, access time unknown";
    }
    const PhasesBus& p = t.Phases;
    const char* fin = lien.Reglage().Rapide ? "fast bus (--fast-bus), phases held to these"
                      : t.Etire             ? "phases stretched to these"
                      : DemandeEtirement(p) ? "stretching off: some phases are shorter"
                                            : "the bus as counted meets them";
    char lenteur[32] = "";
    if (lien.Reglage().Lenteur > 1) {
        std::snprintf(lenteur, sizeof lenteur, ", times %d (--slow)", lien.Reglage().Lenteur);
    }
    char texte[512];
    std::snprintf(texte, sizeof texte,
                  "bus: %lld ns per access (measured at power-up)\n"
                  "bus: %.*s%s, in accesses: SCL low %d, SCL high %d, START setup %d, "
                  "START hold %d, STOP setup %d, bus free %d, data setup %d, period %d; %s",
                  t.TempsAccesNs, static_cast<int>(NomClasse(lien.Classe().Classe).size()),
                  NomClasse(lien.Classe().Classe).data(), lenteur, p.Bas, p.Haut,
                  p.PreparationStart, p.MaintienStart, p.PreparationStop, p.BusLibre,
                  p.PreparationDonnee, p.Periode, fin);
    return texte;
}

}  // namespace valdorne::textes::cli
