// SPDX-License-Identifier: GPL-3.0-or-later
#include <new>

#include "bus/lien_parallele.h"
#include "eeprom/commande_peripherique.h"
#include "eeprom/commandes.h"

namespace valdorne {

using namespace peripherique;

ResultatComparaison ComparerMemoire(const EtatProgramme& etat, BusI2c& bus,
                                    Progression& progression, Plage plage) {
    ResultatComparaison r;
    r.Zone = plage;
    if (!plage.DansMemoire(etat.TailleMemoire())) {
        r.Cause = CauseEchec::HorsMemoire;
        return r;
    }
    const int taille = plage.Longueur();
    CadreCommande cadre{.MaximumProgression = taille};
    cadre.Preparer = [&] {
        try {
            r.Lus.resize(static_cast<std::size_t>(taille));  // the memory's copy
            return true;
        } catch (const std::bad_alloc&) {
            return false;
        }
    };
    static_cast<IssuePeripherique&>(r) =
        ExecuterCommande(bus, etat, progression, cadre, [&](BusI2c& b) {
            // A refused address byte or 0xA1 means nothing will come back but the
            // released line: that is a communication error, not a count of differences.
            if (!LireDepuis(b, MemoireChoisie(etat), plage.Debut, r.Lus, PasLecture(taille),
                            progression)) {
                return CauseEchec::PuceMuette;
            }
            progression.Position(taille);
            return CauseEchec::Aucune;
        });
    if (!r.Reussie()) {
        r.Lus.clear();  // nothing came back, or nothing to trust
        return r;
    }
    for (int i = 0; i < taille; ++i) {
        const int a = plage.Debut + i;
        const std::uint8_t attendu = etat.Buffer[static_cast<std::size_t>(a)];
        const std::uint8_t lu = r.Lus[static_cast<std::size_t>(i)];
        if (attendu != lu) {
            r.Differences.push_back({a, attendu, lu});
        }
    }
    return r;
}

ResultatComparaison ComparerMemoire(const EtatProgramme& etat, BusI2c& bus,
                                    Progression& progression) {
    return ComparerMemoire(etat, bus, progression, {0, etat.TailleMemoire()});
}

ResultatComparaison ComparerMemoire(const EtatProgramme& etat, InterfacePort& port,
                                    Progression& progression) {
    LienParallele lien = LienDuPort(port, etat);
    return ComparerMemoire(etat, lien, progression);
}

}  // namespace valdorne
