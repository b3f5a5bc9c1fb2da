#include "eeprom/ecriture.h"

namespace valdorne {

namespace {

// The chip ignores its control byte while its write cycle runs, so the first
// acknowledged probe marks the end of the cycle. Always 0xA0: any block answers.
bool AttendreFinCycle(Programmateur& lien) {
    for (int sonde = 0; sonde < SondesMaximum && !lien.Arrete(); ++sonde) {
        lien.I2cStart();
        const bool acquitte = lien.I2cEnvoyerOctet(0xA0);
        lien.I2cStop();
        if (acquitte) {
            return true;
        }
    }
    return false;
}

ResultatEcriture Ecrire(Programmateur& lien, const EtatProgramme& etat, std::int32_t adresse,
                        const std::uint8_t* donnees, std::int32_t nombre) {
    if (adresse < 0 || adresse >= etat.TailleMemoire) {
        return ResultatEcriture::HorsMemoire;
    }
    const EntreeMemoire& memoire = MemoireChoisie(etat);
    if (memoire.Broche7AvantEcriture == Broche7::Haute) {
        lien.Broche7Haute();
    } else {
        lien.Broche7Masse();
    }

    auto resultat = ResultatEcriture::Reussie;
    lien.I2cStart();
    if (!lien.I2cEnvoyerOctet(OctetControleEcriture(memoire, adresse))) {
        resultat = ResultatEcriture::ControleRefuse;
    } else if (memoire.OctetsAdresse == 2) {
        if (!lien.I2cEnvoyerOctet(static_cast<std::uint8_t>((adresse >> 8) & 0xFF))) {
            resultat = ResultatEcriture::AdresseRefusee;
        } else if (!lien.I2cEnvoyerOctet(static_cast<std::uint8_t>(adresse & 0xFF))) {
            resultat = ResultatEcriture::AdresseBasseRefusee;
        }
    } else if (!lien.I2cEnvoyerOctet(static_cast<std::uint8_t>(adresse & 0xFF))) {
        resultat = ResultatEcriture::AdresseRefusee;
    }
    for (std::int32_t i = 0; resultat == ResultatEcriture::Reussie && i < nombre && !lien.Arrete();
         ++i) {
        if (!lien.I2cEnvoyerOctet(donnees[i])) {
            resultat = ResultatEcriture::DonneeRefusee;
        }
    }
    lien.I2cStop();  // on every path: the bus is left idle

    if (resultat != ResultatEcriture::Reussie) {
        return resultat;  // no polling after a failure
    }
    return AttendreFinCycle(lien) ? ResultatEcriture::Reussie : ResultatEcriture::CycleSansFin;
}

}  // namespace

ResultatEcriture EcrireOctet(Programmateur& lien, const EtatProgramme& etat, std::int32_t adresse,
                             std::uint8_t valeur) {
    return Ecrire(lien, etat, adresse, &valeur, 1);
}

ResultatEcriture EcrirePage(Programmateur& lien, const EtatProgramme& etat, std::int32_t adresse,
                            const std::uint8_t* donnees, std::int32_t nombre) {
    return Ecrire(lien, etat, adresse, donnees, nombre);
}

}  // namespace valdorne
