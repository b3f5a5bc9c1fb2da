// SPDX-License-Identifier: GPL-3.0-or-later
#include "eeprom/plages.h"

#include "commun/interruption.h"
#include "eeprom/catalogue.h"
#include "eeprom/commande_peripherique.h"

namespace valdorne {

namespace {

// A write that ended well, or the bytes of one whose cycle a stop waited for.
void Noter(BilanPlages& bilan, Plage ecrite) {
    if (!bilan.Programmees.empty() && bilan.Programmees.back().Fin == ecrite.Debut) {
        bilan.Programmees.back().Fin = ecrite.Fin;
    } else {
        bilan.Programmees.push_back(ecrite);
    }
    bilan.OctetsProgrammes += ecrite.Longueur();
    ++bilan.Ecritures;
}

}  // namespace

void ConsignerEcriture(BilanPlages& bilan, Plage ecrite, const SuiteEcriture& suite) {
    if (bilan.Resultat == ResultatEcriture::Reussie) {
        Noter(bilan, ecrite);
        if (interruption::Demandee()) {  // came during its cycle, which ended
            bilan.FinieALArret = ecrite;
        }
    } else if (suite.Ecrits > 0) {
        // A stop waited for the cycle: those bytes are in.
        bilan.FinieALArret = {ecrite.Debut, ecrite.Debut + suite.Ecrits};
        Noter(bilan, bilan.FinieALArret);
    } else if (bilan.Resultat != ResultatEcriture::Interrompue || suite.Entamee) {
        // A write a stop caught before any data byte left the chip as it was,
        // and so did a refused control or address byte.
        bilan.AdresseEchec = ecrite.Debut;
        if (suite.Entamee) {
            bilan.EnCours = ecrite;
        }
    }
}

BilanPlages ProgrammerPlages(BusI2c& bus, const EtatProgramme& etat, std::span<const Plage> plages,
                             Progression& progression) {
    const EntreeMemoire& memoire = MemoireChoisie(etat);
    const bool parPages = etat.ModePage || memoire.PageForcee;
    const int p = parPages ? memoire.TaillePage : 1;
    BilanPlages bilan;
    for (const Plage& plage : plages) {
        bilan.OctetsAProgrammer += plage.Longueur();
    }
    const int pas = peripherique::PasProgression(bilan.OctetsAProgrammer, 64);

    for (const Plage& plage : plages) {
        for (int a = plage.Debut; a < plage.Fin;) {
            const int finPage = (a / p + 1) * p;
            const int n = (finPage < plage.Fin ? finPage : plage.Fin) - a;
            const int fait = bilan.OctetsProgrammes;
            if (interruption::Demandee()) {  // between two writes: none cut short
                bilan.Resultat = ResultatEcriture::Interrompue;
                return bilan;
            }
            if (bus.Arrete()) {  // the port failed: the frame says so
                return bilan;
            }
            if (parPages || fait % pas == pas - 1) {
                progression.Position(fait);
            }
            // A byte write is a page write of one byte: the same transaction.
            SuiteEcriture suite;
            bilan.Resultat = EcrirePage(bus, etat, a, etat.Buffer.data() + a, n, suite);
            ConsignerEcriture(bilan, {a, a + n}, suite);
            if (bilan.Resultat != ResultatEcriture::Reussie) {
                return bilan;
            }
            a += n;
        }
    }
    return bilan;
}

std::vector<Plage> PlagesModifiees(const std::uint8_t* ancien, const std::uint8_t* nouveau,
                                   int taille, int unite) {
    std::vector<Plage> plages;
    for (int debut = 0; debut < taille; debut += unite) {
        const int fin = debut + unite < taille ? debut + unite : taille;
        bool differe = false;
        for (int i = debut; i < fin && !differe; ++i) {
            differe = ancien[i] != nouveau[i];
        }
        if (!differe) {
            continue;
        }
        // Units come in ascending order, so only the last range can touch this one. With unite =
        // 16, differing units at 0 and 16 give the range 0 to 32, and one at 48 starts another.
        if (!plages.empty() && plages.back().Fin == debut) {
            plages.back().Fin = fin;
        } else {
            plages.push_back({debut, fin});
        }
    }
    return plages;
}

int NombrePages(std::span<const Plage> plages, int taillePage) {
    int pages = 0;
    int derniere = -1;  // a page shared by two ranges counts once
    for (const Plage& plage : plages) {
        // For an empty range, Fin - 1 lies before Debut and would upset both the count and
        // derniere.
        if (plage.Longueur() <= 0) {
            continue;
        }
        const int premiere = plage.Debut / taillePage;
        const int fin = (plage.Fin - 1) / taillePage;
        // With 16-byte pages, 0 to 4 counts page 0, then 8 to 20 spans pages 0 and 1 but adds only
        // one, for a total of 2. Only the previous range's last page is compared, so the ranges
        // must be sorted.
        pages += fin - premiere + 1 - (premiere == derniere ? 1 : 0);
        derniere = fin;
    }
    return pages;
}

}  // namespace valdorne
