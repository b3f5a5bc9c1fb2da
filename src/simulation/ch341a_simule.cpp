// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/ch341a_simule.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include "bus/cablage.h"
#include "commun/hexa.h"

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
    long long HorlogeNs() override { return appareil_.HorlogeNs(); }

  private:
    Ch341aSimule& appareil_;
};

// SCL low 60 % of the period and high 40 %, as fast mode needs (its tLOW is
// twice its tHIGH); START and STOP set up and held for half a period, the bus
// left free for a low phase, data set a quarter into the low phase.
// clang-format off
constexpr std::array<FormeHorlogeCh341a, 4> Formes{{
    //                      low   high  tSU:STA/STO tHD:STA  tBUF tHD:DAT
    {VitesseCh341a::K20,  30000, 20000,      25000,   25000, 30000,  7500},
    {VitesseCh341a::K100,  6000,  4000,       5000,    5000,  6000,  1500},
    {VitesseCh341a::K400,  1500,  1000,       1250,    1250,  1500,   375},
    {VitesseCh341a::K750,   800,   533,        667,     667,   800,   200},
}};
// clang-format on

// How long the clip's supply takes to settle once the board is plugged in.
constexpr long long MiseSousTensionNs = 2'000'000;

}  // namespace

std::span<const FormeHorlogeCh341a> FormesHorlogeCh341a() {
    return Formes;
}

const FormeHorlogeCh341a& FormeHorloge(VitesseCh341a vitesse) {
    return Formes[static_cast<std::size_t>(vitesse)];
}

Ch341aSimule::Ch341aSimule(PortsSimules& ports, std::uint16_t adresseAdaptateur)
    : ports_(ports), adresse_(adresseAdaptateur) {
    Monter();
}

void Ch341aSimule::Monter() {
    // The board powers the clip from USB; WP to ground for a 24Cxx, pin 7
    // left high for the PCF8582. The bus comes up idle.
    const EepromSimulee* puce = ports_.Puce(adresse_);
    const bool broche7Haute = puce != nullptr && !puce->Modele().EcritSiBroche7Basse;
    ports_.EcrirePort(adresse_,
                      static_cast<std::uint8_t>(cablage::Alimentation | cablage::Scl |
                                                (broche7Haute ? cablage::Broche7Libre : 0)));
    scl_ = sda_ = true;
    ports_.Patienter(MiseSousTensionNs);
    stopNs_ = ports_.TempsNs();
}

std::unique_ptr<TransportCh341a> Ch341aSimule::Ouvrir(EchecCh341a& echec, std::string& /*pilote*/) {
    if (pannes.Absent || Debranche()) {
        echec.Cause = CauseCh341a::AucunProgrammateur;
        return nullptr;
    }
    if (horsTension_) {
        // Plugged back: the clip's supply comes from USB, so the chip starts afresh.
        ports_.EcrirePort(adresse_, cablage::ValeurCoupe);
        Monter();
        horsTension_ = false;
        reponses_.clear();
    }
    return std::make_unique<TransportSimule>(*this);
}

