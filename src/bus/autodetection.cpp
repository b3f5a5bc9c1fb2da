// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/autodetection.h"

#include <array>

#include "bus/lien_parallele.h"
#include "bus/pilotage_adaptateur.h"

namespace valdorne {

void LPTactif(int numero, EtatProgramme& etat) {
    if (const std::uint16_t adresse = AdresseDuLPT(numero)) {
        etat.AdressePort = adresse;
    }
}

ResultatSonde SondePresence(InterfacePort& port, EtatProgramme& etat, std::uint16_t adresse,
                            ClasseTemps classe) {
    etat.AdressePort = adresse;
    PilotageAdaptateur lien(port, etat.AdressePort, classe, etat.Bus);
    ResultatSonde r;
    lien.AlimenterProgrammateur();
    lien.I2cStop();  // a START then a STOP on the idle bus; leaves it idle
    lien.SdaLiberer();
    r.haut = lien.LireSda();  // high through the adapter's own pull-up
    lien.SdaTirerBas();
    r.bas = lien.LireSda();  // low through its transistor
    lien.I2cStop();
    lien.CouperProgrammateur();
    return r;
}

Autodetection DetecterProgrammateur(InterfacePort& port, EtatProgramme& etat, ClasseTemps classe) {
    const std::uint16_t sauvee = etat.AdressePort;
    std::array<ResultatSonde, 3> resultats;
    std::array<ProblemePort, 3> problemes;
    PanneAcces pannes;  // the first port that failed
    // Each port is taken for its own probe and given back at once; one that
    // cannot be taken is not probed, and its reason waits for the verdict.
    for (std::size_t i = 0; i < AdressesLPT.size(); ++i) {
        LienParallele lien(port, AdressesLPT[i]);
        PriseDuBus prise(lien);
        problemes[i] = prise.Probleme().Port;
        if (prise.Tenue()) {
            resultats[i] = SondePresence(port, etat, AdressesLPT[i], classe);
            if (PanneAcces panne = port.Panne(AdressesLPT[i])) {
                resultats[i] = {};  // lines read from a port that failed mean nothing
                if (!pannes) {
                    pannes = std::move(panne);
                }
            }
        }
    }
    etat.AdressePort = sauvee;

    Autodetection d;
    for (std::size_t i = 0; i < AdressesLPT.size(); ++i) {
        if (resultats[i].Repond()) {
            d.Trouve = static_cast<int>(i) + 1;
        }
    }
    if (d.Trouve == 0) {
        // On real ports "not connected" would mislead when a port exists but
        // cannot be opened, or when the machine has no port at all: say why.
        bool aucunPresent = true;
        for (std::size_t i = 0; i < AdressesLPT.size() && !d.Probleme.Existe(); ++i) {
            if (port.PortPresent(AdressesLPT[i])) {
                aucunPresent = false;
                d.Probleme = problemes[i];
            }
        }
        if (aucunPresent) {
            d.Probleme = problemes[0];
        }
        d.Panne = std::move(pannes);
    }
    return d;
}

}  // namespace valdorne
