// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/images.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/cli/messages.h"
#include "commun/interruption.h"
#include "files/fichier_hexa.h"
#include "files/fichier_srec.h"
#include "files/image_binaire.h"

namespace valdorne::cli {

namespace {

// Up to TailleEntreeMaximum + 1 bytes of standard input, so that a larger
// input shows. 0, errno, or -1 when a signal came first: the handlers restart
// a read, so the wait is made in poll() beside the signals' pipe, and read()
// only takes what is already there.
int LireEntreeStandard(std::vector<std::uint8_t>& octets) {
    octets.clear();
    // Started with standard input closed, the pipe took its number.
    if (interruption::DescripteurReveil() == STDIN_FILENO) {
        return EBADF;
    }
    std::uint8_t bloc[65536];
    while (octets.size() <= TailleEntreeMaximum) {
        struct pollfd attente[2] = {{STDIN_FILENO, POLLIN, 0},
                                    {interruption::DescripteurReveil(), POLLIN, 0}};
        const int n = ::poll(attente, attente[1].fd >= 0 ? 2 : 1, -1);
        if (interruption::Demandee()) {
            return -1;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        const ssize_t lus = ::read(STDIN_FILENO, bloc, sizeof bloc);
        if (lus < 0) {
            if (errno == EINTR || errno == EAGAIN) {
                continue;
            }
            return errno;
        }
        if (lus == 0) {
            break;
        }
        octets.insert(octets.end(), bloc, bloc + lus);
    }
    return 0;
}

// Step 1 of every input: the file's bytes, whole. The format is decided on
// them afterwards, never on the name. A FIFO, a device or a folder named as a
// file is refused for what it is, without being waited on or read; standard
// input is read as it comes, unless it is a terminal.
bool LireFichierEntree(ChargementImage& c, std::vector<std::uint8_t>& octets) {
    const auto refus = [&](RefusImage r, int erreur = 0) {
        c.Refus = r;
        c.Erreur = erreur;
        return false;
    };
    if (!EstFlux(c.Chemin)) {
        Entree entree = LireEntree(c.Chemin, TailleEntreeMaximum);
        if (!entree.Lue()) {
            c.Obstacle = entree.Obstacle;
            return refus(RefusImage::Entree, entree.Erreur);
        }
        if (entree.Tronquee) {
            return refus(RefusImage::TropGrand);
        }
        octets = std::move(entree.Octets);
        return true;
    }
    // Nobody types an image: a terminal here is a pipe forgotten.
    if (isatty(STDIN_FILENO) == 1) {
        return refus(RefusImage::Terminal);
    }
    if (const int erreur = LireEntreeStandard(octets)) {
        return erreur < 0 ? refus(RefusImage::Interrompue) : refus(RefusImage::Flux, erreur);
    }
    if (octets.size() > TailleEntreeMaximum) {
        return refus(RefusImage::TropGrand);
    }
    return true;
}

}  // namespace

std::string CheminDEntree(const std::string& chemin) {
    for (const char* nom : {"/dev/stdin", "/dev/fd/0", "/proc/self/fd/0"}) {
        if (chemin == nom) {
            return "-";
        }
    }
    return chemin;
}

std::string CheminDeSortie(const std::string& chemin) {
    for (const char* nom : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
        if (chemin == nom) {
            return "-";
        }
    }
    return chemin;
}

ChargementImage ChargerImage(const std::string& chemin, const std::optional<FormatImage>& format,
                             Image& image) {
    ChargementImage c;
    c.Chemin = chemin;
    std::vector<std::uint8_t> octets;
    if (!LireFichierEntree(c, octets)) {
        return c;
    }
    if (octets.empty()) {
        c.Refus = RefusImage::Vide;
        return c;
    }
    if (format) {
        image.format = *format;
    } else {
        const ChoixFormat choix = ChoisirFormat(octets, EstFlux(chemin) ? "" : chemin);
        c.Nature = choix.Nature;
        if (choix.Cause == ChoixFormat::Refus::Texte) {
            c.Refus = RefusImage::PasUneImage;
            return c;
        }
        if (choix.Cause == ChoixFormat::Refus::NommeEnTexte) {
            c.Refus = RefusImage::NommeEnTexte;
            c.Format = choix.FormatNom;
            return c;
        }
        image.format = choix.Format;
    }
    c.Format = image.format;
    image.octets.fill(0xFF);
    c.Decodage = DecoderImage(octets, image.format, image.octets);
    image.etendue = c.Decodage.Etendue;
    if (!c.Decodage.Reussi()) {
        c.Refus = RefusImage::Decodage;
    } else if (image.etendue == 0) {
        c.Refus = RefusImage::SansDonnees;
    }
    return c;
}

bool Charger(const std::string& chemin, const std::optional<FormatImage>& format, Image& image) {
    const ChargementImage c = ChargerImage(chemin, format, image);
    if (!c.Reussi()) {
        Erreur(textes::cli::RefusChargement(c));
    }
    return c.Reussi();
}

FormatImage FormatSortie(const std::string& chemin, const std::optional<FormatImage>& format) {
    if (format) {
        return *format;
    }
    return EstFlux(chemin) ? FormatImage::Binaire : FormatSelonNom(chemin);
}

bool SortiePossible(const std::string& chemin, FormatImage format) {
    if (EstFlux(chemin) && format == FormatImage::Binaire && isatty(STDOUT_FILENO) == 1) {
        Erreur(std::string(textes::cli::SortieTerminal));
        return false;
    }
    return true;
}

bool Sauver(const std::string& chemin, FormatImage format, const std::uint8_t* octets, int nombre) {
    bool ok = false;
    if (EstFlux(chemin)) {
        switch (format) {
            case FormatImage::Hexa:
                ok = EcrireHexa(stdout, nombre, 16, octets);
                break;
            case FormatImage::Srec:
                ok = EcrireSrec(stdout, nombre, 16, octets);
                break;
            case FormatImage::Binaire:
                ok = std::fwrite(octets, 1, static_cast<std::size_t>(nombre), stdout) ==
                     static_cast<std::size_t>(nombre);
                break;
        }
        return SortieStandardIntacte(ok);
    }
    EchecEcriture echec;
    switch (format) {
        case FormatImage::Hexa:
            ok = EcrireFichierHexa(nombre, 16, chemin, octets, &echec);
            break;
        case FormatImage::Srec:
            ok = EcrireFichierSrec(nombre, 16, chemin, octets, &echec);
            break;
        case FormatImage::Binaire:
            ok = SauverImageBinaire(chemin, octets, nombre, &echec);
            break;
    }
    if (!ok) {
        Erreur(textes::cli::NonEcrit(chemin, format, echec));
    }
    return ok;
}

}  // namespace valdorne::cli
