#include <string>
#include <string_view>

#include "bus/lien_parallele.h"
#include "eeprom/commande_peripherique.h"
#include "eeprom/commandes.h"
#include "eeprom/ecriture.h"

namespace valdorne {

using namespace peripherique;

namespace {

std::string_view TexteResultat(ResultatEcriture r) {
    switch (r) {
        case ResultatEcriture::Reussie:
            return "La programmation s'est correctement déroulée...";
        case ResultatEcriture::ControleRefuse:
            return "Programmation impossible ou erronée: \nla mémoire EEPROM est absente, "
                   "défectueuse ou mal insérée...\n\nSi le problème surgit en cours de "
                   "programmation, vérifiez que\nle type de mémoire sélectionné correspond bien "
                   "à l'EEPROM\nprésente physiquement...";
        default:
            // Also a selection outside the memory: nothing was written, so not a success.
            return "Programmation interrompue : \nproblème de communication avec la mémoire "
                   "EEPROM...";
    }
}

// Pages of TaillePage bytes at multiples of TaillePage: every size is a
// multiple of its page size, so no run crosses a page of the chip.
ResultatEcriture ProgrammerParPages(BusI2c& bus, const EtatProgramme& etat, Ecran& ecran) {
    const int p = MemoireChoisie(etat).TaillePage;
    auto r = ResultatEcriture::Reussie;
    for (int a = 0; a < etat.TailleMemoire && r == ResultatEcriture::Reussie && !bus.Arrete();
         a += p) {
        ecran.ProgressionPosition(a);
        r = EcrirePage(bus, etat, a, etat.Buffer.data() + a, p);
    }
    return r;
}

ResultatEcriture ProgrammerParOctets(BusI2c& bus, const EtatProgramme& etat, Ecran& ecran) {
    const int pas = PasProgression(etat.TailleMemoire, 64);
    auto r = ResultatEcriture::Reussie;
    for (int a = 0; a < etat.TailleMemoire && r == ResultatEcriture::Reussie && !bus.Arrete();
         ++a) {
        if (a % pas == pas - 1) {
            ecran.ProgressionPosition(a);
        }
        r = EcrireOctet(bus, etat, a, etat.Buffer[static_cast<std::size_t>(a)]);
    }
    return r;
}

}  // namespace

void ProgrammerMemoire(const EtatProgramme& etat, BusI2c& bus, Ecran& ecran,
                       CibleProgrammation cible) {
    CadreCommande cadre{cible == CibleProgrammation::Memoire ? "Programmation de la mémoire :"
                                                             : "Programmation d'un octet :",
                        "Programmation en cours"};
    cadre.Ecriture = true;
    ExecuterCommande(bus, etat, ecran, cadre, [&](Deroulement& d) {
        auto r = ResultatEcriture::Reussie;
        if (cible == CibleProgrammation::Memoire) {
            r = etat.ModePage || MemoireChoisie(etat).PageForcee
                    ? ProgrammerParPages(d.Bus, etat, ecran)
                    : ProgrammerParOctets(d.Bus, etat, ecran);
        } else {
            // One byte write whatever the mode and the type.
            const int i = etat.IndexSelection;
            r = i >= 0 && i < etat.TailleMemoire
                    ? EcrireOctet(d.Bus, etat, i, etat.Buffer[static_cast<std::size_t>(i)])
                    : ResultatEcriture::HorsMemoire;
        }
        return Conclusion{.BarrePleine = r == ResultatEcriture::Reussie,
                          .StatutFin = "Programmation terminée",
                          .Texte = std::string(TexteResultat(r))};
    });
}

void ProgrammerMemoire(const EtatProgramme& etat, InterfacePort& port, Ecran& ecran,
                       CibleProgrammation cible) {
    LienParallele lien(port, etat.AdressePort);
    ProgrammerMemoire(etat, lien, ecran, cible);
}

bool OptionModePageClick(EtatProgramme& etat, ChoixModeEcriture choix) {
    etat.ModePage = choix == ChoixModeEcriture::Page;
    return etat.ModePage;
}

}  // namespace valdorne
