// SPDX-License-Identifier: GPL-3.0-or-later
#include "commun/ecriture_sure.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <new>

#include "commun/interruption.h"

namespace valdorne {

namespace {

EchecEcriture Systeme(int erreur) {
    return {.Cause = CauseEcriture::Systeme, .Erreur = erreur};
}

// The failure, naming the final target when links led there from another name.
bool Echouer(EchecEcriture* sortie, EchecEcriture echec, const std::string& chemin = {},
             const std::string& cible = {}) {
    if (sortie != nullptr) {
        if (cible != chemin) {
            echec.Cible = cible;
        }
        *sortie = std::move(echec);
    }
    return false;
}

// The content of a save, made whole before anything on disk is touched: a
// content that fails leaves no trace, and the in-place route knows how much
// it will write. Up to SeuilContenuEnMemoire it is held in memory; past it,
// in a temporary file unlinked at once, so that a large content (a long bus
// trace) costs no memory.
class Contenu {
  public:
    Contenu() = default;
    explicit Contenu(std::string octets) : memoire_(std::move(octets)) {}
    Contenu(const Contenu&) = delete;
    Contenu& operator=(const Contenu&) = delete;
    ~Contenu() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    std::size_t Taille() const { return fd_ >= 0 ? taille_ : memoire_.size(); }

    // f on each piece in order, until it returns nonzero (returned), or the
    // errno of a failed read of the spool; 0 at the end.
    template <typename F>
    int Parcourir(F&& f) const {
        if (fd_ < 0) {
            return memoire_.empty() ? 0 : f(memoire_.data(), memoire_.size());
        }
        std::string tampon(1 << 16, '\0');
        for (std::size_t lu = 0; lu < taille_;) {
            const ssize_t n = ::pread(fd_, tampon.data(), std::min(tampon.size(), taille_ - lu),
                                      static_cast<off_t>(lu));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return n < 0 ? errno : EIO;
            }
            if (const int r = f(tampon.data(), static_cast<std::size_t>(n))) {
                return r;
            }
            lu += static_cast<std::size_t>(n);
        }
        return 0;
    }

    // The content ecrire produces; false when it fails or cannot be kept.
    bool Produire(const std::function<bool(std::FILE*)>& ecrire) {
        static const cookie_io_functions_t fonctions{nullptr, &Contenu::Ajouter, nullptr, nullptr};
        std::FILE* f = ::fopencookie(this, "w", fonctions);
        if (f == nullptr) {
            return false;
        }
        bool ok = ecrire(f);
        ok = std::fclose(f) == 0 && ok && !panne_;
        return ok;
    }

  private:
    static ssize_t Ajouter(void* moi, const char* octets, std::size_t n) {
        return static_cast<Contenu*>(moi)->Ajouter(octets, n) ? static_cast<ssize_t>(n) : -1;
    }
    bool Ajouter(const char* octets, std::size_t n) {
        if (fd_ < 0 && !essaye_ && memoire_.size() + n > SeuilContenuEnMemoire) {
            essaye_ = true;
            Deborder();  // without a temporary file, in memory as a small content
        }
        if (fd_ < 0) {
            memoire_.append(octets, n);
            return true;
        }
        if (!EcrireSpool(octets, n)) {
            panne_ = true;
            return false;
        }
        return true;
    }
    // From memory to the spool, made now; false, and nothing changed, when
    // it cannot be.
    bool Deborder() {
        fd_ = CreerFichierAnonyme();
        if (fd_ < 0) {
            return false;
        }
        if (!EcrireSpool(memoire_.data(), memoire_.size())) {
            ::close(fd_);
            fd_ = -1;
            taille_ = 0;
            return false;
        }
        std::string().swap(memoire_);
        return true;
    }
    bool EcrireSpool(const char* octets, std::size_t n) {
        for (std::size_t fait = 0; fait < n;) {
            const ssize_t e =
                ::pwrite(fd_, octets + fait, n - fait, static_cast<off_t>(taille_ + fait));
            if (e < 0 && errno == EINTR) {
                continue;
            }
            if (e <= 0) {
                return false;
            }
            fait += static_cast<std::size_t>(e);
        }
        taille_ += n;
        return true;
    }

