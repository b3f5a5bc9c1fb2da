#include "eeprom/commande_peripherique.h"

#include <string>

namespace valdorne::peripherique {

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
