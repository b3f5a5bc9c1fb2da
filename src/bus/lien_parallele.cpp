// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/lien_parallele.h"

#include "commun/interruption.h"

namespace valdorne {

ProblemeBus LienParallele::ProblemeAcces() {
    return {.Port = lien_.Port().ProblemeAcces(lien_.AdressePort())};
}

void LienParallele::Liberer() {
    lien_.Port().Liberer(lien_.AdressePort());
}

PanneAcces LienParallele::Panne() {
    return lien_.Port().Panne(lien_.AdressePort());
}

void LienParallele::Alimenter() {
    lien_.AlimenterProgrammateur();
}

void LienParallele::Couper() {
    lien_.CouperProgrammateur();
}

void LienParallele::NiveauBroche7(bool haute) {
    if (haute) {
        lien_.Broche7Haute();
    } else {
        lien_.Broche7Masse();
    }
}

ResultatTransaction LienParallele::Adresser(std::uint8_t controle,
                                            std::span<const std::uint8_t> adresse) {
    lien_.I2cStart();
    if (!lien_.I2cEnvoyerOctet(controle)) {
        return {EtapeI2c::Controle, 0};
    }
    for (std::size_t i = 0; i < adresse.size() && !lien_.Arrete(); ++i) {
        if (interruption::Demandee()) {
            return {EtapeI2c::Interrompue, 0};
        }
        if (!lien_.I2cEnvoyerOctet(adresse[i])) {
            return {EtapeI2c::Adresse, static_cast<int>(i)};
        }
    }
    return {};
}

ResultatTransaction LienParallele::Ecrire(std::uint8_t controle,
                                          std::span<const std::uint8_t> adresse,
                                          std::span<const std::uint8_t> donnees) {
    if (interruption::Demandee()) {
        return {EtapeI2c::Interrompue, 0};
    }
    ResultatTransaction r = Adresser(controle, adresse);
    for (std::size_t i = 0; r.Acquittee() && i < donnees.size() && !lien_.Arrete(); ++i) {
        if (interruption::Demandee()) {
            r = {EtapeI2c::Interrompue, static_cast<int>(i)};
        } else if (!lien_.I2cEnvoyerOctet(donnees[i])) {
            r = {EtapeI2c::Donnee, static_cast<int>(i)};
        }
    }
    lien_.I2cStop();
    return r;
}

ResultatTransaction LienParallele::LireSequentiel(std::uint8_t controle,
                                                  std::span<const std::uint8_t> adresse,
                                                  std::span<std::uint8_t> destination,
                                                  const SuiviLecture& suivi) {
    if (interruption::Demandee()) {
        return {EtapeI2c::Interrompue, 0};
    }
    // A dummy write sets the chip's address counter; the read runs on from it.
    ResultatTransaction r = Adresser(controle, adresse);
    if (r.Acquittee() && interruption::Demandee()) {
        r = {EtapeI2c::Interrompue, 0};
    }
    if (r.Acquittee()) {
        lien_.I2cStart();
        if (!lien_.I2cEnvoyerOctet(static_cast<std::uint8_t>(controle | 1))) {
            r = {EtapeI2c::ControleLecture, 0};
        }
    }
    // A chip that refused any of it sends nothing: the released line would
    // read as 0xFF, so not a single byte is taken.
    if (r.Acquittee() && !destination.empty()) {
        const std::size_t dernier = destination.size() - 1;
        for (std::size_t i = 0; i <= dernier; ++i) {
            // A stop asked: this byte, without acknowledge, ends the read, so
            // that the chip lets go of SDA and STOP can follow.
            const bool fin = i == dernier || interruption::Demandee();
            if (!fin) {
                suivi.Parcourir(i, i + 1, destination.size());
            }
            const std::uint8_t octet = lien_.I2cLireOctet(fin ? 0 : 1);
            if (lien_.Arrete()) {
                break;  // that byte came from a port that no longer answers
            }
            destination[i] = octet;
            if (fin && i < dernier) {
                r = {EtapeI2c::Interrompue, static_cast<int>(i) + 1};
                break;
            }
        }
    }
    lien_.I2cStop();
    return r;
}

bool LienParallele::Sonder(std::uint8_t controle) {
    if (lien_.Arrete()) {
        return false;
    }
    lien_.I2cStart();
    const bool acquitte = lien_.I2cEnvoyerOctet(controle);
    lien_.I2cStop();
    return acquitte;
}

}  // namespace valdorne
