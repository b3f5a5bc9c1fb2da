// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system calls the kernel backends make (ppdev, i2c-dev), so that tests
// can play the kernel. Results are 0 or more (a descriptor, an ioctl's answer)
// on success, minus errno on failure.

#include <string>

namespace valdorne {

class AppelsSysteme {
  public:
    virtual ~AppelsSysteme() = default;
    virtual int Ouvrir(const std::string& chemin);
    virtual int Ioctl(int descripteur, unsigned long requete, void* argument);
    virtual void Fermer(int descripteur);
    // N when the open file is the ppdev device of parportN (whatever name led
    // to it: a symbolic link, a name of the user's), -1 when it is not one.
    virtual int NumeroParport(int descripteur);
    // N when the open file is the i2c-dev device of bus N (whatever name led
    // to it), -1 when it is not one.
    virtual int NumeroBusI2c(int descripteur);
    // A steady clock in ns, for the time limits the backends keep.
    virtual long long HorlogeNs();
};
AppelsSysteme& AppelsSystemeReels();

}  // namespace valdorne
