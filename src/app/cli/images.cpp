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
#include "commun/lecture_sure.h"
#include "files/fichier_hexa.h"
#include "files/fichier_srec.h"
#include "files/image_binaire.h"

namespace valdorne::cli {

namespace {

// No image file comes near this; a larger file is not one, whatever it holds.
constexpr std::size_t TailleEntreeMaximum = 16 * 1024 * 1024;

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
bool LireFichierEntree(const std::string& chemin, std::vector<std::uint8_t>& octets) {
    const std::string nom = NomEntree(chemin);
    const std::string tropGrand = nom + ": larger than any memory image file (16 MiB)";
    if (!EstFlux(chemin)) {
        Entree entree = LireEntree(chemin, TailleEntreeMaximum);
        if (!entree.Lue()) {
            Erreur(nom + ": " + RaisonEntree(entree, Langue::Anglais));
            return false;
        }
        if (entree.Tronquee) {
            Erreur(tropGrand);
            return false;
        }
        octets = std::move(entree.Octets);
        return true;
    }
    // Nobody types an image: a terminal here is a pipe forgotten.
    if (isatty(STDIN_FILENO) == 1) {
        Erreur(
            "standard input is a terminal: pipe the image in (cat image.bin | valdorne-cli "
            "write -)");
        return false;
    }
    if (const int erreur = LireEntreeStandard(octets)) {
        Erreur(nom + ": " +
               (erreur < 0 ? std::string("interrupted while waiting for data; nothing was written")
                           : std::strerror(erreur)));
        return false;
    }
    if (octets.size() > TailleEntreeMaximum) {
        Erreur(tropGrand);
        return false;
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

std::string NomEntree(const std::string& chemin) {
    return EstFlux(chemin) ? "standard input" : chemin;
}

std::string NomSortie(const std::string& chemin) {
    return EstFlux(chemin) ? "standard output" : chemin;
}

const char* NomFormat(FormatImage format) {
    switch (format) {
        case FormatImage::Hexa:
            return "Intel HEX";
        case FormatImage::Srec:
            return "S-record";
        case FormatImage::Binaire:
            break;
    }
    return "binary";
}

bool Charger(const std::string& chemin, const std::optional<FormatImage>& format, Image& image) {
    const std::string nom = NomEntree(chemin);
    std::vector<std::uint8_t> octets;
    if (!LireFichierEntree(chemin, octets)) {
        return false;
    }
    if (octets.empty()) {
        Erreur(nom + ": the file is empty: no data to use");
        return false;
    }
    if (format) {
        image.format = *format;
    } else {
        const NatureContenu nature = ReconnaitreContenu(octets);
        if (nature.texte) {
            Erreur(nom + ": not a memory image: " + nature.apparence +
                   " (-f bin takes its characters as the bytes)");
            return false;
        }
        // The name promises text the content does not hold (a file saved wrongly, or
        // the wrong file): binary taken for granted would be programmed as garbage.
        const FormatImage selonNom =
            EstFlux(chemin) ? FormatImage::Binaire : FormatSelonNom(chemin);
        if (nature.format == FormatImage::Binaire && selonNom != FormatImage::Binaire) {
            Erreur(nom + ": named as " + NomFormat(selonNom) +
                   " but holds binary data, no text record (-f bin takes it as raw bytes)");
            return false;
        }
        image.format = nature.format;
    }
    image.octets.fill(0xFF);
    std::string erreur;
    if (!DecoderImage(octets, image.format, image.octets, image.etendue, erreur)) {
        Erreur(nom + ": " + erreur);
        return false;
    }
    if (image.etendue == 0) {
        Erreur(nom + ": this " + std::string(NomFormat(image.format)) +
               " file holds no data: nothing to use");
        return false;
    }
    return true;
}

FormatImage FormatSortie(const std::string& chemin, const std::optional<FormatImage>& format) {
    if (format) {
        return *format;
    }
    return EstFlux(chemin) ? FormatImage::Binaire : FormatSelonNom(chemin);
}

bool SortiePossible(const std::string& chemin, FormatImage format) {
    if (EstFlux(chemin) && format == FormatImage::Binaire && isatty(STDOUT_FILENO) == 1) {
        Erreur(
            "standard output is a terminal: binary data would garble it (redirect it to a "
            "file or a pipe, or name a text format with -f hex or -f srec)");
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
    std::string raison;
    switch (format) {
        case FormatImage::Hexa:
            ok = EcrireFichierHexa(nombre, 16, chemin, octets, &raison);
            break;
        case FormatImage::Srec:
            ok = EcrireFichierSrec(nombre, 16, chemin, octets, &raison);
            break;
        case FormatImage::Binaire:
            ok = SauverImageBinaire(chemin, octets, nombre, &raison);
            break;
    }
    if (!ok) {
        Erreur(chemin + ": cannot be written: " + raison);
    }
    return ok;
}

}  // namespace valdorne::cli
