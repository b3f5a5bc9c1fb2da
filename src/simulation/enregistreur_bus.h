// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records every port access and the bus events decoded from the line levels,
// and exports the lines as VCD, in real time (nanoseconds): SCL and SDA, and
// beside them the adapter's state, the chip's supply and its pin 7.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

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
    // failure, raison (when given) says why.
    bool ExporterVcd(const std::string& chemin, std::string* raison = nullptr) const;

    bool GarderAcces = true;  // false keeps only the events and the line levels

  private:
    void Decoder(long long temps, bool scl, bool sda);

    std::vector<AccesPort> acces_;
    std::vector<EvenementBus> evenements_;
    struct Niveau {
        long long ns;
        bool scl, sda, vcc, wp;
    };
    std::vector<Niveau> niveaux_;  // changes only
    long long finNs_ = 0;          // the last access

    bool scl_ = true, sda_ = true, vcc_ = false, wp_ = false, premier_ = true;
    bool dansTransaction_ = false;
    int bits_ = 0;
    std::uint8_t octet_ = 0;
    int octetsTransaction_ = 0;
    bool lecture_ = false;
};

}  // namespace valdorne
