// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kernel's own I2C buses through i2c-dev (/dev/i2c-N): a USB-I2C bridge, a
// board's I2C pins, a spare bus of a PC. The adapter runs each transaction
// itself; the program hands it whole messages with I2C_RDWR:
//  - a write: one message, the control byte's address, then the address and
//    data bytes;
//  - a read: a write message with the address bytes and a read message, under
//    one repeated START; past its first part a long read goes on in further
//    read messages, each from the chip's address counter;
//  - a polling probe: a message of no byte (START, control byte, STOP) where
//    the adapter can send one (it offers I2C_FUNC_SMBUS_QUICK), otherwise a
//    one-byte read (START, control byte | 1, one byte not acknowledged, STOP).
// The adapter says only that a byte was not acknowledged (ENXIO, EREMOTEIO or
// EIO), not which: the stage is then found by looking again, the control byte
// alone first, then the address bytes in writes without data, which change
// nothing in the chip. A chip gone mute since is reported at its control byte,
// and the place of a refused data byte stays unknown (-1).
//
// The chip answers at 0x50 to 0x57 (7-bit) after its A2..A0 pins; the adapter
// on a parallel port grounds them, here they are the user's choice.
// Writes are refused on a PC's SMBus host controller (the memory modules' SPD
// EEPROMs sit there), at any address a kernel driver holds, and, unless
// forced, on a graphics card's display bus (the monitor's EDID sits at 0x50).

#include <cstdint>
#include <string>
#include <string_view>

#include "bus/appels_systeme.h"
#include "bus/bus_controleur.h"

struct i2c_msg;

namespace valdorne {

inline constexpr int LongueurMessageMaximale = 8192;  // i2c-dev's cap on one message

struct OptionsBusNoyau {
    std::string Peripherique = "/dev/i2c-1";
    std::string RacineSys = "/sys";          // empty: no sysfs to ask (the simulated kernel)
    int AdressePuce = AdressePuceParDefaut;  // 0x50..0x57
    bool ForcerPiloteMemoire = false;        // write past the generic EEPROM driver (at24)
    bool ForcerBusAffichage = false;         // write on a graphics card's display bus
};

// "/dev/i2c-3" for "i2c-3" or "/dev/i2c-3" (or another device whose name
// starts with i2c, a link of the user's); empty when the name is none of those.
std::string CheminBusI2c(std::string_view nom);

class BusNoyau : public BusControleur {
  public:
    explicit BusNoyau(OptionsBusNoyau options, AppelsSysteme& systeme = AppelsSystemeReels());
    ~BusNoyau() override;
    BusNoyau(const BusNoyau&) = delete;
    BusNoyau& operator=(const BusNoyau&) = delete;

    const OptionsBusNoyau& Options() const { return options_; }
    int Numero() const { return numero_; }                     // N of the open bus; -1
    const std::string& NomAdaptateur() const { return nom_; }  // as sysfs names it

    ProblemeBus RefusCommande(std::uint8_t bitsBloc, bool ecriture) override;

    ResultatTransaction Ecrire(std::uint8_t controle, std::span<const std::uint8_t> adresse,
                               std::span<const std::uint8_t> donnees) override;
    ResultatTransaction LireSequentiel(std::uint8_t controle, std::span<const std::uint8_t> adresse,
                                       std::span<std::uint8_t> destination,
                                       const SuiviLecture& suivi) override;
    bool Sonder(std::uint8_t controle) override;
    std::int64_t HorlogeNs() override { return systeme_.HorlogeNs(); }

  private:
    // Opens the device and checks with I2C_FUNCS that the adapter does plain I2C.
    ProblemeBus Ouvrir() override { return {.Noyau = OuvrirPeripherique()}; }
    ProblemeNoyau OuvrirPeripherique();
    bool Ouvert() const override { return descripteur_ >= 0; }
    void Fermer() override;
    std::uint16_t Adresse7(std::uint8_t controle) const {
        return BusControleur::Adresse7(controle, options_.AdressePuce);
    }
    // 0, or minus errno; another failure than a refused byte becomes the Panne.
    int Transferer(i2c_msg* messages, int nombre);
    static bool EstRefus(int resultat);
    static bool EstLimiteAdaptateur(int resultat);
    void NoterPanne(int resultat, std::size_t longueur);
    bool SondeBrute(std::uint8_t controle);
    ResultatTransaction Diagnostiquer(std::uint8_t controle, std::span<const std::uint8_t> adresse,
                                      EtapeI2c sinon);
    // Why a write at this 7-bit address is refused; no cause when it is allowed.
    ProblemeNoyau RefusEcriture(std::uint16_t adresse) const;

    OptionsBusNoyau options_;
    AppelsSysteme& systeme_;
    int descripteur_ = -1;
    int numero_ = -1;
    std::string nom_;
    bool hoteSmbus_ = false;
    bool busAffichage_ = false;  // a graphics card's display connector: the EDID at 0x50
    bool sondeVide_ = true;      // probes as messages of no byte
    std::size_t limiteLecture_ = LongueurMessageMaximale;
};

}  // namespace valdorne
