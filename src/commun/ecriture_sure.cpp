#include "commun/ecriture_sure.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace valdorne {

namespace {

bool EcrireEnPlace(const std::string& chemin, const std::function<bool(std::FILE*)>& ecrire) {
    std::FILE* f = std::fopen(chemin.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    bool ok = ecrire(f);
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

// A new file beside the target, hidden and named after it so that a leftover
// (after a crash) says where it came from. Created with the usual 0666 & ~umask.
int CreerTemporaire(const std::string& cible, std::string& nomTemporaire) {
    static std::atomic<unsigned> compteur{0};
    const auto barre = cible.rfind('/');
    const std::string dossier = barre == std::string::npos ? "" : cible.substr(0, barre + 1);
    // Keep the temporary name within the usual 255-byte limit of a file name.
    const std::string nom =
        (barre == std::string::npos ? cible : cible.substr(barre + 1)).substr(0, 200);
    for (int essai = 0; essai < 100; ++essai) {
        nomTemporaire = dossier + "." + nom + ".tmp-" + std::to_string(::getpid()) + "-" +
                        std::to_string(compteur++);
        const int fd = ::open(nomTemporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            return fd;
        }
        if (errno != EEXIST) {
            return -1;
        }
    }
    return -1;
}

}  // namespace

bool EcrireFichierEntier(const std::string& chemin, const std::function<bool(std::FILE*)>& ecrire) {
    if (chemin.empty()) {
        return false;
    }
    std::string cible = chemin;
    struct stat etat {};
    if (::lstat(cible.c_str(), &etat) == 0 && S_ISLNK(etat.st_mode)) {
        if (char* reel = ::realpath(cible.c_str(), nullptr)) {
            cible = reel;
            std::free(reel);
        }
    }

    bool existe = false;
    if (::stat(cible.c_str(), &etat) == 0) {
        if (!S_ISREG(etat.st_mode)) {
            return EcrireEnPlace(cible, ecrire);
        }
        if (::faccessat(AT_FDCWD, cible.c_str(), W_OK, AT_EACCESS) != 0) {
            return false;
        }
        existe = true;
    }

    std::string temporaire;
    const int fd = CreerTemporaire(cible, temporaire);
    if (fd < 0) {
        return false;
    }
    if (existe) {
        // Best effort: a file that keeps other permissions is still a saved file.
        (void)::fchmod(fd, etat.st_mode & 07777);
    }
    std::FILE* f = ::fdopen(fd, "wb");
    if (f == nullptr) {
        ::close(fd);
        ::unlink(temporaire.c_str());
        return false;
    }

    // One buffer for a whole memory image: a 64 KiB HEX file goes out in a few writes.
    std::setvbuf(f, nullptr, _IOFBF, 256 * 1024);
    bool ok = ecrire(f);
    ok = ok && std::fflush(f) == 0;
    // Some file systems only report a full disk when the data is written out.
    ok = ok && ::fsync(::fileno(f)) == 0;
    ok = std::fclose(f) == 0 && ok;
    ok = ok && std::rename(temporaire.c_str(), cible.c_str()) == 0;
    if (!ok) {
        ::unlink(temporaire.c_str());
    }
    return ok;
}

}  // namespace valdorne
