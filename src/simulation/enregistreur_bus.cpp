// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/enregistreur_bus.h"

#include <unistd.h>

#include <charconv>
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
            Noter({tempsNs, scl, sda, vcc, wp});
            return;
        }
    }
    Lignes(acces.temps, tempsNs, scl, sda);
}

void EnregistreurBus::Lignes(long long acces, long long tempsNs, bool scl, bool sda) {
    if (premier_ || scl != scl_ || sda != sda_) {
        Noter({tempsNs, scl, sda, vcc_, wp_});
        Decoder(acces, scl, sda);
    }
}

void EnregistreurBus::Noter(const Niveau& n) {
    if (!spool_) {
        niveaux_.push_back(n);
        return;
    }
    EcrireNiveau(enAttente_, n, dernier_, spoolVide_);
    dernier_ = n;
    spoolVide_ = false;
    if (enAttente_.size() >= 1 << 16) {
        ViderSpool();
    }
}

void EnregistreurBus::ViderSpool() {
    if (!enAttente_.empty() &&
        std::fwrite(enAttente_.data(), 1, enAttente_.size(), spool_.get()) != enAttente_.size()) {
        spoolEnPanne_ = true;
    }
    enAttente_.clear();
}

bool EnregistreurBus::Diffuser() {
    const int fd = CreerFichierAnonyme();
    if (fd < 0) {
        return false;
    }
    spool_.reset(::fdopen(fd, "w+"));
    if (!spool_) {
        ::close(fd);
        return false;
    }
    // What was kept so far goes first.
    for (const Niveau& n : niveaux_) {
        Noter(n);
    }
    niveaux_ = {};
    return true;
}

void EnregistreurBus::Effacer() {
    acces_.clear();
    evenements_.clear();
    niveaux_.clear();
    if (spool_) {
        enAttente_.clear();
        std::rewind(spool_.get());
        spoolEnPanne_ = ::ftruncate(::fileno(spool_.get()), 0) != 0;
        spoolVide_ = true;
    }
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
        if (!GarderEvenements) {
            dansTransaction_ = !sda;
        } else if (!sda) {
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
    } else if (!scl_ && scl && dansTransaction_ && GarderEvenements) {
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

namespace {

void Nombre(std::string& texte, long long n) {
    char chiffres[24];
    const auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres, n).ptr;
    texte.append(chiffres, fin);
}

void Valeur(std::string& texte, bool niveau, char id) {
    texte += niveau ? '1' : '0';
    texte += id;
    texte += '\n';
}

}  // namespace

void EnregistreurBus::EcrireNiveau(std::string& texte, const Niveau& n, const Niveau& avant,
                                   bool premier) {
    texte += '#';
    Nombre(texte, n.ns);
    if (premier) {
        texte += "\n$dumpvars\n";
        Valeur(texte, n.scl, '!');
        Valeur(texte, n.sda, '"');
        Valeur(texte, n.vcc, '#');
        Valeur(texte, n.wp, '$');
        texte += "$end\n";
        return;
    }
    texte += '\n';
    if (n.scl != avant.scl) {
        Valeur(texte, n.scl, '!');
    }
    if (n.sda != avant.sda) {
        Valeur(texte, n.sda, '"');
    }
    if (n.vcc != avant.vcc) {
        Valeur(texte, n.vcc, '#');
    }
    if (n.wp != avant.wp) {
        Valeur(texte, n.wp, '$');
    }
}

// Up to the last access, so that a last level shows for some time.
void EnregistreurBus::EcrireFin(std::string& texte, long long finNs, long long dernierNs) {
    texte += '#';
    Nombre(texte, finNs > dernierNs ? finNs : dernierNs + 1);
    texte += '\n';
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
    std::string texte;
    long long dernier = 0;
    if (spool_) {
        // The spool as written so far, then what is still on its way to it.
        std::FILE* f = spool_.get();
        std::fflush(f);
        std::rewind(f);
        char tampon[1 << 16];
        for (std::size_t n; (n = std::fread(tampon, 1, sizeof tampon, f)) > 0;) {
            sortie.write(tampon, static_cast<std::streamsize>(n));
        }
        if (std::ferror(f) || spoolEnPanne_) {
            sortie.setstate(std::ios::badbit);
        }
        std::fseek(f, 0, SEEK_END);
        texte = enAttente_;
        dernier = spoolVide_ ? 0 : dernier_.ns;
    } else {
        Niveau avant{};
        bool premier = true;
        for (const auto& n : niveaux_) {
            EcrireNiveau(texte, n, avant, premier);
            premier = false;
            avant = n;
            dernier = n.ns;
            if (texte.size() >= 1 << 16) {
                sortie << texte;
                texte.clear();
            }
        }
    }
    EcrireFin(texte, finNs_, dernier);
    sortie << texte;
}

bool EnregistreurBus::ExporterVcd(const std::string& chemin, EchecEcriture* echec) const {
    // Through the safe writer: a FIFO nobody reads fails at once instead of
    // waiting in open(), and a failure comes with its cause.
    return EcrireFichierEntier(
        chemin,
        [this](std::FILE* f) {
            FluxFichier tampon(f);
            std::ostream sortie(&tampon);
            ExporterVcd(sortie);
            return static_cast<bool>(sortie.flush());
        },
        echec);
}

}  // namespace valdorne
