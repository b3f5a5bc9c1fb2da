// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/enregistreur_bus.h"

#include <cstdio>
#include <ostream>
#include <streambuf>

#include "commun/ecriture_sure.h"

namespace valdorne {

namespace {

// The trace straight into the safe writer's stream, without a copy of it
// in memory first (a whole 24C512's is tens of megabytes).
class FluxFichier : public std::streambuf {
  public:
    explicit FluxFichier(std::FILE* f) : f_(f) {}

  protected:
    int_type overflow(int_type c) override {
        return traits_type::eq_int_type(c, traits_type::eof()) || std::fputc(c, f_) != EOF
                   ? traits_type::not_eof(c)
                   : traits_type::eof();
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        return static_cast<std::streamsize>(std::fwrite(s, 1, static_cast<std::size_t>(n), f_));
    }

  private:
    std::FILE* f_;
};

}  // namespace

void EnregistreurBus::Acces(const AccesPort& acces, bool scl, bool sda, bool vcc, bool wp,
                            long long tempsNs) {
    if (GarderAcces) {
        acces_.push_back(acces);
    }
    finNs_ = tempsNs;
    if (premier_ || vcc != vcc_ || wp != wp_) {
        vcc_ = vcc;
        wp_ = wp;
        if (!premier_ && scl == scl_ && sda == sda_) {
            niveaux_.push_back({tempsNs, scl, sda, vcc, wp});
            return;
        }
    }
    Lignes(acces.temps, tempsNs, scl, sda);
}

void EnregistreurBus::Lignes(long long acces, long long tempsNs, bool scl, bool sda) {
    if (premier_ || scl != scl_ || sda != sda_) {
        niveaux_.push_back({tempsNs, scl, sda, vcc_, wp_});
        Decoder(acces, scl, sda);
    }
}

void EnregistreurBus::Effacer() {
    acces_.clear();
    evenements_.clear();
    niveaux_.clear();
    premier_ = true;
    dansTransaction_ = false;
}

// A decoder that knows only the two lines, as a logic analyser does.
void EnregistreurBus::Decoder(long long temps, bool scl, bool sda) {
    if (premier_) {
        premier_ = false;
        scl_ = scl;
        sda_ = sda;
        return;
    }
    if (scl_ && scl && sda != sda_) {
        if (!sda) {
            evenements_.push_back(
                {dansTransaction_ ? EvenementBus::Sorte::StartRepete : EvenementBus::Sorte::Start,
                 temps});
            dansTransaction_ = true;
            bits_ = 0;
            octet_ = 0;
            octetsTransaction_ = 0;
            lecture_ = false;
        } else if (dansTransaction_) {
            evenements_.push_back({EvenementBus::Sorte::Stop, temps});
            dansTransaction_ = false;
        }
    } else if (!scl_ && scl && dansTransaction_) {
        if (bits_ < 8) {
            octet_ = static_cast<std::uint8_t>((octet_ << 1) | (sda ? 1 : 0));
            ++bits_;
        } else {
            const bool acquitte = !sda;
            const bool lectureOctet = lecture_ && octetsTransaction_ > 0;
            evenements_.push_back(
                {EvenementBus::Sorte::Octet, temps, octet_, acquitte, lectureOctet});
            if (octetsTransaction_ == 0) {
                lecture_ = (octet_ & 1) != 0;
            }
            ++octetsTransaction_;
            bits_ = 0;
            octet_ = 0;
        }
    }
    scl_ = scl;
    sda_ = sda;
}

std::vector<std::uint8_t> EnregistreurBus::Octets() const {
    std::vector<std::uint8_t> octets;
    for (const auto& e : evenements_) {
        if (e.sorte == EvenementBus::Sorte::Octet) {
            octets.push_back(e.octet);
        }
    }
    return octets;
}

void EnregistreurBus::ExporterVcd(std::ostream& sortie) const {
    sortie << "$date Valdorne bus trace $end\n"
              "$version Valdorne $end\n"
              "$comment real time: each port access at the time it was made $end\n"
              "$timescale 1 ns $end\n"
              "$scope module i2c $end\n"
              "$var wire 1 ! SCL $end\n"
              "$var wire 1 \" SDA $end\n"
              "$var wire 1 # VCC $end\n"
              "$var wire 1 $ WP $end\n"
              "$upscope $end\n"
              "$enddefinitions $end\n";
    bool premier = true;
    Niveau avant{};
    long long dernier = 0;
    auto valeur = [&sortie](bool niveau, char id) { sortie << (niveau ? '1' : '0') << id << "\n"; };
    for (const auto& n : niveaux_) {
        if (premier) {
            sortie << "#" << n.ns << "\n$dumpvars\n";
            valeur(n.scl, '!');
            valeur(n.sda, '"');
            valeur(n.vcc, '#');
            valeur(n.wp, '$');
            sortie << "$end\n";
            premier = false;
        } else {
            sortie << "#" << n.ns << "\n";
            if (n.scl != avant.scl) {
                valeur(n.scl, '!');
            }
            if (n.sda != avant.sda) {
                valeur(n.sda, '"');
            }
            if (n.vcc != avant.vcc) {
                valeur(n.vcc, '#');
            }
            if (n.wp != avant.wp) {
                valeur(n.wp, '$');
            }
        }
        avant = n;
        dernier = n.ns;
    }
    // Up to the last access, so that a last level shows for some time.
    sortie << "#" << (finNs_ > dernier ? finNs_ : dernier + 1) << "\n";
}

bool EnregistreurBus::ExporterVcd(const std::string& chemin, std::string* raison) const {
    // Through the safe writer: a FIFO nobody reads fails at once instead of
    // waiting in open(), and a failure comes with the system's reason.
    return EcrireFichierEntier(
        chemin,
        [this](std::FILE* f) {
            FluxFichier tampon(f);
            std::ostream sortie(&tampon);
            ExporterVcd(sortie);
            return static_cast<bool>(sortie.flush());
        },
        raison);
}

}  // namespace valdorne
