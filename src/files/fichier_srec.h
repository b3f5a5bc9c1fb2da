// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// S-record files, for both programs. The reader takes the header
// (S0), data with 16-, 24- and 32-bit addresses (S1, S2, S3), the record counts
// (S5, S6, checked) and the ends (S7, S8, S9). The writer makes what every tool
// reads: an S0 header, S1 data records, an S9 end; past 64 KiB, S2 records
// for the addresses from 64 KiB on and an S8 end.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>

#include "commun/ecriture_sure.h"

namespace valdorne {

// Why a text is not read to its end.
enum class RefusSrec : std::uint8_t {
    ApresFin,               // text after the end record of LigneFin
    PasEnregistrement,      // a line that does not start with S and a type digit
    TypeS4,                 // S4 is no record type
    ChiffreInvalide,        // Caractere at Colonne is no hexadecimal digit
    SansCompte,             // no byte count
    ChiffresImpairs,        // an odd number of hexadecimal digits
    CompteFaux,             // the count says Compte bytes, the line holds Presents
    TropCourt,              // Compte bytes where an S<Type> address and checksum take Largeur + 1
    Somme,                  // checksum SommeLue, the bytes give SommeAttendue
    HorsCapacite,           // Nombre bytes at Adresse go past Capacite - 1
    CompteAvecDonnees,      // an S5 or S6 record that holds data
    CompteEnregistrements,  // an S5/S6 count (Adresse) against Enregistrements before it
    FinAvecDonnees,         // an S7, S8 or S9 record that holds data
    Contradiction,          // a second, different value (Apres) for Adresse, which held Avant
};
inline constexpr int NombreRefusSrec = static_cast<int>(RefusSrec::Contradiction) + 1;

struct LectureSrec {
    std::optional<RefusSrec> Refus;  // nothing: read to its end
    int Ligne = 0;                   // of the refusal, from 1
    int Octets = 0;                  // data bytes stored (a byte stored twice counted twice)
    int FinDonnees = 0;              // one past the highest address stored
    // The facts the refusal names (see RefusSrec).
    int LigneFin = 0;
    int Type = 0;
    char Caractere = 0;
    int Colonne = 0;
    int Compte = 0;
    int Presents = 0;
    int Largeur = 0;
    int SommeLue = 0;
    int SommeAttendue = 0;
    long long Adresse = 0;
    int Nombre = 0;
    int Capacite = 0;
    long long Enregistrements = 0;
    std::uint8_t Avant = 0;
    std::uint8_t Apres = 0;

    bool Reussie() const { return !Refus; }
};

// Loads the S-record text into destination[0 .. capacite - 1]. Every record is
// checked whole: its start "S" and type digit, hexadecimal digits only, the
// byte count against the line, the checksum, data within the capacity, no
// address given two different values, an S5 or S6 count against the data
// records before it, and nothing but blank lines (and DOS end-of-file bytes)
// after an end record. A file may end without an end record (some tools end
// with the S5 count). CR LF and LF end a line; blank lines and trailing blanks
// are skipped. The first failure stops the reading; records accepted before
// it stay in destination; bytes no record addresses are untouched.
LectureSrec LireTexteSrec(std::span<const std::uint8_t> texte, std::uint8_t* destination,
                          int capacite);

// Saves source[0 .. nombre - 1] (nombre at most TailleBuffer) as S1 records,
// S2 from 64 KiB on, of longueurEnregistrement bytes (1 to 252)
// with upper-case digits and CR LF line ends, between an S0 header and an S9
// end. Returns true only when the whole file reached the disk; a failed save
// leaves any previous file at chemin as it was and says why in echec (see
// EcrireFichierEntier; no failure when S1 records cannot hold the request).
bool EcrireFichierSrec(int nombre, int longueurEnregistrement, const std::string& chemin,
                       const std::uint8_t* source, EchecEcriture* echec = nullptr);

// The same records on a stream already open (standard output): false as soon
// as one write fails; flushing and closing are the caller's.
bool EcrireSrec(std::FILE* f, int nombre, int longueurEnregistrement, const std::uint8_t* source);

}  // namespace valdorne
