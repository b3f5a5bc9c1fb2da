// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Programming boards one after another: a serial number (or a MAC address)
// from a counter file put into each image, and a log with one line per chip.
//
// The counter file holds the next value: a number (decimal, or hexadecimal
// after 0x) or, for MAC addresses, the next address (02:00:00:00:00:10). It is
// locked from the moment its value is taken until it is stepped or given up,
// so that two programs sharing it wait for each other and never give one value
// twice; it is stepped through the safe writer, and only by the caller, once
// the chip holds the value (a verified write). A failed or interrupted write
// gives it up unchanged. A line given a block of values names the block's
// last one: a counter past it is given up before anything is written.

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commun/ecriture_sure.h"
#include "commun/lecture_sure.h"

namespace valdorne {

enum class FormatSerie {
    GrosBoutiste,   // be: binary, most significant byte first
    PetitBoutiste,  // le: binary, least significant byte first
    Decimal,        // dec: ASCII decimal digits, zero-padded to the length
    Hexadecimal,    // hex: ASCII upper-case hexadecimal digits, zero-padded
    Mac,            // mac: six bytes of a MAC address, first byte first
};

// Where the value goes in the image: ADDR:LEN:FORMAT.
struct Serie {
    int Adresse = 0;
    int Longueur = 0;
    FormatSerie Format = FormatSerie::GrosBoutiste;
    friend bool operator==(const Serie&, const Serie&) = default;
};

enum class RefusSerie {
    Aucun,
    Forme,           // not ADDR:LEN:FORMAT
    Adresse,         // ADDR is not a number (decimal, or 0x hexadecimal)
    Longueur,        // LEN is not a number from 1 to LongueurSerieMaximum
    Format,          // FORMAT is none of be, le, dec, hex, mac
    LongueurFormat,  // the length does not suit the format (mac takes 6, be/le 1 to 8)
    HorsMemoire,     // ADDR + LEN goes past the end of the memory
    HorsPlage,       // the serial lies outside the range written
};

inline constexpr int LongueurSerieMaximum = 32;

struct LectureSerie {
    Serie Valeur;
    RefusSerie Refus = RefusSerie::Aucun;
};
LectureSerie LireSerie(std::string_view texte);

// How the production options go with a command, before anything runs.
enum class RefusOptionsProduction {
    Aucun,
    JournalSansContenu,     // --log with a command that neither reads nor writes the chip
    SerieSansEcriture,      // --serial or --serial-counter with another command than write
    SerieSansCompteur,      // --serial without --serial-counter
    CompteurSansSerie,      // --serial-counter without --serial
    SerieSansVerification,  // --serial with --no-verify: the counter steps after a verify only
    DerniereSansSerie,      // --serial-last without --serial and --serial-counter
};
struct OptionsProduction {
    bool Journal = false;
    bool Serie = false;
    bool Compteur = false;
    bool Verification = true;
    bool Derniere = false;
};
// lectureOuEcriture: the command reads or writes the chip's content (read,
// write, verify); ecriture: it writes (write).
RefusOptionsProduction VerifierOptionsProduction(const OptionsProduction& o, bool lectureOuEcriture,
                                                 bool ecriture);

// The serial against a memory of tailleMemoire bytes and the range written
// [debutPlage, finPlage).
RefusSerie PlacerSerie(const Serie& serie, int tailleMemoire, int debutPlage, int finPlage);

// The largest value the serial can hold (2^48 - 1 for a MAC address).
std::uint64_t ValeurMaximale(const Serie& serie);

// The largest value a counter can give the serial: its room, less one where the
// counter's next value would not fit the counter file (2^64 - 1, a MAC's 2^48 - 1).
std::uint64_t DerniereValeurPossible(const Serie& serie);

// The serial's bytes for valeur; nothing when valeur does not fit.
std::optional<std::vector<std::uint8_t>> CoderSerie(const Serie& serie, std::uint64_t valeur);

// The value as the log shows it: "1000", "0x3E8" (hex), "02:00:00:00:00:10" (mac).
std::string TexteValeur(FormatSerie format, std::uint64_t valeur);

// A value as a counter file or --serial-last gives it: a number (decimal, or
// hexadecimal after 0x) or, for mac, an address with ':' or '-' between its bytes.
enum class RefusValeur {
    Aucun,
    Forme,             // not a number (nor a MAC address for mac)
    TropGrande,        // digits for a number past 2^64 - 1
    SeparateursMeles,  // a MAC address with both ':' and '-'
};
struct LectureValeur {
    std::uint64_t Valeur = 0;
    bool Hexadecimal = false;  // written after 0x
    RefusValeur Refus = RefusValeur::Aucun;
};
LectureValeur LireValeur(std::string_view texte, FormatSerie format);

// The last value of a block (--serial-last): the serial must be able to hold it,
// or the block's end could never be the one that stops the line.
struct LectureDerniere {
    std::uint64_t Valeur = 0;
    RefusValeur Refus = RefusValeur::Aucun;
    bool HorsSerie = false;  // read, but more than the serial holds (ValeurMaximale)
};
LectureDerniere LireDerniere(std::string_view texte, const Serie& serie);

// The success line says how many values are left in the block once this few remain.
inline constexpr std::uint64_t SeuilFinDeBloc = 10;

// ---- Counter ------------------------------------------------------------------

enum class RefusCompteur {
    Aucun,
    Ouverture,   // cannot open the file (Erreur holds errno)
    PasFichier,  // a folder, a FIFO, a device: Nature says which
    Verrou,      // cannot lock it
    Lecture,     // cannot read it
    Contenu,     // not a number (nor a MAC address for mac): Texte, or Taille when long
    TropGrand,   // a number past 2^64 - 1: Texte holds its digits
    MacMelee,    // a MAC address with both ':' and '-': Texte holds it
    Epuise,      // the value does not fit the serial, or the next would not fit the counter
    HorsBloc,    // the value is past the block's last one (Derniere)
    Ecriture,    // stepping failed: the safe writer's cause in Echec
};

struct EtatCompteur {
    RefusCompteur Refus = RefusCompteur::Aucun;
    int Erreur = 0;        // errno, for Ouverture, Verrou, Lecture
    EchecEcriture Echec;   // Ecriture
    std::string Texte{};   // Contenu, TropGrand, MacMelee: the file's text, blanks trimmed
    long long Taille = 0;  // Contenu: the file's size when it is too long to be a counter
    ObstacleEntree Nature = ObstacleEntree::Aucun;  // PasFichier
    std::uint64_t Derniere = 0;                     // HorsBloc
};

// A counter file holds one value and a line end: one longer holds something else.
inline constexpr long long TailleCompteurMaximale = 256;

class Compteur {
  public:
    Compteur() = default;
    ~Compteur();  // gives the lock back, the file unchanged unless stepped
    Compteur(const Compteur&) = delete;
    Compteur& operator=(const Compteur&) = delete;

