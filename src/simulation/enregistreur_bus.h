// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records every port access and the bus events decoded from the line levels,
// and exports the lines as VCD, in real time (nanoseconds): SCL and SDA, and
// beside them the adapter's state, the chip's supply and its pin 7.

#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "commun/ecriture_sure.h"

namespace valdorne {

struct AccesPort {
    long long temps;  // in port accesses since the ports were made
    std::uint16_t adresse;
    std::uint8_t valeur;
    bool ecriture;
};

struct EvenementBus {
    enum class Sorte { Start, StartRepete, Stop, Octet };
    Sorte sorte;
    long long temps;
    std::uint8_t octet = 0;  // Octet: the byte on the bus
    bool acquitte = false;   // Octet: SDA low on the ninth clock
    bool lecture = false;    // Octet: sent by the chip (after a read control byte)
};

class EnregistreurBus {
  public:
    // Lines as seen on the bus of one port, after each access made at tempsNs.
    void Acces(const AccesPort& acces, bool scl, bool sda, bool vcc, bool wp, long long tempsNs);
    // SCL or SDA changed between two accesses (the chip drives SDA in its own
    // time); `acces` is the number of the access that follows.
    void Lignes(long long acces, long long tempsNs, bool scl, bool sda);

    const std::vector<AccesPort>& Acces() const { return acces_; }
    const std::vector<EvenementBus>& Evenements() const { return evenements_; }
    void Effacer();

    // Only the bytes, in order (handy for assertions).
    std::vector<std::uint8_t> Octets() const;

    void ExporterVcd(std::ostream& sortie) const;
    // Written as the safe writer saves a file (commun/ecriture_sure.h); on
    // failure, echec (when given) says why.
    bool ExporterVcd(const std::string& chemin, EchecEcriture* echec = nullptr) const;

    bool GarderAcces = true;       // false keeps only the events and the line levels
    bool GarderEvenements = true;  // false: decoded, not kept

    // From now on the line levels go out as VCD, as they come, into a spool
    // file that the export copies: however long the run, nothing of it stays
    // in memory. False, and the levels kept in memory as before, when no
    // spool file can be made. Before the first access only.
    bool Diffuser();
    bool Diffuse() const { return spool_ != nullptr; }
    std::size_t NiveauxEnMemoire() const { return niveaux_.size(); }

  private:
    struct Niveau {
        long long ns;
        bool scl, sda, vcc, wp;
    };
    void Decoder(long long temps, bool scl, bool sda);
    void Noter(const Niveau& n);
    // One level change as VCD lines, appended to texte; premier: the first.
    static void EcrireNiveau(std::string& texte, const Niveau& n, const Niveau& avant,
                             bool premier);
    static void EcrireFin(std::string& texte, long long finNs, long long dernierNs);
    void ViderSpool();

    std::vector<AccesPort> acces_;
    std::vector<EvenementBus> evenements_;
    std::vector<Niveau> niveaux_;  // changes only, unless streamed
    long long finNs_ = 0;          // the last access

    // Streaming: the spool, the VCD text not yet written to it, the last level.
    struct FermerFichier {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, FermerFichier> spool_;
    std::string enAttente_;
    Niveau dernier_{};
    bool spoolVide_ = true;
    bool spoolEnPanne_ = false;

    bool scl_ = true, sda_ = true, vcc_ = false, wp_ = false, premier_ = true;
    bool dansTransaction_ = false;
    int bits_ = 0;
    std::uint8_t octet_ = 0;
    int octetsTransaction_ = 0;
    bool lecture_ = false;
};

}  // namespace valdorne
