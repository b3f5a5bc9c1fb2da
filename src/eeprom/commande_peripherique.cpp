#include "eeprom/commande_peripherique.h"

#include <memory>
#include <new>
#include <string>

namespace valdorne::peripherique {

namespace {

bool PortUtilisable(const EtatProgramme& etat, InterfacePort& port, Ecran& ecran,
                    std::string_view titre) {
    const std::string probleme = port.ProblemeAcces(etat.AdressePort);
    if (probleme.empty()) {
        return true;
    }
    ecran.Message(probleme, titre, Icone::Avertissement);
    ecran.FocusGrille();
    return false;
}

}  // namespace

void ExecuterCommande(const EtatProgramme& etat, InterfacePort& port, Ecran& ecran,
                      const CadreCommande& cadre, const CorpsCommande& corps) {
    if (!PortUtilisable(etat, port, ecran, cadre.Titre)) {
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
    Programmateur lien(port, etat.AdressePort);
    lien.AlimenterProgrammateur();
    Deroulement deroulement{lien, {zone.get(), zone ? cadre.ZoneTemporaire : 0}};
    const Conclusion fin = corps(deroulement);
    if (cadre.StopFinal) {
        lien.I2cStop();
    }
    lien.CouperProgrammateur();  // before anything is shown
    zone.reset();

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

bool AdresserLectureDepuisZero(Programmateur& lien, const EntreeMemoire& memoire) {
    // A dummy write sets the chip's address counter; the read then runs on from it.
    lien.I2cStart();
    if (!lien.I2cEnvoyerOctet(0xA0)) {
        return false;
    }
    for (int i = 0; i < memoire.OctetsAdresse; ++i) {
        if (!lien.I2cEnvoyerOctet(0x00)) {
            return false;
        }
    }
    lien.I2cStart();
    return lien.I2cEnvoyerOctet(0xA1);
}

void LireOctetsAcquittes(Programmateur& lien, std::uint8_t* destination, int taille, int pas,
                         Ecran& ecran) {
    for (int i = 0; i < taille - 1; ++i) {
        if (i % pas == pas - 1) {
            ecran.ProgressionPosition(i);
        }
        destination[i] = lien.I2cLireOctet(1);
    }
}

}  // namespace valdorne::peripherique