    std::string memoire_;
    int fd_ = -1;
    std::size_t taille_ = 0;  // in the spool
    bool panne_ = false;
    bool essaye_ = false;  // the spool was tried
};

// Every byte out, from offset `position` of a regular file. 0 or errno;
// ecrits, when given, receives how many bytes went out before the end or the
// failure.
int EcrireTout(int fd, const Contenu& contenu, off_t position, std::size_t* ecrits = nullptr) {
    std::size_t fait = 0;
    const int erreur = contenu.Parcourir([&](const char* octets, std::size_t taille) {
        for (std::size_t piece = 0; piece < taille;) {
            const ssize_t n =
                ::pwrite(fd, octets + piece, taille - piece, position + static_cast<off_t>(fait));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return n < 0 ? errno : EIO;
            }
            piece += static_cast<std::size_t>(n);
            fait += static_cast<std::size_t>(n);
        }
        return 0;
    });
    if (ecrits != nullptr) {
        *ecrits = fait;
    }
    return erreur;
}

// A device or a FIFO, written without blocking: the signal handlers restart
// a write, so a reader that stops reading would hold the program past Ctrl+C.
// The wait is made in poll() beside the signals' pipe instead. 0 or errno
// (EINTR: a signal came while the reader held the bytes back).
int EcrireSansBloquer(int fd, const char* octets, std::size_t taille) {
    std::size_t fait = 0;
    bool reveil = interruption::DescripteurReveil() >= 0;
    while (fait < taille) {
        const ssize_t n = ::write(fd, octets + fait, taille - fait);
        if (n > 0) {
            fait += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
            return n < 0 ? errno : EIO;
        }
        if (interruption::Demandee()) {
            return EINTR;
        }
        pollfd attente[2] = {{fd, POLLOUT, 0}, {interruption::DescripteurReveil(), POLLIN, 0}};
        if (::poll(attente, reveil ? 2 : 1, -1) < 0 && errno != EINTR) {
            return errno;
        }
        if (interruption::Demandee()) {
            return EINTR;
        }
        if (reveil && (attente[1].revents & POLLIN) != 0) {
            reveil = false;  // a note the tests forgot: wait on the file alone
        }
    }
    return 0;
}

int EcrireSansBloquer(int fd, const Contenu& contenu) {
    return contenu.Parcourir([fd](const char* octets, std::size_t taille) {
        return EcrireSansBloquer(fd, octets, taille);
    });
}

int LireTout(int fd, std::string& octets, std::size_t taille) {
    octets.resize(taille);
    std::size_t fait = 0;
    while (fait < taille) {
        const ssize_t n =
            ::pread(fd, octets.data() + fait, taille - fait, static_cast<off_t>(fait));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (n == 0) {
            break;  // shorter than it was a moment ago
        }
        fait += static_cast<std::size_t>(n);
    }
    octets.resize(fait);
    return 0;
}

std::string Dossier(const std::string& chemin) {
    const auto barre = chemin.rfind('/');
    return barre == std::string::npos ? "." : barre == 0 ? "/" : chemin.substr(0, barre);
}

