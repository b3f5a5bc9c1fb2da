// SPDX-License-Identifier: GPL-3.0-or-later
#include "eeprom/commande_peripherique.h"

#include "commun/interruption.h"

namespace valdorne::peripherique {

IssuePeripherique ExecuterCommande(BusI2c& bus, const EtatProgramme& etat, Progression& progression,
                                   const CadreCommande& cadre, const CorpsCommande& corps) {
    IssuePeripherique issue;
    if (interruption::Demandee()) {
        issue.Cause = CauseEchec::Interrompue;  // nothing starts once the program is asked to stop
        return issue;
    }
    PriseDuBus prise(bus);
    issue.Probleme = prise.Probleme();
    issue.Cause = CauseEchec::BusInaccessible;
    if (!issue.Probleme.Existe()) {
        issue.Probleme = bus.RefusCommande(BitsBlocControle(MemoireChoisie(etat)), cadre.Ecriture);
        issue.Probleme.Noyau.TailleBloc = TailleBlocControle(MemoireChoisie(etat));
        if (issue.Probleme.Usb.Cause == CauseCh341a::HorlogeTropRapide) {
            issue.Probleme.Usb.Type = std::string(MemoireChoisie(etat).Type);
        }
        issue.Cause = CauseEchec::CommandeRefusee;
    }
    if (issue.Probleme.Existe()) {
        return issue;
    }
    issue.Cause = CauseEchec::Aucune;
    if (cadre.Preparer && !cadre.Preparer()) {
        issue.Cause = CauseEchec::MemoireInsuffisante;
        return issue;
    }
    progression.Debut(cadre.MaximumProgression > 0 ? cadre.MaximumProgression
                                                   : etat.TailleMemoire());
    issue.Lancee = true;

    // The command's whole bus traffic lies between these two supply changes.
    bus.Alimenter();
    const CauseEchec trouvee = corps(bus);
    bus.Couper();  // before anything is shown
    if (interruption::Demandee()) {
        issue.Cause = CauseEchec::Interrompue;
        return issue;  // the port goes back to the system with the hold
    }
    // A failed bus says so, whatever the body concluded from what came back.
    issue.Panne = bus.Panne();
    issue.Cause = issue.Panne ? CauseEchec::Panne : trouvee;
    return issue;  // the bus is given back before anything is shown
}

bool LireDepuis(BusI2c& bus, const EntreeMemoire& memoire, int debut,
                std::span<std::uint8_t> destination, int pas, Progression& progression) {
    const AdresseI2c a = Adresser(memoire, debut);
    const SuiviLecture suivi{pas, [&progression](int i) { progression.Position(i); }};
    return bus.LireSequentiel(a.Controle, a.Mot(), destination, suivi).Acquittee();
}

}  // namespace valdorne::peripherique
