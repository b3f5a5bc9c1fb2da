// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A serial EEPROM as its datasheet describes it: an I2C slave fed with the line
// levels after every port write. It refuses what the real chip refuses, keeps
// its content across a supply loss and is busy for its write cycle. A write
// reaches the array only when its cycle ends: a supply lost during the cycle
// leaves the bytes being written undefined. It lives in time, not in
// accesses: it puts its data bits out tAA after SCL falls, samples SDA when
// SCL rises, and checks every limit of its timing class, acting on a broken
// one as a real chip may.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bus/temps_bus.h"
#include "commun/ecriture_sure.h"
#include "commun/lecture_sure.h"

namespace valdorne {

// Datasheet facts of one chip: these are the chip's, not what the program
// believes about it (the program's own table is eeprom/catalogue.h).
struct ModeleEeprom {
    std::string_view Type;
    int Taille;
    int OctetsAdresse;         // 1: word address byte, block in the control byte; 2: two bytes
    int PageDatasheet;         // a page write rolls over inside a page of this size
    bool EcritSiBroche7Basse;  // 24Cxx: pin 7 is WP, writes only while it is low;
                               // PCF8582: writes only while pin 7 is not held low
    ClasseTemps Temps;         // the bus timing it keeps to
};

// By type name, case aside; nullptr if unknown.
const ModeleEeprom* TrouverModeleEeprom(std::string_view type);

// Beyond any chip and any image made for one: a bigger file is refused.
inline constexpr std::size_t PlafondImage = 64U << 20;
std::span<const ModeleEeprom> ModelesEeprom();  // every chip the simulation knows

// One limit of the chip's timing class that the bus broke.
struct ViolationTemps {
    ExigenceTemps Exigence;
    long long MesureNs;  // what the bus gave
    long long LimiteNs;  // what the datasheet asks
    long long TempsNs;   // when
};

// Faults a test can set. -1 / false / empty means "behaves".
struct PannesEeprom {
    int NackOctetTransaction = -1;  // refuse byte N (0 = control byte) of every transaction
    long long MuetteApresAcquittements = -1;  // acknowledge this many bytes in all, then nothing
    bool CycleSansFin = false;                // a write cycle that never ends
    int PremiereSondeAcquittee = -1;  // the write cycle ends at this polling probe (1-based):
                                      // the control bytes before it are refused
};

// Why a simulated chip's image file was not loaded or saved.
enum class CauseImage {
    Aucune,
    Illisible,      // not read: Obstacle and Erreur say why
    TropGrande,     // past PlafondImage
    DossierAbsent,  // missing, and so is Dossier, where the first save would make it
    Ecriture,       // the save failed: Ecriture says why
};

struct ProblemeImage {
    CauseImage Cause = CauseImage::Aucune;
    std::string Chemin{};
    ObstacleEntree Obstacle = ObstacleEntree::Aucun;
    int Erreur = 0;
    std::string Dossier{};
    EchecEcriture Ecriture{};

    bool Echoue() const { return Cause != CauseImage::Aucune; }
};

class EepromSimulee {
  public:
    explicit EepromSimulee(const ModeleEeprom& modele);

    const ModeleEeprom& Modele() const { return modele_; }
    std::vector<std::uint8_t>& Contenu() { return contenu_; }
    const std::vector<std::uint8_t>& Contenu() const { return contenu_; }

    // Image file: missing file = blank chip (all 0xFF); a short file fills the
    // start, and the bytes of a longer one past the chip are kept for the save.
    // Only a regular file is read: a folder, a FIFO or a device fails at once
    // (probleme says what it is). A file this process may not write is used
    // read-only: the chip starts from it and SauverImage leaves it alone.
    bool ChargerImage(const std::string& chemin, ProblemeImage* probleme = nullptr);
    // Saved through the program's safe writer (commun/ecriture_sure.h): the
    // chip's content, then the bytes the file held past it.
    bool SauverImage(const std::string& chemin, ProblemeImage* probleme = nullptr) const;
    bool ImageEnLectureSeule() const { return imageLectureSeule_; }

    PannesEeprom pannes;
    long long DureeCycleEcritureUs = 5000;
    // Levels of the A2 A1 A0 pins (bit 0 = A0): the adapter grounds them; on
    // another bus they may be wired high. Pins that the chip uses as block
    // bits are not connected inside it and play no part.
    int BrochesAdresse = 0;

    // Called by the adapter after each port write that changes a line, with
    // the levels at the chip's pins and the time. sdaAdaptateur: SDA as the
    // adapter leaves it (high unless its transistor pulls it low or the
    // supply is off), whatever the chip itself drives.
    void Lignes(bool alimentee, bool scl, bool sdaAdaptateur, bool broche7Haute, long long tempsNs);
    // Brings the chip up to this time: a data bit due by then goes out, and
    // the chip sees it on the bus. Lignes does it first; a trace that wants the
    // bit at its own time calls it before each access. Returns when the chip's
    // output changed, or -1.
    long long Avancer(long long tempsNs) {
        if (!SortieDue(tempsNs)) {
            return -1;
        }
        const long long quand = tSortieNs_;
        tSortieNs_ = AucuneSortie;
        tireSda_ = sortieFuture_;
        const bool sda = sdaAdaptateur_ && !tireSda_;
        if (scl_ && alimentee_ && sda != sda_) {
            SortieEnRetard(sda, quand);
        } else {
            sda_ = sda;
        }
        return quand;
    }
    bool SortieDue(long long tempsNs) const { return tempsNs >= tSortieNs_; }
    // True while the chip holds SDA low (acknowledge or a 0 data bit) at this
    // time, its bit on the way included.
    bool TireSda(long long tempsNs) const { return SortieDue(tempsNs) ? sortieFuture_ : tireSda_; }

