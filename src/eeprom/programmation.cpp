// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/lien_parallele.h"
#include "commun/interruption.h"
#include "eeprom/commande_peripherique.h"
#include "eeprom/commandes.h"
#include "eeprom/ecriture.h"
#include "eeprom/identification.h"
#include "eeprom/plages.h"

namespace valdorne {

using namespace peripherique;

namespace {

CauseEchec CauseDuBilan(const BilanPlages& bilan) {
    switch (bilan.Resultat) {
        case ResultatEcriture::Reussie:
            return CauseEchec::Aucune;
        case ResultatEcriture::Interrompue:
            return CauseEchec::Interrompue;
        default:
            return CauseEchec::EcritureEchouee;
    }
}

ResultatProgrammation Programmer(const EtatProgramme& etat, BusI2c& bus, Progression& progression,
                                 int maximum, const std::function<BilanPlages(BusI2c&)>& ecrire) {
    ResultatProgrammation r;
    // Unless the body runs: the frame ends before it when the port is refused.
    r.Bilan.Resultat = ResultatEcriture::ControleRefuse;
    const CadreCommande cadre{.MaximumProgression = maximum, .Ecriture = true};
    static_cast<IssuePeripherique&>(r) =
        ExecuterCommande(bus, etat, progression, cadre, [&](BusI2c& b) {
            r.Bilan = ecrire(b);
            return CauseDuBilan(r.Bilan);
        });
    return r;
}

}  // namespace

ResultatProgrammation ProgrammerPlagesMemoire(const EtatProgramme& etat, BusI2c& bus,
                                              Progression& progression,
                                              std::span<const Plage> plages) {
    int octets = 0;
    for (const Plage& plage : plages) {
        octets += plage.Longueur();
    }
    return Programmer(etat, bus, progression, octets,
                      [&](BusI2c& b) { return ProgrammerPlages(b, etat, plages, progression); });
}

ResultatProgrammation ProgrammerPlagesMemoire(const EtatProgramme& etat, InterfacePort& port,
                                              Progression& progression,
                                              std::span<const Plage> plages) {
    LienParallele lien = LienDuPort(port, etat);
    return ProgrammerPlagesMemoire(etat, lien, progression, plages);
}

ResultatProgrammation ProgrammerMemoireVerifiee(const EtatProgramme& etat, BusI2c& bus,
                                                Progression& progression,
                                                const GardeLecture& garder) {
    const EntreeMemoire& type = MemoireChoisie(etat);
    const Plage tout{0, etat.TailleMemoire()};
    ResultatProgrammation r;
    r.Bilan.Resultat = ResultatEcriture::ControleRefuse;
    std::vector<std::uint8_t> lu;
    const CadreCommande cadre{.Ecriture = true, .Preparer = [&] {
                                  lu.resize(static_cast<std::size_t>(etat.TailleMemoire()));
                                  return true;
                              }};
    static_cast<IssuePeripherique&>(r) =
        ExecuterCommande(bus, etat, progression, cadre, [&](BusI2c& b) {
            r.Bilan.OctetsAProgrammer = etat.TailleMemoire();
            // The read takes as long as a read: the bar shows it move.
            progression.Phase(PhaseCommande::Lecture, etat.TailleMemoire());
            if (!LireDepuis(b, type, 0, lu, PasLecture(etat.TailleMemoire()), progression)) {
                if (interruption::Demandee()) {
                    r.Bilan.Resultat = ResultatEcriture::Interrompue;
                }
                return CauseDuBilan(r.Bilan);  // a failed bus: the frame says so
            }
            if (const auto vue = EcritureQuiBoucle(lu.data(), etat.Buffer.data(), type)) {
                r.Vue = *vue;
                r.Bilan.Resultat = ResultatEcriture::Reussie;  // nothing tried
                return CauseEchec::PuceTropPetite;
            }
            // A port that failed during the read gave no content worth keeping;
            // it takes no write either, and the frame says why.
            if (garder && !b.Arrete() && !garder(lu)) {
                r.Bilan.Resultat = ResultatEcriture::Reussie;  // nothing tried
                return CauseEchec::CopieNonGardee;
            }
            progression.Phase(PhaseCommande::Ecriture, etat.TailleMemoire());
            r.Bilan = ProgrammerPlages(b, etat, {&tout, 1}, progression);
            return CauseDuBilan(r.Bilan);
        });
    return r;
}

ResultatProgrammation ProgrammerMemoireVerifiee(const EtatProgramme& etat, InterfacePort& port,
                                                Progression& progression,
                                                const GardeLecture& garder) {
    LienParallele lien = LienDuPort(port, etat);
    return ProgrammerMemoireVerifiee(etat, lien, progression, garder);
}

ResultatProgrammation ProgrammerMemoire(const EtatProgramme& etat, BusI2c& bus,
                                        Progression& progression, CibleProgrammation cible) {
    if (cible == CibleProgrammation::Memoire) {
        const Plage tout{0, etat.TailleMemoire()};
        return ProgrammerPlagesMemoire(etat, bus, progression, {&tout, 1});
    }
    return Programmer(etat, bus, progression, 0, [&](BusI2c& b) {
        // One byte write whatever the mode and the type.
        const int i = etat.IndexSelection;
        BilanPlages bilan;
        bilan.OctetsAProgrammer = 1;
        if (i < 0 || i >= etat.TailleMemoire()) {
            bilan.Resultat = ResultatEcriture::HorsMemoire;
            return bilan;
        }
        SuiteEcriture suite;
        bilan.Resultat =
            EcrirePage(b, etat, i, etat.Buffer.data() + static_cast<std::size_t>(i), 1, suite);
        ConsignerEcriture(bilan, {i, i + 1}, suite);
        return bilan;
    });
}

ResultatProgrammation ProgrammerMemoire(const EtatProgramme& etat, InterfacePort& port,
                                        Progression& progression, CibleProgrammation cible) {
    LienParallele lien = LienDuPort(port, etat);
    return ProgrammerMemoire(etat, lien, progression, cible);
}

bool OptionModePageClick(EtatProgramme& etat, ChoixModeEcriture choix) {
    etat.ModePage = choix == ChoixModeEcriture::Page;
    return etat.ModePage;
}

}  // namespace valdorne
