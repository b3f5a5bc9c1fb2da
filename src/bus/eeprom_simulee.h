#pragma once
// A serial EEPROM as its datasheet describes it: an I2C slave fed with the line
// levels after every port write. It refuses what the real chip refuses, keeps
// its content across a supply loss and is busy for its write cycle.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace valdorne {

// Datasheet facts of one chip: these are the chip's, not what the program
// believes about it (the program's own table is eeprom/catalogue.h).
struct ModeleEeprom {
    std::string_view Type;
    int Taille;
    int OctetsAdresse;        // 1: word address byte, block in the control byte; 2: two bytes
    int PageDatasheet;        // a page write rolls over inside a page of this size
    bool EcritSiBroche7Basse; // 24Cxx: pin 7 is WP, writes only while it is low;
                              // PCF8582: writes only while pin 7 is not held low
};

const ModeleEeprom* TrouverModeleEeprom(std::string_view type);  // nullptr if unknown

// Faults a test can set. -1 / false / empty means "behaves".
struct PannesEeprom {
    int NackOctetTransaction = -1;       // refuse byte N (0 = control byte) of every transaction
    long long MuetteApresAcquittements = -1;  // acknowledge this many bytes in all, then nothing
    bool CycleSansFin = false;           // a write cycle that never ends
    int CycleFinApresSondes = -1;        // the write cycle ends at the Kth control byte refused
};

class EepromSimulee {
public:
    explicit EepromSimulee(const ModeleEeprom& modele);

    const ModeleEeprom& Modele() const { return modele_; }
    std::vector<std::uint8_t>& Contenu() { return contenu_; }
    const std::vector<std::uint8_t>& Contenu() const { return contenu_; }

    // Image file: missing file = blank chip (all 0xFF); a short file fills the start.
    bool ChargerImage(const std::string& chemin, std::string* erreur = nullptr);
    bool SauverImage(const std::string& chemin, std::string* erreur = nullptr) const;

    PannesEeprom pannes;
    long long DureeCycleEcritureUs = 5000;

    // Called by the adapter after each port write, with the line levels seen by
    // the chip's pins and the current time.
    void Lignes(bool alimentee, bool scl, bool sda, bool broche7Haute, long long tempsUs);
    // True while the chip holds SDA low (acknowledge or a 0 data bit).
    bool TireSda() const { return tireSda_; }

    // What happened, for tests.
    struct Statistiques {
        long long OctetsEcrits = 0;      // bytes stored into the array
        long long CyclesEcriture = 0;
        long long EcrituresRefuseesProtection = 0;
        long long Transactions = 0;      // STARTs seen
    };
    const Statistiques& Stats() const { return stats_; }
    bool EnCycleEcriture(long long tempsUs) const;

private:
    enum class Phase { Repos, Controle, AdresseHaute, AdresseBasse, Ecriture, Lecture, Ignore };

    void Start(long long tempsUs);
    void Stop(long long tempsUs);
    void FrontMontantScl();
    void FrontDescendantScl();
    void OctetRecu(std::uint8_t octet);
    void Reinitialiser();
    bool Acquitte();  // decides the acknowledge of the byte just received
    int MasqueAdresse() const { return modele_.Taille - 1; }
    bool EcritureAutorisee() const;

    ModeleEeprom modele_;
    std::vector<std::uint8_t> contenu_;

    // Line levels last seen.
    bool alimentee_ = false;
    bool scl_ = false;
    bool sda_ = true;
    bool broche7Haute_ = true;
    bool tireSda_ = false;

    // Bus state.
    Phase phase_ = Phase::Repos;
    int bit_ = 0;             // bits of the current byte clocked so far (0..8, 8 = ack slot)
    std::uint8_t octet_ = 0;
    int octetsTransaction_ = 0;
    bool phaseAcquittement_ = false;
    bool acquitteCetOctet_ = false;
    bool maitreAcquitte_ = true;  // in a read: the master acknowledged the last byte
    std::uint8_t octetSortant_ = 0;

    // Memory state.
    int compteur_ = 0;        // internal address counter
    int adresseDebut_ = 0;    // first address of a write
    std::vector<std::pair<int, std::uint8_t>> page_;  // latched data of a write
    long long finCycleUs_ = -1;
    int sondesRefusees_ = 0;
    long long acquittementsDonnes_ = 0;

    Statistiques stats_;
};

}  // namespace valdorne
