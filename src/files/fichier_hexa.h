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

#include "commun/ecriture_sure.h"
#include "commun/lecture_sure.h"

namespace valdorne {

// Two characters as one byte (first × 16 + second), or nothing unless both are
// hexadecimal digits, in either case.
std::optional<std::uint8_t> LireOctetHexa(char fort, char faible);

// Why a text is not read to its end, in the order the checks run on a line;
// the last two are checked across lines.
enum class RefusHexa : std::uint8_t {
    Format,         // not a record (it must start with ':'), or an address record of the wrong size
    Nombre,         // the byte count is not two hexadecimal digits
    TropLong,       // more than 32 data bytes
    Adresse,        // the address is not four hexadecimal digits
    Capacite,       // the data goes past the destination
    SommeAbsente,   // the line ends before its checksum
    Donnees,        // a data byte is not two hexadecimal digits
    Somme,          // wrong checksum, or a record type that is not two hexadecimal digits
    TypeInconnu,    // a record type past 05, its checksum right
    ApresSomme,     // text other than blanks after the checksum (a record joined to another)
    ApresFin,       // a record, or any text but blanks, after the end record
    Contradiction,  // a second, different value for an address already given one
};
inline constexpr int NombreRefusHexa = static_cast<int>(RefusHexa::Contradiction) + 1;

// What a read found. Records accepted before a refused line stay in the
// destination; bytes no record addresses are untouched.
struct LectureHexa {
    std::optional<RefusHexa> Refus;  // nothing: read to its end
    int Ligne = 0;                   // text line of the refusal, from 1
    // Well-formed data bytes of the data records examined, those of a record
    // then refused included: only tells whether the destination may have changed.
    int OctetsLus = 0;
    int FinDonnees = 0;     // one past the highest address stored
    int LigneFin = 0;       // ApresFin: the line of the end record
    std::uint8_t Type = 0;  // TypeInconnu: the record's type
    // Contradiction: the address, the value stored before and the line's value.
    int Adresse = 0;
    std::uint8_t Avant = 0;
    std::uint8_t Apres = 0;

    bool Reussie() const { return !Refus; }
};

// Reads the text into destination[0 .. capacite - 1]. Each line goes through
// nine checks in a fixed order; the first that fails stops the reading. Lines
// are read as text: CR LF and LF both end a line, and a line of more than 78
// characters before its end is cut, its remainder read as the next line (a cut
// long line keeps the number of the line it was cut from). After the end
// record only blank lines and DOS end-of-file bytes (0x1A) may follow.
LectureHexa LireTexteHexa(std::span<const std::uint8_t> texte, std::uint8_t* destination,
                          int capacite);

// The same reader on a file, read whole first: a file that cannot be opened
// or read, a folder, a FIFO or a device (not opened) has Obstacle set, and a
// file of more than PlafondFichierHexa bytes is refused whole (TropGrand).
struct LectureFichierHexa {
    ObstacleEntree Obstacle = ObstacleEntree::Aucun;
    int Erreur = 0;  // errno behind Introuvable and Illisible
    bool TropGrand = false;
    LectureHexa Texte;

    bool Reussie() const {
        return Obstacle == ObstacleEntree::Aucun && !TropGrand && Texte.Reussie();
    }
};
LectureFichierHexa LireFichierHexa(const std::string& chemin, std::uint8_t* destination,
                                   int capacite);

// Far beyond any file that fills the largest memory, even in one-byte records.
inline constexpr std::size_t PlafondFichierHexa = 64U << 20;

// Saves source[0 .. nombre - 1] (nombre at most TailleBuffer) as records of
// longueurEnregistrement bytes (1 to 32, what the reader takes back; the window
// passes 16) with upper-case
// digits and CR LF line ends, then the end record. Returns true only when the
// whole file reached the disk; a failed save leaves any previous file at chemin
// as it was and says why in echec (see EcrireFichierEntier), no failure when
// nothing was written because 16-bit records cannot hold the request.
bool EcrireFichierHexa(int nombre, int longueurEnregistrement, const std::string& chemin,
                       const std::uint8_t* source, EchecEcriture* echec = nullptr);

// The same records on a stream already open (standard output): false as soon
// as one write fails; flushing and closing are the caller's.
bool EcrireHexa(std::FILE* f, int nombre, int longueurEnregistrement, const std::uint8_t* source);

}  // namespace valdorne
