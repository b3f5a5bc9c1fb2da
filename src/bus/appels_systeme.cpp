#include "bus/appels_systeme.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>

namespace valdorne {

namespace {

constexpr unsigned MajeurI2cDev = 89;  // the character devices of i2c-dev

}  // namespace

int AppelsSysteme::Ouvrir(const std::string& chemin) {
    const int fd = ::open(chemin.c_str(), O_RDWR | O_CLOEXEC);
    return fd >= 0 ? fd : -errno;
}

int AppelsSysteme::Ioctl(int descripteur, unsigned long requete, void* argument) {
    const int r = ::ioctl(descripteur, requete, argument);
    return r >= 0 ? r : -errno;
}

void AppelsSysteme::Fermer(int descripteur) {
    ::close(descripteur);
}

int AppelsSysteme::NumeroBusI2c(int descripteur) {
    struct stat etat {};
    if (::fstat(descripteur, &etat) != 0 || !S_ISCHR(etat.st_mode) ||
        major(etat.st_rdev) != MajeurI2cDev) {
        return -1;
    }
    return static_cast<int>(minor(etat.st_rdev));
}

AppelsSysteme& AppelsSystemeReels() {
    static AppelsSysteme reels;
    return reels;
}

}  // namespace valdorne
