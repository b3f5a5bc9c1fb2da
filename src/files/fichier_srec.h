// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Motorola S-record files, for the command line. The reader takes the header
// (S0), data with 16-, 24- and 32-bit addresses (S1, S2, S3), the record counts
// (S5, S6, checked) and the ends (S7, S8, S9). The writer makes what every tool
// reads: an S0 header, S1 data records, an S9 end; past 64 KiB, S2 records
// for the addresses from 64 KiB on and an S8 end.

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

namespace valdorne {

// Loads the S-record text into destination[0 .. capacite - 1]. Every record is
// checked whole: its start "S" and type digit, hexadecimal digits only, the
// byte count against the line, the checksum, data within the capacity, an S5
// or S6 count against the data records before it, and nothing but blank lines
// after an end record. A file may end without an end record (some tools end
// with the S5 count). CR LF and LF end a line; blank lines and trailing blanks
// are skipped.
// The first failure stops the reading with false and a one-line message in
// English that starts with the line's number ("line 3: ..."). Records accepted
// before it stay in destination; bytes no record addresses are untouched.
// octets receives the number of data bytes stored (each record's bytes, a byte
// stored twice counted twice), finDonnees one past the highest address stored.
bool LireTexteSrec(std::span<const std::uint8_t> texte, std::uint8_t* destination, int capacite,
                   std::string& message, int& octets, int* finDonnees = nullptr);

// Saves source[0 .. nombre - 1] (nombre at most TailleBuffer) as S1 records,
// S2 from 64 KiB on, of longueurEnregistrement bytes (1 to 252)
// with upper-case digits and CR LF line ends, between an S0 header and an S9
// end. Returns true only when the whole file reached the disk; a failed save
// leaves any previous file at chemin as it was and says why in raison (see
// EcrireFichierEntier).
bool EcrireFichierSrec(int nombre, int longueurEnregistrement, const std::string& chemin,
                       const std::uint8_t* source, std::string* raison = nullptr);

// The same records on a stream already open (standard output): false as soon
// as one write fails; flushing and closing are the caller's.
bool EcrireSrec(std::FILE* f, int nombre, int longueurEnregistrement, const std::uint8_t* source);

}  // namespace valdorne