    // Timing limits broken since power-up of the simulation, the first ones in
    // detail and all of them counted by limit, with the shortest time seen.
    struct BilanExigence {
        long long Nombre = 0;
        long long PlusCourtNs = 0;
    };
    static constexpr std::size_t ViolationsGardees = 64;
    const std::vector<ViolationTemps>& Violations() const { return violations_; }
    long long NombreViolations() const { return nombreViolations_; }
    const BilanExigence& Bilan(ExigenceTemps e) const {
        return bilan_[static_cast<std::size_t>(e)];
    }
    const MinimumsBus& Classe() const { return classe_; }

    // What happened, for tests.
    struct Statistiques {
        long long OctetsEcrits = 0;       // bytes stored into the array
        long long CyclesEcriture = 0;     // started (at STOP)
        long long CyclesInterrompus = 0;  // cut short by a supply loss
        long long EcrituresRefuseesProtection = 0;
        long long Transactions = 0;  // STARTs seen
    };
    const Statistiques& Stats() const { return stats_; }
    bool EnCycleEcriture() const { return cycleEnCours_; }

  private:
    enum class Phase { Repos, Controle, AdresseHaute, AdresseBasse, Ecriture, Lecture, Ignore };

    void Alimentation(bool alimentee, bool scl);
    void Start();
    void Stop();
    void SdaChangeSclHaut(bool sda, long long tempsNs);
    void FrontMontantScl();
    void FrontDescendantScl();
    bool MonteeHative();
    void DescenteHative();
    void PrevoirSortie(bool tire);  // SDA as the chip will drive it tAA from now
    void LibererSda();              // at once
    void SortieEnRetard(bool sda, long long tempsNs);
    long long LimiteNs(ExigenceTemps e) const { return limites_[static_cast<std::size_t>(e)]; }
    // True when the limit is kept; records it when broken.
    bool Verifier(ExigenceTemps e, long long mesureNs) {
        return mesureNs >= LimiteNs(e) || Enfreindre(e, mesureNs);
    }
    bool Enfreindre(ExigenceTemps e, long long mesureNs);  // false
    bool OctetRecu(std::uint8_t octet);  // applies the byte, returns the acknowledge
    void ChargerOctetSortant();
    // The bus logic at the start of a byte in `phase`: SDA released, nothing latched.
    void Repartir(Phase phase);
    void Reinitialiser();
    bool Occupee();
    bool Muette() const;
    bool EcritureAutorisee() const;
    void FinirCycleEcoule();
    void ValiderCycle();
    void InterrompreCycle();
    // Each byte latched for the page under its write cycle, handed to
    // cellule(its cell, the new byte, its place in the page), then unlatched.
    template <class Cellule>
    void ViderPage(Cellule&& cellule);

    ModeleEeprom modele_;
    std::vector<std::uint8_t> contenu_;
    int masque_ = 0;    // address mask: the counter rolls over at the end of the memory
    int bitsBloc_ = 0;  // address bits carried in the control byte

    // Line levels last seen; sda_ is the bus, the chip's own output included.
    bool alimentee_ = false;
    bool scl_ = false;
    bool sda_ = true;
    bool sdaAdaptateur_ = true;
    bool broche7Haute_ = true;
    bool tireSda_ = false;
    long long tempsNs_ = 0;

    // Timing: the class's limits, when the lines last moved, the output on its way.
    static constexpr long long Jamais = -(1LL << 60);
    MinimumsBus classe_;
    std::array<long long, NombreExigencesTemps> limites_{};
    long long tMonteeScl_ = Jamais;
    long long tDescenteScl_ = Jamais;
    long long tDonnee_ = Jamais;  // SDA last changed by the master while SCL was low
    bool sdaAvantDonnee_ = true;  // and what it was before
    long long tStart_ = Jamais;
    long long tStop_ = Jamais;
    long long monteePermise_ = Jamais;    // the soonest SCL may rise, every low limit kept
    long long descentePermise_ = Jamais;  // and fall, every high limit kept
    static constexpr long long AucuneSortie = 1LL << 60;  // no bit on its way: never due
    bool sortieFuture_ = false;
    long long tSortieNs_ = AucuneSortie;  // when the bit on its way goes out
    long long tValideNs_ = Jamais;        // from when the chip's output is what it decided
    std::vector<ViolationTemps> violations_;
    long long nombreViolations_ = 0;
    std::array<BilanExigence, NombreExigencesTemps> bilan_{};

    // Bus state.
    Phase phase_ = Phase::Repos;
    int bit_ = 0;                       // bits of the current byte clocked so far
    std::uint8_t octet_ = 0;            // byte being received
    bool enAcquittement_ = false;       // inside the ninth clock
    bool refuse_ = false;               // the byte just received was not acknowledged
    bool maitreAcquitte_ = false;       // reading: the master acknowledged the last byte
    bool premierOctetLecture_ = false;  // the ninth clock after a read control byte is ours
    std::uint8_t octetSortant_ = 0;
    int octetsTransaction_ = 0;  // bytes received since the last START

    // Memory state.
    int compteur_ = 0;  // internal address counter
    int adresseHaute_ = 0;
    int blocCourant_ = 0;
    int adresseDebut_ = 0;  // first address of the write being latched
    int octetsLatches_ = 0;
    std::vector<int> page_;  // latched byte per page position, -1 = not written
    bool cycleEnCours_ = false;
    long long finCycleNs_ = 0;
    int sondesRefusees_ = 0;
    long long acquittementsDonnes_ = 0;

    Statistiques stats_;

    std::vector<std::uint8_t> suiteImage_;  // the image file's bytes past the chip
    bool imageLectureSeule_ = false;
};

}  // namespace valdorne
