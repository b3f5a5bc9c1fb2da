// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/ch341a_simule.h"

#include <cerrno>
#include <cstdio>

namespace valdorne {

namespace {

// The bus's hold on the device: every transfer goes to it.
class TransportSimule : public TransportCh341a {
  public:
    explicit TransportSimule(Ch341aSimule& appareil) : appareil_(appareil) {}
    int Envoyer(std::span<const std::uint8_t> octets, unsigned /*delaiMs*/) override {
        return appareil_.Envoyer(octets);
    }
    int Recevoir(std::span<std::uint8_t> octets, unsigned /*delaiMs*/) override {
        return appareil_.Recevoir(octets);
    }

  private:
    Ch341aSimule& appareil_;
};

std::string Hexa(int valeur) {
    char texte[8];
    std::snprintf(texte, sizeof texte, "0x%02X", valeur & 0xFF);
    return texte;
}

}  // namespace

Ch341aSimule::Ch341aSimule(PortsSimules& ports, std::uint16_t adresseAdaptateur)
    : ports_(ports),
      adresse_(adresseAdaptateur),
      lien_(ports, adresseAdaptateur, ClasseTemps::Standard) {
    Monter(ClasseTemps::Standard);
}

void Ch341aSimule::Monter(ClasseTemps classe) {
    // Powered up again (the supply's writes are the link's stopwatch, which
    // counts the new class's phases), the bus idle as it was.
    lien_.Regler(classe, {});
    lien_.AlimenterProgrammateur();
    // WP to ground for a 24Cxx; pin 7 left high for the PCF8582.
    const EepromSimulee* puce = ports_.Puce(adresse_);
    if (puce != nullptr && !puce->Modele().EcritSiBroche7Basse) {
        lien_.Broche7Haute();
    } else {
        lien_.Broche7Masse();
    }
}

std::unique_ptr<TransportCh341a> Ch341aSimule::Ouvrir(EchecCh341a& echec, std::string& /*pilote*/) {
    if (pannes.Absent || Debranche()) {
        echec.Cause = CauseCh341a::AucunProgrammateur;
        return nullptr;
    }
    if (horsTension_) {
        // Plugged back: the clip's supply comes from USB, so the chip starts afresh.
        lien_.CouperProgrammateur();
        Monter(vitesse_.value_or(VitesseCh341a::K100) >= VitesseCh341a::K400
                   ? ClasseTemps::Rapide
                   : ClasseTemps::Standard);
        horsTension_ = false;
        reponses_.clear();
    }
    ++ouvertures_;
    return std::make_unique<TransportSimule>(*this);
}

bool Ch341aSimule::Debranche() const {
    return pannes.DebrancheALEnvoi >= 0 && envois_ >= pannes.DebrancheALEnvoi;
}

int Ch341aSimule::Envoyer(std::span<const std::uint8_t> octets) {
    if (Debranche()) {
        horsTension_ = true;
        return -ENODEV;
    }
    ++envois_;
    Attendre(DureeTransfertNs);
    for (std::size_t debut = 0; debut < octets.size(); debut += ch341a::TaillePaquet) {
        Decoder(octets.subspan(debut, std::min(ch341a::TaillePaquet, octets.size() - debut)));
    }
    return static_cast<int>(octets.size());
}

int Ch341aSimule::Recevoir(std::span<std::uint8_t> octets) {
    if (Debranche()) {
        horsTension_ = true;
        return -ENODEV;
    }
    ++receptions_;
    Attendre(DureeTransfertNs);
    if (reponses_.empty()) {
        return -ETIMEDOUT;  // nothing asked for: the device never answers
    }
    // Each packet's reply is a USB packet of its own: a transfer goes on
    // through whole ones and ends with the first short one.
    std::size_t n = 0;
    while (!reponses_.empty() && n + reponses_.front().size() <= octets.size()) {
        const auto& r = reponses_.front();
        std::copy(r.begin(), r.end(), octets.begin() + static_cast<long>(n));
        n += r.size();
        const bool courte = r.size() < ch341a::TaillePaquet;
        reponses_.pop_front();
        if (courte) {
            break;
        }
    }
    if (n == 0) {
        Violation("a bulk IN of " + std::to_string(octets.size()) +
                  " bytes, shorter than the packet's reply");
        return -EOVERFLOW;
    }
    return static_cast<int>(n);
}

void Ch341aSimule::Attendre(long long ns) {
    // The chip's clock runs with the port's accesses: idle ones pass the time.
    for (long long t = 0; t < ns; t += ports_.TempsAccesNs) {
        (void)ports_.LirePort(adresse_);
    }
}

void Ch341aSimule::Decoder(std::span<const std::uint8_t> paquet) {
    ++paquets_;
    if (paquet.empty() || paquet[0] != ch341a::Flux) {
        Violation("a packet that does not start with 0xAA");
        return;
    }
    std::vector<std::uint8_t> reponse;
    std::size_t i = 1;
    while (i < paquet.size()) {
        const std::uint8_t c = paquet[i++];
        if (c == ch341a::FinPaquet) {
            break;
        }
        if (c == ch341a::Start) {
            lien_.I2cStart();
            Bits(1);
        } else if (c == ch341a::Stop) {
            lien_.I2cStop();
            Bits(1);
        } else if ((c & 0xC0) == ch341a::Envoi) {
            const std::size_t n = c & 0x3F;
            const std::size_t octets = n == 0 ? 1 : n;
            if (i + octets > paquet.size()) {
                Violation(Hexa(c) + " runs past the end of its packet");
                break;
            }
            for (std::size_t k = 0; k < octets; ++k) {
                const bool acquitte = lien_.I2cEnvoyerOctet(paquet[i++]);
                Bits(9);
                if (n == 0) {
                    reponse.push_back(acquitte ? 0x00 : ch341a::NonAcquitte);
                }
            }
        } else if ((c & 0xC0) == ch341a::Lecture) {
            const std::size_t n = c & 0x3F;
            if (n == 0) {
                reponse.push_back(lien_.I2cLireOctet(0));
                Bits(9);
            }
            for (std::size_t k = 0; k < n; ++k) {
                reponse.push_back(lien_.I2cLireOctet(1));
                Bits(9);
            }
        } else if ((c & 0xF0) == ch341a::Vitesse) {
            const auto v = static_cast<VitesseCh341a>(c & 0x03);
            if (vitesse_ != v) {
                // The chip sees the clock's class: 20 and 100 kHz keep to
                // standard-mode timing, 400 and 750 kHz to fast mode's.
                Monter(v >= VitesseCh341a::K400 ? ClasseTemps::Rapide : ClasseTemps::Standard);
            }
            vitesse_ = v;
        } else if ((c & 0xF0) == ch341a::AttenteUs) {
            Attendre((c & 0x0F) * 1000LL);
        } else if ((c & 0xF0) == ch341a::AttenteMs) {
            Attendre((c & 0x0F) * 1'000'000LL);
        } else {
            Violation("unknown sub-command " + Hexa(c));
            break;
        }
    }
    if (reponse.size() > ch341a::TaillePaquet) {
        Violation("a packet asks for " + std::to_string(reponse.size()) + " reply bytes");
    }
    if (!reponse.empty()) {
        reponses_.push_back(std::move(reponse));
    }
}

}  // namespace valdorne
