// SPDX-License-Identifier: GPL-3.0-or-later
#include "eeprom/commande_peripherique.h"

#include <memory>
#include <new>
#include <string>

#include "commun/interruption.h"

namespace valdorne::peripherique {

namespace {

// One command's hold on the bus, given back on every path.
class PriseDuBus {
  public:
    explicit PriseDuBus(BusI2c& bus) : bus_(bus), probleme_(bus.ProblemeAcces()) {}
    ~PriseDuBus() { Rendre(); }
    PriseDuBus(const PriseDuBus&) = delete;
    PriseDuBus& operator=(const PriseDuBus&) = delete;

    const std::string& Probleme() const { return probleme_; }
    void Rendre() {
        if (!rendu_) {
            rendu_ = true;
            bus_.Liberer();
        }
    }

  private:
    BusI2c& bus_;
    std::string probleme_;
    bool rendu_ = false;
};

}  // namespace

void ExecuterCommande(BusI2c& bus, const EtatProgramme& etat, Ecran& ecran,
                      const CadreCommande& cadre, const CorpsCommande& corps) {
    if (interruption::Demandee()) {
        return;  // nothing starts once the program is asked to stop
    }
    PriseDuBus prise(bus);
    std::string probleme = prise.Probleme();
    if (probleme.empty()) {
        probleme = bus.RefusCommande(BitsBlocControle(MemoireChoisie(etat)), cadre.Ecriture);
    }
    if (!probleme.empty()) {
        ecran.Message(probleme, cadre.Titre, Icone::Avertissement);
        ecran.FocusGrille();
        return;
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
        prise.Rendre();
        ecran.ProgressionPosition(0);
        ecran.Statut("", FondStatut::Repos);
        return;
    }
    // A failed bus says so, whatever the body concluded from what came back.
    const PanneAcces panne = bus.Panne();
    prise.Rendre();  // not held while a box waits for the user

    if (fin.BarrePleine && !panne) {
        ecran.ProgressionPosition(taille);
    }
    if (fin.Lu != nullptr) {
        fin.Lu->Publier();  // the grid follows
    }
    if (panne) {
        ecran.Message(TextePanne(panne, Langue::Francais), cadre.Titre, Icone::Avertissement);
    } else {
        if (!fin.StatutFin.empty()) {
            ecran.Statut(fin.StatutFin, FondStatut::Operation);
        }
        if (!fin.Texte.empty()) {
            ecran.Message(fin.Texte, cadre.Titre, Icone::Aucune);
        }
    }
    ecran.ProgressionPosition(0);
    ecran.Statut("", FondStatut::Repos);
    ecran.FocusGrille();
}

bool LireDepuisZero(BusI2c& bus, const EntreeMemoire& memoire, std::span<std::uint8_t> destination,
                    int pas, Ecran& ecran) {
    return LireDepuis(bus, memoire, 0, destination, pas, ecran);
}

bool LireDepuis(BusI2c& bus, const EntreeMemoire& memoire, int debut,
                std::span<std::uint8_t> destination, int pas, Ecran& ecran) {
    const std::uint8_t octets[2] = {static_cast<std::uint8_t>((debut >> 8) & 0xFF),
                                    static_cast<std::uint8_t>(debut & 0xFF)};
    const auto adresse =
        std::span<const std::uint8_t>(octets).last(static_cast<std::size_t>(memoire.OctetsAdresse));
    const SuiviLecture suivi{pas, [&ecran](int i) { ecran.ProgressionPosition(i); }};
    return bus.LireSequentiel(OctetControleEcriture(memoire, debut), adresse, destination, suivi)
        .Acquittee();
}

}  // namespace valdorne::peripherique
