// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// i2c-dev as the simulated set-up plays it: one bus, /dev/i2c-N, whose adapter
// clocks every I2C_RDWR message into the simulated chip bit by bit, with the
// parallel adapter's own primitives. So the chip is exactly as strict as on
// the parallel port (page roll-over, write cycle, block bits, its faults), and
// the set-up's trace shows the bus. Nothing real is opened.
//
// The kernel's own rules are kept: no more than 42 messages and 8,192 bytes a
// message (EINVAL), nothing but SMBus on an adapter without I2C_FUNC_I2C, and
// an adapter's limits refused with EOPNOTSUPP.

#include <linux/i2c.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "bus/appels_systeme.h"
#include "bus/bus_noyau.h"
#include "bus/pilotage_adaptateur.h"
#include "simulation/ports_simules.h"

struct i2c_rdwr_ioctl_data;

namespace valdorne {

// What the simulated adapter is like: these differ from one real adapter to another.
struct AdaptateurI2cSimule {
    int Numero = 1;                                                // N of /dev/i2c-N
    unsigned long Fonctions = I2C_FUNC_I2C | I2C_FUNC_SMBUS_EMUL;  // its I2C_FUNCS answer
    // The longest message it takes: past it, EOPNOTSUPP.
    std::size_t LongueurMaximale = LongueurMessageMaximale;
    bool MessagesSansOctet = true;  // false: a message of no byte gets EOPNOTSUPP
    int ErreurRefus = ENXIO;        // its driver's answer to a byte not acknowledged
};

class NoyauI2cSimule : public AppelsSysteme {
  public:
    // The adapter of the set-up on `adresseAdaptateur` of `ports`, powered, with
    // pin 7 at the level that lets the chip in its socket be written (wired so).
    NoyauI2cSimule(PortsSimules& ports, std::uint16_t adresseAdaptateur,
                   AdaptateurI2cSimule adaptateur = {});

    AdaptateurI2cSimule adaptateur;
    std::string Chemin() const { return "/dev/i2c-" + std::to_string(adaptateur.Numero); }

    int Ouvrir(const std::string& chemin) override;  // only Chemin(); ENOENT for any other
    int Ioctl(int descripteur, unsigned long requete, void* argument) override;
    void Fermer(int descripteur) override;
    int NumeroBusI2c(int descripteur) override;
    long long HorlogeNs() override { return ports_.TempsNs(); }  // the chip's clock

    // What happened, for tests.
    std::size_t Ouverts() const { return ouverts_.size(); }

  private:
    int Transferer(const i2c_rdwr_ioctl_data& donnees);

    PortsSimules& ports_;
    PilotageAdaptateur lien_;
    std::set<int> ouverts_;
    int suivant_ = 3;
};

}  // namespace valdorne
