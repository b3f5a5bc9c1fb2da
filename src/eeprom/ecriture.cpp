// SPDX-License-Identifier: GPL-3.0-or-later
#include "eeprom/ecriture.h"

#include <span>

#include "commun/interruption.h"

namespace valdorne {

namespace {

// The chip ignores its control byte while its write cycle runs, so the first
// acknowledged probe marks the end of the cycle. Always 0xA0: any block answers.
// Once a stop is asked the probes go on, but no longer than the longest cycle
// of the type's class from the cycle's start: cutting the supply before would
// leave the page neither old nor new.
ResultatEcriture AttendreFinCycle(BusI2c& bus, const EntreeMemoire& memoire) {
    const std::int64_t debut = bus.HorlogeNs();
    const long long plafond = Minimums(memoire.Temps).CycleEcriture;
    for (int sonde = 0; bus.SondeAdmise(sonde, memoire.Temps) && !bus.Arrete(); ++sonde) {
        if (bus.Sonder(ControleEcriture)) {
            return ResultatEcriture::Reussie;
        }
        if (interruption::Demandee() && bus.HorlogeNs() - debut > plafond) {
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
                        const std::uint8_t* donnees, std::int32_t nombre, SuiteEcriture& suite) {
    suite = {};
    if (adresse < 0 || adresse >= etat.TailleMemoire()) {
        return ResultatEcriture::HorsMemoire;
    }
    const EntreeMemoire& memoire = MemoireChoisie(etat);
    bus.NiveauBroche7(memoire.Broche7AvantEcriture == Broche7::Haute);

    const AdresseI2c a = Adresser(memoire, adresse);
    const ResultatTransaction t = bus.Ecrire(
        a.Controle, a.Mot(), {donnees, static_cast<std::size_t>(nombre > 0 ? nombre : 0)});
    const auto r = CodeDuRefus(t);
    if (r == ResultatEcriture::Interrompue && t.Indice > 0) {
        // The STOP after those data bytes started the chip's write cycle.
        suite.Entamee = true;
        if (AttendreFinCycle(bus, memoire) == ResultatEcriture::Reussie) {
            suite.Ecrits = t.Indice;
        }
        return r;
    }
    if (r != ResultatEcriture::Reussie) {
        // Bytes taken before a refused one are written at the STOP (a bus
        // that cannot tell how many says -1); what a failed bus left is not
        // known.
        suite.Entamee = (r == ResultatEcriture::DonneeRefusee && t.Indice != 0) || bus.Arrete();
        return r;  // no polling after a refusal
    }
    suite.Entamee = true;
    // Interrompue: the cycle outlasted its longest, the page is undefined.
    return AttendreFinCycle(bus, memoire);
}

}  // namespace

ResultatEcriture EcrireOctet(BusI2c& bus, const EtatProgramme& etat, std::int32_t adresse,
                             std::uint8_t valeur) {
    SuiteEcriture suite;
    return Ecrire(bus, etat, adresse, &valeur, 1, suite);
}

ResultatEcriture EcrirePage(BusI2c& bus, const EtatProgramme& etat, std::int32_t adresse,
                            const std::uint8_t* donnees, std::int32_t nombre) {
    SuiteEcriture suite;
    return Ecrire(bus, etat, adresse, donnees, nombre, suite);
}

ResultatEcriture EcrirePage(BusI2c& bus, const EtatProgramme& etat, std::int32_t adresse,
                            const std::uint8_t* donnees, std::int32_t nombre,
                            SuiteEcriture& suite) {
    return Ecrire(bus, etat, adresse, donnees, nombre, suite);
}

}  // namespace valdorne