std::unique_ptr<TransportCh341a> Ch341aSimule::Ouvrir(const ChoixCh341a& choix, EchecCh341a& echec,
                                                      std::string& pilote) {
    const bool lui = choix.Premier() || choix.Chemin == Nom ||
                     (choix.Bus == BusUsb && choix.Adresse == AdresseUsb);
    if (!lui && !pannes.Absent && !Debranche()) {
        echec.Cause = CauseCh341a::ProgrammateurAbsent;
        echec.Nom = NomDuChoix(choix);
        echec.Presents = {Nom};
        return nullptr;
    }
    return Ouvrir(echec, pilote);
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
    ports_.Patienter(DureeTransfertNs);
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
    ports_.Patienter(DureeTransfertNs);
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

// The bus -----------------------------------------------------------------------

const FormeHorlogeCh341a& Ch341aSimule::Forme() const {
    // Before it is told one, the device runs at 100 kHz.
    return FormeHorloge(vitesse_.value_or(VitesseCh341a::K100));
}

void Ch341aSimule::Lignes(bool scl, bool sda) {
    std::uint8_t latch = ports_.Donnees(adresse_);
    latch = static_cast<std::uint8_t>(scl ? latch | cablage::Scl : latch & ~cablage::Scl);
    latch = static_cast<std::uint8_t>(sda ? latch & ~cablage::SdaTireeBas
                                          : latch | cablage::SdaTireeBas);
    scl_ = scl;
    sda_ = sda;
    ports_.EcrirePort(adresse_, latch);
}

bool Ch341aSimule::SdaLue() {
    const std::uint8_t statut = ports_.LirePort(static_cast<std::uint16_t>(adresse_ + 1));
    return (statut & cablage::MasqueSdaStatut) != 0;
}

bool Ch341aSimule::Bit(bool sda) {
    const FormeHorlogeCh341a& f = Forme();
    ports_.Patienter(f.MaintienDonnee);
    Lignes(false, sda);
    ports_.Patienter(f.Bas - f.MaintienDonnee);
    Lignes(true, sda);
    // Sampled as SCL rises: a chip's bit that is not out by then is not seen.
    const bool lue = SdaLue();
    ports_.Patienter(f.Haut);
    Lignes(false, sda);
    return lue;
}

void Ch341aSimule::Start() {
    const FormeHorlogeCh341a& f = Forme();
    if (!scl_) {
        // Repeated: SDA released in the low phase, then SCL up.
        ports_.Patienter(f.MaintienDonnee);
        Lignes(false, true);
        ports_.Patienter(f.Bas - f.MaintienDonnee);
        Lignes(true, true);
        ports_.Patienter(f.Preparation);
    } else {
        ports_.Patienter(stopNs_ + f.BusLibre - ports_.TempsNs());
    }
    Lignes(true, false);
    ports_.Patienter(f.MaintienStart);
    Lignes(false, false);
}

void Ch341aSimule::Stop() {
    if (scl_) {
        return;  // the bus is idle already
    }
    const FormeHorlogeCh341a& f = Forme();
    ports_.Patienter(f.MaintienDonnee);
    Lignes(false, false);
    ports_.Patienter(f.Bas - f.MaintienDonnee);
    Lignes(true, false);
    ports_.Patienter(f.Preparation);
    Lignes(true, true);
    stopNs_ = ports_.TempsNs();
}

bool Ch341aSimule::EnvoyerOctet(std::uint8_t octet) {
    for (int i = 7; i >= 0; --i) {
        (void)Bit(((octet >> i) & 1) != 0);
    }
    return !Bit(true);
}

std::uint8_t Ch341aSimule::LireOctet(bool acquitter) {
    int octet = 0;
    for (int i = 0; i < 8; ++i) {
        octet = (octet << 1) | (Bit(true) ? 1 : 0);
    }
    (void)Bit(!acquitter);
    return static_cast<std::uint8_t>(octet);
}

void Ch341aSimule::Decoder(std::span<const std::uint8_t> paquet) {
    ++paquets_;
    // The device's line changes take no port time: its phases are its waits.
    struct SansDuree {
        PortsSimules& ports;
        long long pas = ports.TempsAccesNs;
        explicit SansDuree(PortsSimules& p) : ports(p) { ports.TempsAccesNs = 0; }
        ~SansDuree() { ports.TempsAccesNs = pas; }
        SansDuree(const SansDuree&) = delete;
        SansDuree& operator=(const SansDuree&) = delete;
    } sansDuree(ports_);
    const ReponsesCh341a& r = pannes.Reponses;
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
            Start();
            Bits(1);
        } else if (c == ch341a::Stop) {
            Stop();
            Bits(1);
        } else if ((c & 0xC0) == ch341a::Envoi) {
            const std::size_t n = c & ch341a::LongueurMaximale;
            const std::size_t octets = n == 0 ? 1 : n;
            if (i + octets > paquet.size()) {
                Violation(Hexa0x(c, 2) + " runs past the end of its packet");
                break;
            }
            for (std::size_t k = 0; k < octets; ++k) {
                const bool acquitte = EnvoyerOctet(paquet[i++]);
                Bits(9);
                if (n == 0) {
                    reponse.push_back(static_cast<std::uint8_t>(
                        (acquitte ? 0x00 : ch341a::NonAcquitte) | r.BitsEtat));
                }
            }
        } else if ((c & 0xC0) == ch341a::Lecture) {
            const std::size_t n = c & ch341a::LongueurMaximale;
            if (n == 0) {
                reponse.push_back(LireOctet(r.LectureNueAcquitte));
                Bits(9);
            }
            for (std::size_t k = 0; k < n; ++k) {
                reponse.push_back(LireOctet(true));
                Bits(9);
            }
        } else if ((c & 0xF0) == ch341a::Vitesse) {
            vitesse_ = static_cast<VitesseCh341a>(c & 0x03);
        } else if ((c & 0xF0) == ch341a::AttenteUs) {
            ports_.Patienter((c & 0x0F) * 1000LL);
        } else if ((c & 0xF0) == ch341a::AttenteMs) {
            ports_.Patienter((c & 0x0F) * 1'000'000LL);
        } else {
            Violation("unknown sub-command " + Hexa0x(c, 2));
            break;
        }
    }
    if (reponse.size() > ch341a::TaillePaquet) {
        Violation("a packet asks for " + std::to_string(reponse.size()) + " reply bytes");
    }
    if (!reponse.empty()) {
        const auto moins = static_cast<std::size_t>(std::max(r.OctetsEnMoins, 0));
        const std::size_t n = reponse.size() > moins ? reponse.size() - moins : 1;
        reponse.resize(n + static_cast<std::size_t>(std::max(r.OctetsEnPlus, 0)), 0xEE);
        reponses_.push_back(std::move(reponse));
    }
}

}  // namespace valdorne
