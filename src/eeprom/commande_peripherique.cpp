#include "eeprom/commande_peripherique.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "bus/autodetection.h"

namespace valdorne::peripherique {

std::string TextePanne(const PanneAcces& panne, std::uint16_t adresseBase) {
    const int numero = NumeroDuLPT(adresseBase);
    const std::string port = numero != 0 ? "LPT" + std::to_string(numero) : "parallèle";
    return "Le port " + port + " (" + panne.Peripherique +
           ") a cessé de répondre : " + std::strerror(panne.Erreur) +
           ".\nLa commande a été arrêtée. Vérifiez la carte ou l'adaptateur du port, "
           "puis recommencez.";
}

void ExecuterCommande(const EtatProgramme& etat, InterfacePort& port, Ecran& ecran,
                      const CadreCommande& cadre, const CorpsCommande& corps) {
    // A port the system will not let us use would look like a missing chip.
    PriseDuPort prise(port, etat.AdressePort);
    if (!prise.Probleme().empty()) {
        ecran.Message(prise.Probleme(), cadre.Titre, Icone::Avertissement);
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
    const int taille = etat.TailleMemoire;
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
    // A lost port says so, whatever the body concluded from the lines it read.
    const PanneAcces panne = port.Panne(etat.AdressePort);
    prise.Rendre();  // not held while a box waits for the user

    if (fin.BarrePleine && !panne) {
        ecran.ProgressionPosition(taille);
    }
    if (fin.Redessiner) {
        ecran.AfficherBuffer();
    }
    if (panne) {
        ecran.Message(TextePanne(panne, etat.AdressePort), cadre.Titre, Icone::Avertissement);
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

bool LireOctetsAcquittes(Programmateur& lien, std::uint8_t* destination, int taille, int pas,
                         Ecran& ecran) {
    for (int i = 0; i < taille - 1; ++i) {
        if (i % pas == pas - 1) {
            ecran.ProgressionPosition(i);
        }
        const std::uint8_t octet = lien.I2cLireOctet(1);
        if (lien.Arrete()) {
            return false;  // that byte came from a port that no longer answers
        }
        destination[i] = octet;
    }
    return true;
}

}  // namespace valdorne::peripherique
