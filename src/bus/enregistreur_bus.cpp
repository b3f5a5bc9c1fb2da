// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/enregistreur_bus.h"

#include <cstdio>
#include <ostream>
#include <sstream>

#include "commun/ecriture_sure.h"

namespace valdorne {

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
    std::ostringstream texte;
    ExporterVcd(texte);
    const std::string vcd = std::move(texte).str();
    return EcrireFichierEntier(
        chemin,
        [&vcd](std::FILE* f) { return std::fwrite(vcd.data(), 1, vcd.size(), f) == vcd.size(); },
        raison);
}

}  // namespace valdorne
