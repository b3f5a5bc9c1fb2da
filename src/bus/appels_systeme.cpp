// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/appels_systeme.h"

#include <fcntl.h>
#include <linux/major.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>

#include "bus/horloge_hote.h"

namespace valdorne {

namespace {

constexpr unsigned MajeurI2cDev = 89;  // the character devices of i2c-dev

// The minor of the open character device when its major is `majeur`, -1 otherwise.
int Mineur(int descripteur, unsigned majeur) {
    struct stat etat {};
    if (::fstat(descripteur, &etat) != 0 || !S_ISCHR(etat.st_mode) ||
        major(etat.st_rdev) != majeur) {
        return -1;
    }
    return static_cast<int>(minor(etat.st_rdev));
}

}  // namespace

int AppelsSysteme::Ouvrir(const std::string& chemin) {
    // Whatever the user named: a terminal must not become ours, and a serial
    // line or a FIFO must not hold the open.
    const int fd = ::open(chemin.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return -errno;
    }
    const int drapeaux = ::fcntl(fd, F_GETFL);
    if (drapeaux >= 0) {
        (void)::fcntl(fd, F_SETFL, drapeaux & ~O_NONBLOCK);
    }
    return fd;
}

int AppelsSysteme::Ioctl(int descripteur, unsigned long requete, void* argument) {
    const int r = ::ioctl(descripteur, requete, argument);
    return r >= 0 ? r : -errno;
}

void AppelsSysteme::Fermer(int descripteur) {
    ::close(descripteur);
}

int AppelsSysteme::NumeroParport(int descripteur) {
    return Mineur(descripteur, PP_MAJOR);
}

int AppelsSysteme::NumeroBusI2c(int descripteur) {
    return Mineur(descripteur, MajeurI2cDev);
}

long long AppelsSysteme::HorlogeNs() {
    return HorlogeHoteNs();
}

AppelsSysteme& AppelsSystemeReels() {
    static AppelsSysteme reels;
    return reels;
}

}  // namespace valdorne
