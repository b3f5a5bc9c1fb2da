// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Intel HEX files: the reader takes data records (00), the extended segment
// (02) and linear (04) address records, skips the start address records (03,
// 05), stops at the end record (01) and refuses any other type. The writer
// makes data records and the end record, and past 64 KiB an extended linear
// address record (04) before each further 64 KiB: up to 64 KiB the file is the
// plain 16-bit subset that every tool reads.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>

#include "commun/langue.h"

namespace valdorne {

// Two characters as one byte (first × 16 + second), or nothing unless both are
// hexadecimal digits, in either case.
std::optional<std::uint8_t> LireOctetHexa(char fort, char faible);

// Loads the file at chemin into destination[0 .. capacite - 1]. Each line goes
// through eight checks in a fixed order; the first that fails stops the reading
// with its message (in French, for the user) and false. Records accepted before
// the failing line stay in destination; bytes no record addresses are untouched.
// OctetsLus counts the well-formed data bytes of the data records examined,
// including those of a record that is then rejected: the caller only uses it to
// know whether the destination may have changed (> 0).
// Lines are read as text: CR LF and LF both end a line, and a line of more than
// 78 characters before its end is cut, its remainder read as the next line.
// A file that cannot be opened or read fails with "Le fichier <chemin> est
// introuvable !"; a folder, a FIFO or a device is not opened and fails with a
// message that says what it is, and a file of more than PlafondFichierHexa
// bytes is refused whole. On success message is emptied.
// finDonnees, when given, receives one past the highest address stored.
bool LireFichierHexa(const std::string& chemin, std::uint8_t* destination, int capacite,
                     std::string& message, int& OctetsLus, int* finDonnees = nullptr);

// The same reader on a text already in memory, through the same checks, its
// messages in the window's French or the command line's English.
// ligne, when given, receives the number (from 1) of the text line that failed,
// 0 on success; a cut long line keeps the number of the line it was cut from.
bool LireTexteHexa(std::span<const std::uint8_t> texte, std::uint8_t* destination, int capacite,
                   std::string& message, int& OctetsLus, int* finDonnees = nullptr,
                   int* ligne = nullptr, Langue langue = Langue::Francais);

// Far beyond any file that fills the largest memory, even in one-byte records.
inline constexpr std::size_t PlafondFichierHexa = 64U << 20;

// Saves source[0 .. nombre - 1] (nombre at most TailleBuffer) as records of
// longueurEnregistrement bytes (1 to 32, what the reader takes back; the window
// passes 16) with upper-case
// digits and CR LF line ends, then the end record. Returns true only when the
// whole file reached the disk; a failed save leaves any previous file at chemin
// as it was and says why in raison (see EcrireFichierEntier).
bool EcrireFichierHexa(int nombre, int longueurEnregistrement, const std::string& chemin,
                       const std::uint8_t* source, std::string* raison = nullptr);

// The same records on a stream already open (standard output): false as soon
// as one write fails; flushing and closing are the caller's.
bool EcrireHexa(std::FILE* f, int nombre, int longueurEnregistrement, const std::uint8_t* source);

}  // namespace valdorne