// A new file beside the target, hidden and named after it so that a leftover
// (after a crash) says where it came from.
int CreerTemporaire(const std::string& cible, mode_t mode, std::string& nomTemporaire) {
    static std::atomic<unsigned> compteur{0};
    const auto barre = cible.rfind('/');
    const std::string dossier = barre == std::string::npos ? "" : cible.substr(0, barre + 1);
    // Keep the temporary name within the usual 255-byte limit of a file name.
    const std::string nom =
        (barre == std::string::npos ? cible : cible.substr(barre + 1)).substr(0, 200);
    for (int essai = 0; essai < 100; ++essai) {
        nomTemporaire = dossier + "." + nom + ".tmp-" + std::to_string(::getpid()) + "-" +
                        std::to_string(compteur++);
        const int fd = ::open(nomTemporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

enum class Remplacement {
    Fait,
    Echoue,  // the target is as it was, echec says why
    Ferme,   // this route cannot keep what the target has: write it in place
};

// The atomic route. `ancien` is the target's state, nullptr for a new file.
Remplacement Remplacer(const std::string& cible, const Contenu& contenu, const struct stat* ancien,
                       EchecEcriture& echec) {
    std::string temporaire;
    // An existing file's content is never more readable than the file itself.
    const int fd = CreerTemporaire(cible, ancien != nullptr ? 0600 : 0666, temporaire);
    if (fd < 0) {
        echec = Systeme(errno);
        return Remplacement::Ferme;
    }
    const auto abandonner = [&](Remplacement r, int erreur) {
        ::close(fd);
        ::unlink(temporaire.c_str());
        echec = Systeme(erreur);
        return r;
    };

    if (ancien != nullptr) {
        struct stat neuf {};
        if (::fstat(fd, &neuf) != 0) {
            return abandonner(Remplacement::Echoue, errno);
        }
        // Owner first: a change of owner clears the set-id bits the mode then restores.
        if ((neuf.st_uid != ancien->st_uid || neuf.st_gid != ancien->st_gid) &&
            ::fchown(fd, ancien->st_uid, ancien->st_gid) != 0) {
            return abandonner(Remplacement::Ferme, errno);
        }
        if (::fchmod(fd, ancien->st_mode & 07777) != 0) {
            return abandonner(Remplacement::Ferme, errno);
        }
    }
    int erreur = EcrireTout(fd, contenu, 0);
    // Some file systems only report a full disk when the data is written out.
    if (erreur == 0 && ::fsync(fd) != 0) {
        erreur = errno;
    }
    if (erreur != 0) {
        return abandonner(Remplacement::Echoue, erreur);
    }
    if (::close(fd) != 0) {
        erreur = errno;
        ::unlink(temporaire.c_str());
        echec = Systeme(erreur);
        return Remplacement::Echoue;
    }
    if (::rename(temporaire.c_str(), cible.c_str()) != 0) {
        erreur = errno;
        ::unlink(temporaire.c_str());
        echec = Systeme(erreur);
        return Remplacement::Echoue;
    }
    // The new name itself must survive a crash; a folder that will not sync
    // still holds a saved file.
    const int dossier = ::open(Dossier(cible).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dossier >= 0) {
        (void)::fsync(dossier);
        ::close(dossier);
    }
    return Remplacement::Fait;
}

// The in-place route: the same file, so its links, owner and mode stay.
bool EcrireSurPlace(const std::string& cible, const Contenu& contenu, EchecEcriture& echec) {
    struct stat avant {};
    const bool regulier = ::stat(cible.c_str(), &avant) == 0 && S_ISREG(avant.st_mode);
    // Non-blocking: a FIFO without a reader fails now instead of waiting for one.
    const int base = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(cible.c_str(), (regulier ? O_RDWR : O_WRONLY) | base);
    bool lisible = true;
    if (fd < 0 && regulier && errno == EACCES) {
        fd = ::open(cible.c_str(), O_WRONLY | base);  // a file that may be written, not read
        lisible = false;
    }
    if (fd < 0) {
        echec = S_ISFIFO(avant.st_mode) && errno == ENXIO
                    ? EchecEcriture{.Cause = CauseEcriture::SansLecteur}
                    : Systeme(errno);
        return false;
    }
    struct stat etat {};
    if (::fstat(fd, &etat) != 0 || S_ISREG(etat.st_mode) != regulier) {
        ::close(fd);
        echec = {.Cause = CauseEcriture::FichierChange};
        return false;
    }
    if (!regulier) {
        int erreur = EcrireSansBloquer(fd, contenu);
        if (::close(fd) != 0 && erreur == 0) {
            erreur = errno;
        }
        if (erreur != 0) {
            echec = erreur == EINTR ? EchecEcriture{.Cause = CauseEcriture::LecteurInterrompu}
                                    : Systeme(erreur);
        }
        return erreur == 0;
    }
    const int drapeaux = ::fcntl(fd, F_GETFL);
    if (drapeaux >= 0) {
        (void)::fcntl(fd, F_SETFL, drapeaux & ~O_NONBLOCK);
    }

    // What the file held, to put back if the new content does not make it.
    std::string ancien;
    if (lisible) {
        try {
            if (const int e = LireTout(fd, ancien, static_cast<std::size_t>(etat.st_size))) {
                ::close(fd);
                echec = {.Cause = CauseEcriture::MiseDeCote, .Erreur = e};
                return false;
            }
        } catch (const std::bad_alloc&) {
            ::close(fd);
            echec = {.Cause = CauseEcriture::MemoireMiseDeCote};
            return false;
        }
    }
    // Over the old bytes first, then cut: a failure part way leaves a file
    // whose old blocks are all still there to write back into.
    std::size_t ecrits = 0;
    int erreur = EcrireTout(fd, contenu, 0, &ecrits);
    if (erreur != 0 && ecrits == 0) {
        ::close(fd);  // refused at the first byte: the file is as it was
        echec = Systeme(erreur);
        return false;
    }
    if (erreur == 0 && ::ftruncate(fd, static_cast<off_t>(contenu.Taille())) != 0) {
        erreur = errno;
    }
    if (erreur == 0 && ::fsync(fd) != 0) {
        erreur = errno;
    }
    if (erreur == 0) {
        if (::close(fd) != 0) {
            echec = Systeme(errno);
            return false;
        }
        return true;
    }

    echec = Systeme(erreur);
    if (!lisible) {
        echec.Ancien = SortAncien::Perdu;
        ::close(fd);
        return false;
    }
    int retour = EcrireTout(fd, Contenu(ancien), 0);
    if (retour == 0 && ::ftruncate(fd, static_cast<off_t>(ancien.size())) != 0) {
        retour = errno;
    }
    if (retour == 0 && ::fsync(fd) != 0) {
        retour = errno;
    }
    ::close(fd);
    echec.Ancien = retour == 0 ? SortAncien::Remis : SortAncien::NonRemis;
    echec.ErreurRetour = retour;
    return false;
}

}  // namespace

int SuivreLiens(const std::string& chemin, std::string& cible) {
    cible = chemin;
    for (int sauts = 0; sauts < 40; ++sauts) {
        struct stat etat {};
        if (::lstat(cible.c_str(), &etat) != 0 || !S_ISLNK(etat.st_mode)) {
            return 0;  // what stops here is for the save itself to report
        }
        std::string lien(PATH_MAX, '\0');
        const ssize_t n = ::readlink(cible.c_str(), lien.data(), lien.size());
        if (n < 0) {
            return errno;
        }
        lien.resize(static_cast<std::size_t>(n));
        if (lien.empty()) {
            return ENOENT;
        }
        if (lien[0] == '/') {
            cible = lien;
        } else {
            const auto barre = cible.rfind('/');
            cible =
                (barre == std::string::npos ? std::string() : cible.substr(0, barre + 1)) + lien;
        }
    }
    return ELOOP;
}

int EmpechementEcriture(const std::string& chemin) {
    if (chemin.empty()) {
        return ENOENT;
    }
    struct stat etat {};
    if (::stat(chemin.c_str(), &etat) == 0 && !S_ISREG(etat.st_mode) && !S_ISDIR(etat.st_mode)) {
        return 0;  // written as it is
    }
    std::string cible;
    if (const int e = SuivreLiens(chemin, cible)) {
        return e;
    }
    if (::stat(cible.c_str(), &etat) == 0) {
        if (S_ISDIR(etat.st_mode)) {
            return EISDIR;
        }
        return S_ISREG(etat.st_mode) && ::faccessat(AT_FDCWD, cible.c_str(), W_OK, AT_EACCESS) != 0
                   ? errno
                   : 0;
    }
    if (errno != ENOENT) {
        return errno;
    }
    // A new file: its folder must be there and take it.
    const auto barre = cible.rfind('/');
    const std::string dossier = barre == std::string::npos ? "."
                                : barre == 0               ? "/"
                                                           : cible.substr(0, barre);
    if (::stat(dossier.c_str(), &etat) != 0) {
        return errno;
    }
    if (!S_ISDIR(etat.st_mode)) {
        return ENOTDIR;
    }
    return ::faccessat(AT_FDCWD, dossier.c_str(), W_OK | X_OK, AT_EACCESS) != 0 ? errno : 0;
}

int CreerFichierAnonyme() {
    const char* dossier = std::getenv("TMPDIR");
    std::string modele =
        std::string(dossier != nullptr && *dossier != '\0' ? dossier : "/tmp") + "/valdorne-XXXXXX";
    const int fd = ::mkostemp(modele.data(), O_CLOEXEC);
    if (fd >= 0) {
        ::unlink(modele.c_str());
    }
    return fd;
}

bool EcrireFichierEntier(const std::string& chemin, const std::function<bool(std::FILE*)>& ecrire,
                         EchecEcriture* echec) {
    if (chemin.empty()) {
        return Echouer(echec, {.Cause = CauseEcriture::SansNom});
    }
    Contenu contenu;
    if (!contenu.Produire(ecrire)) {
        return Echouer(echec, {.Cause = CauseEcriture::ContenuImpossible});
    }
    EchecEcriture pourquoi;
    struct stat etat {};
    // A pipe, a device or a socket is written through the name given: the
    // link of /dev/stdout to a pipe ends on no path ("pipe:[...]").
    if (::stat(chemin.c_str(), &etat) == 0 && !S_ISREG(etat.st_mode) && !S_ISDIR(etat.st_mode)) {
        if (!EcrireSurPlace(chemin, contenu, pourquoi)) {
            return Echouer(echec, pourquoi);
        }
        return true;
    }
    std::string cible;
    if (const int e = SuivreLiens(chemin, cible)) {
        return Echouer(echec, Systeme(e));
    }
    if (::stat(cible.c_str(), &etat) != 0) {
        if (errno != ENOENT) {
            return Echouer(echec, Systeme(errno), chemin, cible);
        }
        // A new file: a folder that refuses the temporary file refuses it too.
        if (Remplacer(cible, contenu, nullptr, pourquoi) != Remplacement::Fait) {
            return Echouer(echec, pourquoi, chemin, cible);
        }
        return true;
    }
    if (S_ISDIR(etat.st_mode)) {
        return Echouer(echec, Systeme(EISDIR), chemin, cible);
    }
    if (S_ISREG(etat.st_mode)) {
        if (::faccessat(AT_FDCWD, cible.c_str(), W_OK, AT_EACCESS) != 0) {
            return Echouer(echec, Systeme(errno), chemin, cible);
        }
        // Renaming over a file with other names would leave them the old content.
        if (etat.st_nlink <= 1) {
            switch (Remplacer(cible, contenu, &etat, pourquoi)) {
                case Remplacement::Fait:
                    return true;
                case Remplacement::Echoue:
                    return Echouer(echec, pourquoi, chemin, cible);
                case Remplacement::Ferme:
                    break;
            }
        }
    }
    if (!EcrireSurPlace(cible, contenu, pourquoi)) {
        return Echouer(echec, pourquoi, chemin, cible);
    }
    return true;
}

}  // namespace valdorne
