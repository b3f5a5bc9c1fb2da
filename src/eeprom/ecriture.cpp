// SPDX-License-Identifier: GPL-3.0-or-later
#include "eeprom/ecriture.h"

#include <span>

#include "commun/interruption.h"

namespace valdorne {

namespace {

// The chip ignores its control byte while its write cycle runs, so the first
// acknowledged probe marks the end of the cycle. Always 0xA0: any block answers.
ResultatEcriture AttendreFinCycle(BusI2c& bus) {
    for (int sonde = 0; sonde < SondesMaximum && !bus.Arrete(); ++sonde) {
        if (bus.Sonder(0xA0)) {
            return ResultatEcriture::Reussie;
        }
        if (interruption::Demandee()) {
            return ResultatEcriture::Interrompue;
        }
    }
    return ResultatEcriture::CycleSansFin;
}

ResultatEcriture CodeDuRefus(const ResultatTransaction& r) {
    switch (r.Refus) {
        case EtapeI2c::Aucune:
            return ResultatEcriture::Reussie;
        case EtapeI2c::Controle:
        case EtapeI2c::ControleLecture:
            return ResultatEcriture::ControleRefuse;
        case EtapeI2c::Adresse:
            return r.Indice == 0 ? ResultatEcriture::AdresseRefusee
                                 : ResultatEcriture::AdresseBasseRefusee;
        case EtapeI2c::Donnee:
            break;
        case EtapeI2c::Interrompue:
            return ResultatEcriture::Interrompue;
    }
    return ResultatEcriture::DonneeRefusee;
}

ResultatEcriture Ecrire(BusI2c& bus, const EtatProgramme& etat, std::int32_t adresse,
                        const std::uint8_t* donnees, std::int32_t nombre, bool& entamee) {
    entamee = false;
    if (adresse < 0 || adresse >= etat.TailleMemoire) {
        return ResultatEcriture::HorsMemoire;
    }
    const EntreeMemoire& memoire = MemoireChoisie(etat);
    bus.NiveauBroche7(memoire.Broche7AvantEcriture == Broche7::Haute);

    const AdresseI2c a = Adresser(memoire, adresse);
    const ResultatTransaction t = bus.Ecrire(
        a.Controle, a.Mot(), {donnees, static_cast<std::size_t>(nombre > 0 ? nombre : 0)});
    const auto r = CodeDuRefus(t);
    if (r != ResultatEcriture::Reussie) {
        // A STOP after data bytes starts the chip's write cycle, even short.
        entamee = r == ResultatEcriture::Interrompue && t.Indice > 0;
        return r;  // no polling after a failure
    }
    entamee = true;
    return AttendreFinCycle(bus);
}

}  // namespace

ResultatEcriture EcrireOctet(BusI2c& bus, const EtatProgramme& etat, std::int32_t adresse,
                             std::uint8_t valeur) {
    bool entamee = false;
    return Ecrire(bus, etat, adresse, &valeur, 1, entamee);
}

ResultatEcriture EcrirePage(BusI2c& bus, const EtatProgramme& etat, std::int32_t adresse,
                            const std::uint8_t* donnees, std::int32_t nombre) {
    bool entamee = false;
    return Ecrire(bus, etat, adresse, donnees, nombre, entamee);
}

ResultatEcriture EcrirePage(BusI2c& bus, const EtatProgramme& etat, std::int32_t adresse,
                            const std::uint8_t* donnees, std::int32_t nombre, bool& entamee) {
    return Ecrire(bus, etat, adresse, donnees, nombre, entamee);
}

}  // namespace valdorne
