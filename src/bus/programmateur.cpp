#include "bus/programmateur.h"

#include "bus/cablage.h"

namespace valdorne {

// Supply -------------------------------------------------------------------

void Programmateur::AlimenterProgrammateur() {
    // The repetition is the supply's settling time; bus traffic follows at once.
    for (int i = 0; i < cablage::EcrituresMiseSousTension; ++i) {
        port_.EcrirePort(adressePort_, cablage::ValeurAlimente);
    }
}

void Programmateur::CouperProgrammateur() {
    port_.EcrirePort(adressePort_, cablage::ValeurCoupe);
}

// Single-bit operations ------------------------------------------------------
// No shadow copy: the latch is read back before every write, and that read is
// part of the bus timing.

void Programmateur::PositionnerBit(std::uint8_t masque) {
    const std::uint16_t adresse = adressePort_;
    const auto v = port_.LirePort(adresse);
    port_.EcrirePort(adresse, static_cast<std::uint8_t>(v | masque));
}

void Programmateur::EffacerBit(std::uint8_t masque) {
    const std::uint16_t adresse = adressePort_;
    const auto v = port_.LirePort(adresse);
    port_.EcrirePort(adresse, static_cast<std::uint8_t>(v & ~masque));
}

void Programmateur::SclHaut() {
    PositionnerBit(cablage::Scl);
}
void Programmateur::SclBas() {
    EffacerBit(cablage::Scl);
}
void Programmateur::SdaTirerBas() {
    PositionnerBit(cablage::SdaTireeBas);
}
void Programmateur::SdaLiberer() {
    EffacerBit(cablage::SdaTireeBas);
}
void Programmateur::Broche7Haute() {
    PositionnerBit(cablage::Broche7Libre);
}
void Programmateur::Broche7Masse() {
    EffacerBit(cablage::Broche7Libre);
}

int Programmateur::LireSda() {
    const auto statut = port_.LirePort(static_cast<std::uint16_t>(adressePort_ + 1));
    return (statut >> cablage::BitSdaStatut) & 1;
}

// I2C primitives -------------------------------------------------------------

void Programmateur::I2cStart() {
    // From an idle bus, or from SCL low / SDA released for a repeated START.
    SdaLiberer();
    SclHaut();
    SdaTirerBas();  // SDA falls while SCL is high
    SclBas();
    SdaLiberer();
}

void Programmateur::I2cStop() {
    // On an idle bus the first step is itself a START.
    SdaTirerBas();
    SclHaut();
    SdaLiberer();  // SDA rises while SCL is high
}

void Programmateur::I2cImpulsionHorloge() {
    // SCL held high for three writes: the slave's setup time.
    SclBas();
    SclHaut();
    SclHaut();
    SclHaut();
    SclBas();
}

bool Programmateur::I2cLireAcquittement() {
    SclBas();
    SdaLiberer();  // the receiver may now hold SDA low
    SclHaut();
    SclHaut();
    const int s = LireSda();
    SclBas();
    return s == 0;
}

bool Programmateur::I2cEnvoyerOctet(std::uint8_t octet) {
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

std::uint8_t Programmateur::I2cLireOctet(int acquitter) {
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

void CouperSurPortPris(InterfacePort& port, std::uint16_t adresse) {
    const PriseDuPort prise(port, adresse);
    if (prise.Probleme().empty()) {
        Programmateur(port, adresse).CouperProgrammateur();
    }
}

}  // namespace valdorne
