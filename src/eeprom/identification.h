// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What is in the socket, found without writing a byte: which control addresses
// answer, how many address bytes the chip takes, and where its addresses wrap.
//
// Bus traffic, and why none of it can write:
//  - a probe per control address 0xA0, 0xA2 ... 0xAE: START, the control byte,
//    STOP. A STOP right after the control byte stores nothing;
//  - reads: START, 0xA0, two address bytes, repeated START, 0xA1, bytes read
//    (each acknowledged but the last), STOP. A one-address-byte chip takes the
//    second address byte for data, and the repeated START aborts that write:
//    no STOP ever follows a byte a chip could store. A byte refused midway
//    was not taken: the STOP after it has nothing to write.
// Pin 7 is left as powering the adapter leaves it, high: a 24Cxx is then
// write-protected as well.
//
// The address width: with two address bytes 00 00 and then 00 02, a one-byte
// chip reads both times from the same place (address 00, then one byte it
// took for data), a two-byte chip from 0 and then from 2.
// The size: a one-byte chip answering at 0xA0 alone repeats its content every
// size bytes in a sequential read; the block chips have one control address per
// 256 bytes (one address byte) or per 64 KiB (two), and blank content does not
// tell a 24C04 from a 24CM01 nor a 24C08 from a 24CM02; a two-byte chip reads
// at its size the bytes of address 0 (the address wraps), and not at half its
// size.

#include <cstdint>
#include <optional>
#include <vector>

#include "bus/bus_i2c.h"
#include "eeprom/catalogue.h"

namespace valdorne {

enum class LargeurAdresse { Inconnue, UnOctet, DeuxOctets };

// Why the type could not be told.
enum class Indecision {
    Aucune,
    PasDeReponse,         // no control address answered
    ReponsesInattendues,  // a set of control addresses no catalogue type answers to
    LectureRefusee,       // a read was refused midway
    ContenuUniforme,      // every byte read is ValeurUniforme (0xFF: a blank chip)
    ContenuRepetitif,     // the content repeats every Periode bytes, less than any size left
    DebutRepetitif,       // the first bytes repeat every Periode bytes: the width does not show
};

struct Identification {
    std::uint8_t Controles = 0;  // bit b set: the control byte 0xA0 + 2b was acknowledged
    LargeurAdresse Largeur = LargeurAdresse::Inconnue;
    int Taille = 0;               // bytes; 0 when nothing seen tells
    bool TailleParBlocs = false;  // Taille counts the control addresses, not the content
    std::vector<int> Types;       // catalogue indexes of every type that fits what was seen
    Indecision Raison = Indecision::Aucune;
    int Periode = 0;  // ContenuRepetitif, DebutRepetitif
    std::uint8_t ValeurUniforme = 0xFF;

    // One size and one width: the type, or types that no bus traffic tells apart.
    bool Conclue() const { return Raison == Indecision::Aucune && !Types.empty(); }
};

// Both run on a powered bus (the command frame's, peripherique::ExecuterCommande),
// a transaction at a time.
Identification IdentifierPuce(BusI2c& bus);

// The check before a write: every control address the type uses answers, no
// other does, and the address width, when the content shows it, is the type's.
// Reads a few bytes only; Vu holds what answered (its size is not looked for).
struct Concordance {
    bool Conforme = false;
    Identification Vu;
};
Concordance VerifierTypePuce(BusI2c& bus, const EntreeMemoire& type);

// The control addresses a type answers at, as Identification::Controles.
std::uint8_t ControlesAttendus(const EntreeMemoire& type);

// The smallest power of two p such that the bytes repeat every p bytes
// (taille itself when they do not): a read that ran past the end of a chip of
// p bytes wrapped to its start.
int PeriodeContenu(const std::uint8_t* octets, int taille);

// A whole read of a chip of `type` whose bytes repeat every Periode bytes,
// less than the type's size: it wrapped round a smaller chip. Types: the
// catalogue indexes of the chips of Periode bytes (none when no chip has that
// size). Nothing for data that does not repeat, or repeats every 8 bytes or
// less (a blank chip, a pattern): no chip is that small.
struct RepetitionLecture {
    int Periode = 0;
    std::vector<int> Types;
};
std::optional<RepetitionLecture> RepetitionDeLecture(const std::uint8_t* octets,
                                                     const EntreeMemoire& type);

// Before a write of `voulu` over a chip read whole as `lu` (both type.Taille
// bytes): what makes the chip look smaller than the type, when the write
// would wrap round onto its start. Nothing when lu does not repeat, or when
// voulu repeats alike (then the smaller chip ends holding it all the same).
std::optional<RepetitionLecture> EcritureQuiBoucle(const std::uint8_t* lu,
                                                   const std::uint8_t* voulu,
                                                   const EntreeMemoire& type);

}  // namespace valdorne