    // Opens and locks the counter file (waiting for another holder), reads
    // its value and checks that it fits the serial and, when given, is not
    // past the block's last value. quandTenu, when given, is called once if
    // another program holds the file and the take has to wait.
    EtatCompteur Prendre(const std::string& chemin, const Serie& serie,
                         std::optional<std::uint64_t> derniere = std::nullopt,
                         const std::function<void()>& quandTenu = {});
    std::uint64_t Valeur() const { return valeur_; }
    bool Pris() const { return descripteur_ >= 0; }
    // Writes the value + 1, in the form it was read in, and gives the lock back.
    EtatCompteur Avancer();
    void Rendre();

  private:
    std::string chemin_;
    int descripteur_ = -1;
    std::uint64_t valeur_ = 0;
    FormatSerie format_ = FormatSerie::GrosBoutiste;
    // The form it was read in, written back so.
    bool hexadecimal_ = false;  // 0x...
    std::size_t chiffres_ = 0;  // with its leading zeros
    bool crlf_ = false;         // a CR LF line end
};

// ---- Log -----------------------------------------------------------------------

// How a logged command ended.
enum class IssueCommande {
    Reussie,
    Differente,          // the chip differs from the image (verify, or the write's verify)
    Refusee,             // a file or the chip refused (nothing written, or a file error)
    ErreurPeripherique,  // the adapter, the port or the chip failed
    Interrompue,
    CompteurBloque,  // written and verified, but the counter could not be stepped
};

struct LigneJournal {
    std::time_t Temps = 0;
    std::string Type;
    std::string Port;
    std::string Serie;  // empty when no serial was written
    std::string Crc32;  // of the whole chip afterwards; empty when it could not be read
    std::string Issue;  // the command's result, one word (textes/production.h)
};

// The header a new log starts with, and a line, CSV (RFC 4180) with CR LF.
std::string EnteteJournal();
std::string TexteLigneJournal(const LigneJournal& ligne);

enum class RefusJournal { Aucun, Ouverture, Verrou, Ecriture };
struct EtatJournal {
    RefusJournal Refus = RefusJournal::Aucun;
    int Erreur = 0;  // errno
};

// A log opened before the chip is touched, so that a log that cannot be
// opened (a folder that does not exist, a FIFO nobody reads) stops the
// command before anything is written rather than after.
class Journal {
  public:
    Journal() = default;
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // Opens (creates) the file for appending; never waits for a FIFO's reader.
    EtatJournal Ouvrir(const std::string& chemin);
    bool Ouvert() const { return descripteur_ >= 0; }
    // Appends the line (the header first when the file is empty) in one write
    // under a lock: nothing written before is ever rewritten.
    EtatJournal Ajouter(const LigneJournal& ligne);
    // Closes the file; Ecriture when the close reports a failed write.
    EtatJournal Fermer();

  private:
    int descripteur_ = -1;
};

// Ouvrir, Ajouter and Fermer in one.
EtatJournal AjouterAuJournal(const std::string& chemin, const LigneJournal& ligne);

}  // namespace valdorne
