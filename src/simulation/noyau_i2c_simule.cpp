// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/noyau_i2c_simule.h"

#include <linux/i2c-dev.h>

namespace valdorne {

NoyauI2cSimule::NoyauI2cSimule(PortsSimules& ports, std::uint16_t adresseAdaptateur,
                               AdaptateurI2cSimule a)
    : adaptateur(a), ports_(ports), lien_(ports, adresseAdaptateur, ClasseTemps::Standard) {
    // Clocked at 100 kHz, as a kernel I2C adapter is unless told otherwise:
    // any chip keeps its timing there.
    lien_.AlimenterProgrammateur();
    // WP to ground for a 24Cxx; pin 7 left high for the PCF8582.
    const EepromSimulee* puce = ports.Puce(adresseAdaptateur);
    if (puce != nullptr && !puce->Modele().EcritSiBroche7Basse) {
        lien_.Broche7Haute();
    } else {
        lien_.Broche7Masse();
    }
}

int NoyauI2cSimule::Ouvrir(const std::string& chemin) {
    if (chemin != Chemin()) {
        return -ENOENT;
    }
    const int fd = suivant_++;
    ouverts_.insert(fd);
    return fd;
}

void NoyauI2cSimule::Fermer(int descripteur) {
    ouverts_.erase(descripteur);
}

int NoyauI2cSimule::NumeroBusI2c(int descripteur) {
    return ouverts_.count(descripteur) ? adaptateur.Numero : -1;
}

int NoyauI2cSimule::Ioctl(int descripteur, unsigned long requete, void* argument) {
    if (!ouverts_.count(descripteur)) {
        return -EBADF;
    }
    switch (requete) {
        case I2C_FUNCS:
            *static_cast<unsigned long*>(argument) = adaptateur.Fonctions;
            return 0;
        case I2C_RDWR:
            return Transferer(*static_cast<const i2c_rdwr_ioctl_data*>(argument));
        default:
            return -ENOTTY;
    }
}

int NoyauI2cSimule::Transferer(const i2c_rdwr_ioctl_data& donnees) {
    if (donnees.nmsgs == 0 || donnees.nmsgs > I2C_RDWR_IOCTL_MAX_MSGS) {
        return -EINVAL;
    }
    for (__u32 i = 0; i < donnees.nmsgs; ++i) {
        if (donnees.msgs[i].len > LongueurMessageMaximale) {
            return -EINVAL;
        }
    }
    if ((adaptateur.Fonctions & I2C_FUNC_I2C) == 0) {
        return -EOPNOTSUPP;  // an SMBus controller has no plain transfers
    }
    for (__u32 i = 0; i < donnees.nmsgs; ++i) {
        const i2c_msg& m = donnees.msgs[i];
        if (m.len > adaptateur.LongueurMaximale || (m.len == 0 && !adaptateur.MessagesSansOctet)) {
            return -EOPNOTSUPP;
        }
    }

    // START before the first message, a repeated START before each other one,
    // STOP after the last or after the first byte not acknowledged.
    for (__u32 i = 0; i < donnees.nmsgs; ++i) {
        const i2c_msg& m = donnees.msgs[i];
        const bool lecture = (m.flags & I2C_M_RD) != 0;
        lien_.I2cStart();
        if (!lien_.I2cEnvoyerOctet(static_cast<std::uint8_t>((m.addr << 1) | (lecture ? 1 : 0)))) {
            lien_.I2cStop();
            return -adaptateur.ErreurRefus;
        }
        for (__u16 j = 0; j < m.len; ++j) {
            if (lecture) {
                m.buf[j] = lien_.I2cLireOctet(j + 1 < m.len ? 1 : 0);
            } else if (!lien_.I2cEnvoyerOctet(m.buf[j])) {
                lien_.I2cStop();
                return -adaptateur.ErreurRefus;
            }
        }
    }
    lien_.I2cStop();
    return static_cast<int>(donnees.nmsgs);
}

}  // namespace valdorne
