// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/pilotage_adaptateur.h"

#include <algorithm>

#include "bus/cablage.h"
#include "bus/lien_parallele.h"

namespace valdorne {

PilotageAdaptateur::PilotageAdaptateur(InterfacePort& port, std::uint16_t adressePort,
                                       ClasseTemps classe, ReglageBus reglage)
    : port_(port), adressePort_(adressePort) {
    Regler(classe, reglage);
}

void PilotageAdaptateur::Regler(ClasseTemps classe, ReglageBus reglage) {
    classe_ = &Minimums(classe);
    reglage_ = {std::max(reglage.Lenteur, 1), reglage.Etirement, reglage.Rapide};
    if (temps_.TempsAccesNs > 0) {
        Minuter();  // powered: the port as measured, for the new class
    }
}

void PilotageAdaptateur::Minuter() {
    const bool etait = temps_.Etire;
    temps_.Phases = PhasesNecessaires(*classe_, temps_.TempsAccesNs, reglage_.Lenteur);
    // The fast bus's phases are shorter than the primitives': each is held.
    temps_.Etire = reglage_.Etirement &&
                   (reglage_.Lenteur > 1 || reglage_.Rapide || DemandeEtirement(temps_.Phases));
    if (temps_.Etire && !etait) {
        // Nothing was noted while the bus ran as counted: every phase is
        // taken to start now, the safe side.
        montee_ = descente_ = donnee_ = start_ = stop_ = acces_;
    }
}

// Supply -------------------------------------------------------------------

void PilotageAdaptateur::AlimenterProgrammateur() {
    // The repetition is the supply's settling time; bus traffic follows at
    // once. It is the link's stopwatch too: the port's clock is read around
    // each run of writes, and the quickest run gives the access time (a
    // preempted run can only look slower, and slower would be unsafe).
    constexpr int Tranche = 100;
    static_assert(cablage::EcrituresMiseSousTension % Tranche == 0);
    const long long premiere = acces_;
    long long plusCourte = -1;
    std::int64_t debut = port_.HorlogeNs();
    for (int i = 0; i < cablage::EcrituresMiseSousTension; ++i) {
        port_.EcrirePort(adressePort_, cablage::ValeurAlimente);
        if ((i + 1) % Tranche == 0) {
            const std::int64_t fin = port_.HorlogeNs();
            if (plusCourte < 0 || fin - debut < plusCourte) {
                plusCourte = fin - debut;
            }
            debut = fin;
        }
    }

    temps_.TempsAccesNs = std::max<long long>(plusCourte / Tranche, 1);
    Minuter();

    // The bus came up idle, SCL high, with the first of these writes.
    acces_ = premiere + cablage::EcrituresMiseSousTension;
    montee_ = stop_ = premiere;
    descente_ = donnee_ = start_ = Jamais;
    latchLu_ = false;
}

void PilotageAdaptateur::CouperProgrammateur() {
    // After a failed access the port is left alone but for this: the chip
    // must not stay powered with pin 7 low.
    if (Arrete()) {
        port_.EcrireMalgrePanne(adressePort_, cablage::ValeurCoupe);
    } else {
        port_.EcrirePort(adressePort_, cablage::ValeurCoupe);
    }
    ++acces_;
    latchLu_ = false;
}

// Single-bit operations ------------------------------------------------------
// No shadow copy: the latch is read back before every write, and that read is
// part of the bus timing.

void PilotageAdaptateur::PositionnerBit(std::uint8_t masque) {
    const std::uint8_t v = LireLatch();
    EcrireLatch(v, static_cast<std::uint8_t>(v | masque));
}

void PilotageAdaptateur::EffacerBit(std::uint8_t masque) {
    const std::uint8_t v = LireLatch();
    EcrireLatch(v, static_cast<std::uint8_t>(v & ~masque));
}

// Stretching. The operation is the same read, then write; with --slow N each
// access counts N times (the read is repeated), and a write that would close
// a phase too early waits behind more reads of the latch, which change no
// line. Only the time between the edges grows.

std::uint8_t PilotageAdaptateur::LireLatchCompte() {
    ++acces_;
    return port_.LirePort(adressePort_);
}

std::uint8_t PilotageAdaptateur::LireLatch() {
    if (!temps_.Etire) {
        return port_.LirePort(adressePort_);
    }
    std::uint8_t v = 0;
    for (int i = 0; i < 2 * reglage_.Lenteur - 1; ++i) {
        v = LireLatchCompte();
    }
    return v;
}

void PilotageAdaptateur::EcrireLatch(std::uint8_t avant, std::uint8_t apres) {
    if (!temps_.Etire) {
        port_.EcrirePort(adressePort_, apres);
        return;
    }
    for (long long attente = Attente(avant, apres); attente > 0; --attente) {
        LireLatchCompte();
    }
    port_.EcrirePort(adressePort_, apres);
    Noter(avant, apres);
    ++acces_;
}

// How many more accesses the write from `avant` to `apres` must wait for, so
// that the phase it closes lasts what the chip needs.
long long PilotageAdaptateur::Attente(std::uint8_t avant, std::uint8_t apres) const {
    const PhasesBus& p = temps_.Phases;
    const bool sclAvant = avant & cablage::Scl, sclApres = apres & cablage::Scl;
    const bool sdaBouge = (avant ^ apres) & cablage::SdaTireeBas;
    long long permise = acces_;  // the first access number the write may take
    auto auMoins = [&](long long depuis, int phase) {
        permise = std::max(permise, depuis + phase);
    };
    if (!sclAvant && sclApres) {
        auMoins(descente_, p.Bas);
        auMoins(donnee_, p.PreparationDonnee);
        auMoins(montee_, p.Periode);
    } else if (sclAvant && !sclApres) {
        auMoins(montee_, p.Haut);
        auMoins(descente_, p.Periode);
        if (start_ >= montee_) {
            auMoins(start_, p.MaintienStart);
        }
    } else if (sclAvant && sdaBouge) {
        if (apres & cablage::SdaTireeBas) {  // START
            auMoins(montee_, p.PreparationStart);
            auMoins(stop_, p.BusLibre);
        } else {  // STOP
            auMoins(montee_, p.PreparationStop);
        }
    }
    return permise - acces_;
}

void PilotageAdaptateur::Noter(std::uint8_t avant, std::uint8_t apres) {
    const bool sclAvant = avant & cablage::Scl, sclApres = apres & cablage::Scl;
    if (sclAvant != sclApres) {
        (sclApres ? montee_ : descente_) = acces_;
    } else if ((avant ^ apres) & cablage::SdaTireeBas) {
        if (!sclApres) {
            donnee_ = acces_;
        } else {
            ((apres & cablage::SdaTireeBas) ? start_ : stop_) = acces_;
        }
    }
}

void PilotageAdaptateur::SclHaut() {
    PositionnerBit(cablage::Scl);
}
void PilotageAdaptateur::SclBas() {
    EffacerBit(cablage::Scl);
}
void PilotageAdaptateur::SdaTirerBas() {
    PositionnerBit(cablage::SdaTireeBas);
}
void PilotageAdaptateur::SdaLiberer() {
    EffacerBit(cablage::SdaTireeBas);
}
void PilotageAdaptateur::Broche7Haute() {
    PositionnerBit(cablage::Broche7Libre);
}
void PilotageAdaptateur::Broche7Masse() {
    EffacerBit(cablage::Broche7Libre);
}

int PilotageAdaptateur::LireSda() {
    if (temps_.Etire) {
        AvantLectureEtiree();
    }
    const auto statut = port_.LirePort(static_cast<std::uint16_t>(adressePort_ + 1));
    return (statut >> cablage::BitSdaStatut) & 1;
}

void PilotageAdaptateur::AvantLectureEtiree() {
    for (int i = 1; i < reglage_.Lenteur; ++i) {
        LireLatchCompte();
    }
    ++acces_;  // the status read itself
}

// I2C primitives -------------------------------------------------------------

void PilotageAdaptateur::I2cStart() {
    if (reglage_.Rapide) {
        StartRapide();
        return;
    }
    // From an idle bus, or from SCL low / SDA released for a repeated START.
    SdaLiberer();
    SclHaut();
    SdaTirerBas();  // SDA falls while SCL is high
    SclBas();
    SdaLiberer();
}

void PilotageAdaptateur::I2cStop() {
    if (reglage_.Rapide) {
        StopRapide();
        return;
    }
    // On an idle bus the first step is itself a START.
    SdaTirerBas();
    SclHaut();
    SdaLiberer();  // SDA rises while SCL is high
}

void PilotageAdaptateur::I2cImpulsionHorloge() {
    if (reglage_.Rapide) {
        latchLu_ = false;
        Vers(cablage::Scl, false);
        Vers(cablage::Scl, true);
        Vers(cablage::Scl, false);
        return;
    }
    // SCL held high for three writes: the slave's setup time.
    SclBas();
    SclHaut();
    SclHaut();
    SclHaut();
    SclBas();
}

bool PilotageAdaptateur::I2cLireAcquittement() {
    if (reglage_.Rapide) {
        latchLu_ = false;
        return AcquittementRapide();
    }
    SclBas();
    SdaLiberer();  // the receiver may now hold SDA low
    SclHaut();
    SclHaut();
    const int s = LireSda();
    SclBas();
    return s == 0;
}

bool PilotageAdaptateur::I2cEnvoyerOctet(std::uint8_t octet) {
    if (reglage_.Rapide) {
        return EnvoyerRapide(octet);
    }
    SclBas();
    for (int i = 7; i >= 0; --i) {
        if ((octet >> i) & 1) {
            SdaLiberer();
        } else {
            SdaTirerBas();
        }
        I2cImpulsionHorloge();
        SdaLiberer();
    }
    return I2cLireAcquittement();  // the ninth clock, answered or not
}

std::uint8_t PilotageAdaptateur::I2cLireOctet(int acquitter) {
    if (reglage_.Rapide) {
        return LireRapide(acquitter);
    }
    // SCL is low on entry: every primitive but I2cStop leaves it so.
    SdaLiberer();
    int valeur = 0;
    for (int i = 7; i >= 0; --i) {
        SclHaut();
        valeur += LireSda() << i;
        SclBas();
    }
    if (acquitter == 1) {
        SdaTirerBas();
    }
    I2cImpulsionHorloge();
    SdaLiberer();
    return static_cast<std::uint8_t>(valeur);
}

// The fast bus ------------------------------------------------------------------
// The same conditions and bits, with no write that changes nothing: the latch
// read before each write says where the lines are, and a step they already
// meet passes its read on to the next step's write. Exit states as above.

void PilotageAdaptateur::Vers(std::uint8_t masque, bool positionner) {
    if (!latchLu_) {
        latch_ = LireLatch();
        latchLu_ = true;
    }
    const auto n = static_cast<std::uint8_t>(positionner ? latch_ | masque : latch_ & ~masque);
    if (n != latch_) {
        EcrireLatch(latch_, n);
        latchLu_ = false;
    }
}

void PilotageAdaptateur::StartRapide() {
    // From an idle bus: SDA falls at once. From SCL low, SDA released (a
    // repeated START): SCL rises first.
    latchLu_ = false;
    Vers(cablage::SdaTireeBas, false);
    Vers(cablage::Scl, true);
    Vers(cablage::SdaTireeBas, true);  // SDA falls while SCL is high
    Vers(cablage::Scl, false);
    Vers(cablage::SdaTireeBas, false);
}

void PilotageAdaptateur::StopRapide() {
    // From SCL low; on an idle bus the first step is itself a START.
    latchLu_ = false;
    Vers(cablage::SdaTireeBas, true);
    Vers(cablage::Scl, true);
    Vers(cablage::SdaTireeBas, false);  // SDA rises while SCL is high
}

bool PilotageAdaptateur::AcquittementRapide() {
    Vers(cablage::Scl, false);
    Vers(cablage::SdaTireeBas, false);  // the receiver may now hold SDA low
    Vers(cablage::Scl, true);
    const int s = LireSda();
    Vers(cablage::Scl, false);
    return s == 0;
}

bool PilotageAdaptateur::EnvoyerRapide(std::uint8_t octet) {
    // SDA stays as it is from one bit to the next when they are equal.
    latchLu_ = false;
    Vers(cablage::Scl, false);
    for (int i = 7; i >= 0; --i) {
        Vers(cablage::SdaTireeBas, ((octet >> i) & 1) == 0);
        Vers(cablage::Scl, true);
        Vers(cablage::Scl, false);
    }
    return AcquittementRapide();  // the ninth clock, answered or not
}

std::uint8_t PilotageAdaptateur::LireRapide(int acquitter) {
    latchLu_ = false;
    Vers(cablage::SdaTireeBas, false);  // the sender drives SDA
    int valeur = 0;
    for (int i = 7; i >= 0; --i) {
        Vers(cablage::Scl, true);
        valeur += LireSda() << i;
        Vers(cablage::Scl, false);
    }
    const bool acquitte = acquitter == 1;
    if (acquitte) {
        Vers(cablage::SdaTireeBas, true);
    }
    Vers(cablage::Scl, true);
    Vers(cablage::Scl, false);
    if (acquitte) {
        Vers(cablage::SdaTireeBas, false);
    }
    return static_cast<std::uint8_t>(valeur);
}

void CouperSurPortPris(InterfacePort& port, std::uint16_t adresse) {
    LienParallele bus(port, adresse);
    const PriseDuBus prise(bus);
    if (prise.Tenue()) {
        PilotageAdaptateur(port, adresse).CouperProgrammateur();
    }
}

}  // namespace valdorne
