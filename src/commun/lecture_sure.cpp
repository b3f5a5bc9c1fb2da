// SPDX-License-Identifier: GPL-3.0-or-later
#include "commun/lecture_sure.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

namespace valdorne {

ObstacleEntree NatureDuMode(unsigned mode) {
    if (S_ISREG(mode)) {
        return ObstacleEntree::Aucun;
    }
    if (S_ISDIR(mode)) {
        return ObstacleEntree::Dossier;
    }
    if (S_ISFIFO(mode)) {
        return ObstacleEntree::Fifo;
    }
    if (S_ISCHR(mode)) {
        return ObstacleEntree::PeripheriqueCaracteres;
    }
    if (S_ISBLK(mode)) {
        return ObstacleEntree::PeripheriqueBloc;
    }
    return ObstacleEntree::Socket;
}

namespace {

// A refusal carries no bytes; erreur stays 0 when the file's type alone is the reason.
Entree Echec(ObstacleEntree obstacle, int erreur = 0) {
    Entree e;
    e.Obstacle = obstacle;
    e.Erreur = erreur;
    return e;
}

}  // namespace

Entree LireEntree(const std::string& chemin, std::size_t plafond) {
    // Looked at before it is opened: opening a device may already do something.
    struct stat etat {};
    if (::stat(chemin.c_str(), &etat) != 0) {
        return Echec(errno == ENOENT || errno == ENOTDIR ? ObstacleEntree::Introuvable
                                                         : ObstacleEntree::Illisible,
                     errno);
    }
    if (const ObstacleEntree nature = NatureDuMode(etat.st_mode); nature != ObstacleEntree::Aucun) {
        return Echec(nature);
    }
    // O_NONBLOCK in case the name was swapped for a FIFO meanwhile.
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return Echec(errno == ENOENT ? ObstacleEntree::Introuvable : ObstacleEntree::Illisible,
                     errno);
    }
    const auto fermer = [fd](Entree e) {
        ::close(fd);
        return e;
    };
    if (::fstat(fd, &etat) != 0) {
        return fermer(Echec(ObstacleEntree::Illisible, errno));
    }
    if (const ObstacleEntree nature = NatureDuMode(etat.st_mode); nature != ObstacleEntree::Aucun) {
        return fermer(Echec(nature));
    }
    const int drapeaux = ::fcntl(fd, F_GETFL);
    if (drapeaux >= 0) {
        (void)::fcntl(fd, F_SETFL, drapeaux & ~O_NONBLOCK);
    }

    Entree entree;
    try {
        // The size is a hint only: files under /proc say 0 and still hold bytes.
        const auto annoncee = static_cast<std::size_t>(etat.st_size > 0 ? etat.st_size : 0);
        entree.Octets.resize(std::min(plafond, annoncee > 0 ? annoncee : std::size_t{4096}));
        std::size_t lus = 0;
        for (;;) {
            if (lus == entree.Octets.size()) {
                if (lus == plafond) {
                    break;
                }
                entree.Octets.resize(std::min(plafond, lus * 2));
            }
            const ssize_t n = ::read(fd, entree.Octets.data() + lus, entree.Octets.size() - lus);
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return fermer(Echec(ObstacleEntree::Illisible, errno));
            }
            if (n == 0) {
                break;
            }
            lus += static_cast<std::size_t>(n);
        }
        entree.Octets.resize(lus);
        if (lus == plafond) {
            std::uint8_t encore = 0;
            ssize_t n;
            while ((n = ::read(fd, &encore, 1)) < 0 && errno == EINTR) {
            }
            entree.Tronquee = n > 0;
        }
    } catch (const std::bad_alloc&) {
        return fermer(Echec(ObstacleEntree::Illisible, ENOMEM));
    }
    return fermer(std::move(entree));
}

}  // namespace valdorne
