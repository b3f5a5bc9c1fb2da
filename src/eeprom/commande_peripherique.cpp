#include "eeprom/commande_peripherique.h"

#include "commun/interruption.h"

#include <memory>
#include <new>
#include <string>

namespace valdorne::peripherique {

namespace {

bool BusUtilisable(BusI2c& bus, Ecran& ecran, std::string_view titre) {
    const std::string probleme = bus.ProblemeAcces();
    if (probleme.empty()) {
        return true;
    }
    ecran.Message(probleme, titre, Icone::Avertissement);
    ecran.FocusGrille();
    return false;
}

}  // namespace

void ExecuterCommande(BusI2c& bus, const EtatProgramme& etat, Ecran& ecran,
                      const CadreCommande& cadre, const CorpsCommande& corps) {
    if (interruption::Demandee() || !BusUtilisable(bus, ecran, cadre.Titre)) {
        return;  // nothing starts once the program is asked to stop
    }
    std::unique_ptr<std::uint8_t[]> zone;
    if (cadre.ZoneTemporaire > 0) {
        zone.reset(new (std::nothrow) std::uint8_t[cadre.ZoneTemporaire]);
        if (!zone) {
            ecran.Bip();
            ecran.FocusGrille();
            return;
        }
    }
    const int taille = cadre.MaximumProgression > 0 ? cadre.MaximumProgression : etat.TailleMemoire;
    ecran.ProgressionMaximum(taille);
    ecran.ProgressionPosition(0);
    ecran.Statut(cadre.StatutEnCours, FondStatut::Operation);

    // The command's whole bus traffic lies between these two supply changes.
    bus.Alimenter();
    Deroulement deroulement{bus, {zone.get(), zone ? cadre.ZoneTemporaire : 0}};
    const Conclusion fin = corps(deroulement);
    bus.Couper();  // before anything is shown
    zone.reset();
    if (interruption::Demandee()) {
        // The program is going: the port back to the system, and no box that
        // would wait for a user.
        bus.Liberer();
        ecran.ProgressionPosition(0);
        ecran.Statut("", FondStatut::Repos);
        return;
    }

    if (fin.BarrePleine) {
        ecran.ProgressionPosition(taille);
    }
    if (fin.Redessiner) {
        ecran.AfficherBuffer();
    }
    if (!fin.StatutFin.empty()) {
        ecran.Statut(fin.StatutFin, FondStatut::Operation);
    }
    if (!fin.Texte.empty()) {
        ecran.Message(fin.Texte, cadre.Titre, Icone::Aucune);
    }
    ecran.ProgressionPosition(0);
    ecran.Statut("", FondStatut::Repos);
    ecran.FocusGrille();
}

bool LireDepuisZero(BusI2c& bus, const EntreeMemoire& memoire, std::span<std::uint8_t> destination,
                    int pas, Ecran& ecran) {
    constexpr std::uint8_t Zero[2] = {0x00, 0x00};
    const std::span<const std::uint8_t> adresse(Zero,
                                                static_cast<std::size_t>(memoire.OctetsAdresse));
    const SuiviLecture suivi{pas, [&ecran](int i) { ecran.ProgressionPosition(i); }};
    return bus.LireSequentiel(0xA0, adresse, destination, suivi).Acquittee();
}

}  // namespace valdorne::peripherique
