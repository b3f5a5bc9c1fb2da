// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The image files of valdorne-cli: read whole and decoded by their content,
// written in the format their name (or -f) asks for. "-" names standard input
// for a file read and standard output for a file written.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "commun/etat_programme.h"
#include "files/format_image.h"
#include "textes/fichiers.h"

namespace valdorne::cli {

inline bool EstFlux(const std::string& chemin) {
    return chemin == "-";
}

// "-" for the names the system gives standard input (/dev/stdin, /dev/fd/0,
// /proc/self/fd/0) or output (/dev/stdout, /dev/fd/1, /proc/self/fd/1), else
// chemin: the stream itself is then read or written, as for "-", not the file
// its link leads to (a pipe has none).
std::string CheminDEntree(const std::string& chemin);
std::string CheminDeSortie(const std::string& chemin);

// A file as the window loads it, into a buffer of 0xFF; etendue is one past the
// highest address the file holds.
struct Image {
    ImageMemoire octets;
    int etendue = 0;
    FormatImage format = FormatImage::Binaire;
};

// No image file comes near this; a larger file is not one, whatever it holds.
inline constexpr std::size_t TailleEntreeMaximum = 16 * 1024 * 1024;

// How messages name a file: its path, or "standard input" / "standard output".
using textes::cli::NomEntree;
using textes::cli::NomSortie;

// Reads the file, tells its format (format, else its content), decodes it. A
// text that is no image and a file without data are refused: neither may
// reach a chip.
ChargementImage ChargerImage(const std::string& chemin, const std::optional<FormatImage>& format,
                             Image& image);

// The same, and the refusal said on standard error.
bool Charger(const std::string& chemin, const std::optional<FormatImage>& format, Image& image);

// The format a file is written in: format, else the name's (binary for "-").
FormatImage FormatSortie(const std::string& chemin, const std::optional<FormatImage>& format);

// Whether the output can take the format: binary data is not sent to a
// terminal. Said when it cannot; checked before the device is touched.
bool SortiePossible(const std::string& chemin, FormatImage format);

// Writes nombre bytes; false, and said, when they did not all get there.
bool Sauver(const std::string& chemin, FormatImage format, const std::uint8_t* octets, int nombre);

}  // namespace valdorne::cli
