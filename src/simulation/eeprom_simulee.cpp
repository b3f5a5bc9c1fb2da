// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/eeprom_simulee.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>

#include "commun/ecriture_sure.h"
#include "commun/lecture_sure.h"
#include "commun/noms.h"

namespace valdorne {

namespace {

// Datasheet page sizes, write-protect sense and timing class, per chip.
// clang-format off
constexpr std::array<ModeleEeprom, 14> Modeles{{
    {"PCF8582",   256, 1,   8, false, ClasseTemps::Standard},
    {"24C00",      16, 1,   1, true,  ClasseTemps::Rapide},
    {"24C01",     128, 1,   8, true,  ClasseTemps::Rapide},
    {"24C02",     256, 1,   8, true,  ClasseTemps::Rapide},
    {"24C04",     512, 1,  16, true,  ClasseTemps::Rapide},
    {"24C08",    1024, 1,  16, true,  ClasseTemps::Rapide},
    {"24C16",    2048, 1,  16, true,  ClasseTemps::Rapide},
    {"24C32",    4096, 2,  32, true,  ClasseTemps::Rapide},
    {"24C64",    8192, 2,  32, true,  ClasseTemps::Rapide},
    {"24C128",  16384, 2,  64, true,  ClasseTemps::Rapide},
    {"24C256",  32768, 2,  64, true,  ClasseTemps::Rapide},
    {"24C512",  65536, 2, 128, true,  ClasseTemps::Rapide},
    {"24CM01", 131072, 2, 256, true,  ClasseTemps::Rapide},
    {"24CM02", 262144, 2, 256, true,  ClasseTemps::Rapide},
}};
// clang-format on

// The control byte's high nibble, 1010, that every serial EEPROM answers to.
constexpr std::uint8_t CodeEeprom = 0xA0;

// Address bits past the address bytes, carried in the control byte where A0,
// A1, A2 would be: bits 8-10 of a 24C16, bits 16-17 of a 24CM02.
int BitsBloc(const ModeleEeprom& m) {
    const int mot = 1 << (8 * m.OctetsAdresse);
    int bits = 0;
    while ((mot << bits) < m.Taille) {
        ++bits;
    }
    return bits;
}

}  // namespace

const ModeleEeprom* TrouverModeleEeprom(std::string_view type) {
    for (const auto& m : Modeles) {
        if (MemeNom(m.Type, type)) {
            return &m;
        }
    }
    return nullptr;
}

std::span<const ModeleEeprom> ModelesEeprom() {
    return Modeles;
}

EepromSimulee::EepromSimulee(const ModeleEeprom& modele)
    : modele_(modele),
      contenu_(static_cast<std::size_t>(modele.Taille), 0xFF),
      masque_(modele.Taille - 1),
      bitsBloc_(BitsBloc(modele)),
      classe_(Minimums(modele.Temps)),
      page_(static_cast<std::size_t>(modele.PageDatasheet), -1) {
    for (int i = 0; i < NombreExigencesTemps; ++i) {
        limites_[static_cast<std::size_t>(i)] = Limite(classe_, static_cast<ExigenceTemps>(i));
    }
}

bool EepromSimulee::ChargerImage(const std::string& chemin, ProblemeImage* probleme) {
    std::fill(contenu_.begin(), contenu_.end(), 0xFF);
    suiteImage_.clear();
    imageLectureSeule_ = false;
    const auto echec = [&](ProblemeImage p) {
        if (probleme) {
            p.Chemin = chemin;
            *probleme = std::move(p);
        }
        return false;
    };
    const Entree entree = LireEntree(chemin, PlafondImage);
    if (entree.Obstacle == ObstacleEntree::Introuvable && entree.Erreur == ENOENT) {
        return true;  // no image yet: a blank chip, made at the first save
    }
    if (!entree.Lue()) {
        return echec(
            {.Cause = CauseImage::Illisible, .Obstacle = entree.Obstacle, .Erreur = entree.Erreur});
    }
    if (entree.Tronquee) {
        return echec({.Cause = CauseImage::TropGrande});
    }
    const std::size_t n = std::min(entree.Octets.size(), contenu_.size());
    std::copy_n(entree.Octets.begin(), n, contenu_.begin());
    suiteImage_.assign(entree.Octets.begin() + static_cast<std::ptrdiff_t>(n), entree.Octets.end());
    imageLectureSeule_ = ::faccessat(AT_FDCWD, chemin.c_str(), W_OK, AT_EACCESS) != 0;
    return true;
}

bool EepromSimulee::SauverImage(const std::string& chemin, ProblemeImage* probleme) const {
    if (imageLectureSeule_) {
        return true;  // said once, when it was loaded
    }
    EchecEcriture echec;
    const bool ok = EcrireFichierEntier(
        chemin,
        [this](std::FILE* f) {
            return std::fwrite(contenu_.data(), 1, contenu_.size(), f) == contenu_.size() &&
                   (suiteImage_.empty() || std::fwrite(suiteImage_.data(), 1, suiteImage_.size(),
                                                       f) == suiteImage_.size());
        },
        &echec);
    if (!ok && probleme) {
        *probleme = {.Cause = CauseImage::Ecriture, .Chemin = chemin, .Ecriture = echec};
    }
    return ok;
}

// Line handling -------------------------------------------------------------

void EepromSimulee::Lignes(bool alimentee, bool scl, bool sdaAdaptateur, bool broche7Haute,
                           long long tempsNs) {
    Avancer(tempsNs);
    tempsNs_ = tempsNs;
    broche7Haute_ = broche7Haute;
    sdaAdaptateur_ = sdaAdaptateur;
    FinirCycleEcoule();
    if (alimentee != alimentee_ || !alimentee) {
        Alimentation(alimentee, scl);
        return;
    }
    const bool sda = sdaAdaptateur && !tireSda_;
    if (sda != sda_) {
        if (scl_ && scl) {
            SdaChangeSclHaut(sda, tempsNs);
            return;
        }
        sdaAvantDonnee_ = sda_;
        tDonnee_ = tempsNs;
        monteePermise_ =
            std::max(monteePermise_, tempsNs + LimiteNs(ExigenceTemps::PreparationDonnee));
        sda_ = sda;
    }
    if (scl != scl_) {
        scl_ = scl;
        if (scl) {
            FrontMontantScl();
        } else {
            FrontDescendantScl();
        }
    }
}

void EepromSimulee::Alimentation(bool alimentee, bool scl) {
    scl_ = scl;
    if (alimentee == alimentee_) {  // still unpowered: nothing to see
        sda_ = sdaAdaptateur_ && !tireSda_;
        return;
    }
    // Power cycle: the bus logic starts afresh, the array keeps its content
    // but for a write whose cycle was still running.
    if (!alimentee) {
        InterrompreCycle();
    }
    alimentee_ = alimentee;
    Reinitialiser();
    sda_ = sdaAdaptateur_;
    // The lines come up with the supply: the bus is free from then on.
    tMonteeScl_ = tStop_ = tempsNs_;
    tDescenteScl_ = tDonnee_ = tStart_ = Jamais;
    monteePermise_ = descentePermise_ = Jamais;
}

// SDA moved while SCL is high: a START or a STOP, if the chip sees it. One that
// comes too soon after SCL rose, or a START too soon after a STOP, is missed,
// and the chip carries on as before.
void EepromSimulee::SdaChangeSclHaut(bool sda, long long tempsNs) {
    sda_ = sda;
    if (!sda) {
        const bool prepare = Verifier(ExigenceTemps::PreparationStart, tempsNs - tMonteeScl_);
        const bool libre = Verifier(ExigenceTemps::BusLibre, tempsNs - tStop_);
        if (prepare && libre) {
            tStart_ = tempsNs;
            descentePermise_ =
                std::max(descentePermise_, tempsNs + LimiteNs(ExigenceTemps::MaintienStart));
            Start();
        }
    } else if (Verifier(ExigenceTemps::PreparationStop, tempsNs - tMonteeScl_)) {
        tStop_ = tempsNs;
        Stop();
    }
    sda_ = sdaAdaptateur_ && !tireSda_;
}

bool EepromSimulee::Enfreindre(ExigenceTemps e, long long mesureNs) {
    const long long limite = LimiteNs(e);
    BilanExigence& b = bilan_[static_cast<std::size_t>(e)];
    b.PlusCourtNs = b.Nombre == 0 || mesureNs < b.PlusCourtNs ? mesureNs : b.PlusCourtNs;
    ++b.Nombre;
    ++nombreViolations_;
    if (violations_.size() < ViolationsGardees) {
        violations_.push_back({e, mesureNs, limite, tempsNs_});
    }
    return false;
}

// The output stage: a bit decided at SCL's fall is on SDA tAA later, the
// datasheet's worst case. Until then the line keeps the old bit.
void EepromSimulee::PrevoirSortie(bool tire) {
    tSortieNs_ = tValideNs_ = tempsNs_ + classe_.SortieValide;
    sortieFuture_ = tire;
}

void EepromSimulee::LibererSda() {
    tSortieNs_ = AucuneSortie;
    tValideNs_ = Jamais;
    tireSda_ = false;
}

// The bit went out after SCL rose again: on the bus it is a START or a STOP.
void EepromSimulee::SortieEnRetard(bool sda, long long tempsNs) {
    tempsNs_ = tempsNs;
    SdaChangeSclHaut(sda, tempsNs);
}

void EepromSimulee::Repartir(Phase phase) {
    phase_ = phase;
    bit_ = 0;
    octet_ = 0;
    enAcquittement_ = false;
    refuse_ = false;
    LibererSda();
    octetsLatches_ = 0;
}

void EepromSimulee::Reinitialiser() {
    Repartir(Phase::Repos);
    cycleEnCours_ = false;  // an unpowered chip finishes no write
}

void EepromSimulee::Start() {
    // A repeated START aborts a write that was being latched: only STOP starts it.
    Repartir(Phase::Controle);
    octetsTransaction_ = 0;
    ++stats_.Transactions;
}

void EepromSimulee::Stop() {
    const bool ecrire = phase_ == Phase::Ecriture && octetsLatches_ > 0;
    phase_ = Phase::Repos;
    bit_ = 0;
    enAcquittement_ = false;
    LibererSda();
    if (!ecrire) {
        return;
    }
    octetsLatches_ = 0;
    if (!EcritureAutorisee()) {
        ++stats_.EcrituresRefuseesProtection;
        std::fill(page_.begin(), page_.end(), -1);
        return;
    }
    // The latched bytes stay in page_ until the cycle ends (ValiderCycle).
    ++stats_.CyclesEcriture;
    cycleEnCours_ = true;
    finCycleNs_ = tempsNs_ + DureeCycleEcritureUs * 1000;
    sondesRefusees_ = 0;
}

// SCL rose sooner than every limit of the low phase allows: which ones broke,
// and the level the chip samples (the old one, for a bit set too late).
bool EepromSimulee::MonteeHative() {
    Verifier(ExigenceTemps::Bas, tempsNs_ - tDescenteScl_);
    Verifier(ExigenceTemps::Periode, tempsNs_ - tMonteeScl_);
    if (tempsNs_ < tValideNs_) {
        // Our next bit is not out yet: the master will read the old one.
        Enfreindre(ExigenceTemps::SortieValide, tempsNs_ - tDescenteScl_);
    }
    if (tDonnee_ >= tDescenteScl_ &&
        !Verifier(ExigenceTemps::PreparationDonnee, tempsNs_ - tDonnee_)) {
        return sdaAvantDonnee_;
    }
    return sda_;
}

void EepromSimulee::DescenteHative() {
    Verifier(ExigenceTemps::Haut, tempsNs_ - tMonteeScl_);
    Verifier(ExigenceTemps::Periode, tempsNs_ - tDescenteScl_);
    if (tStart_ >= tMonteeScl_) {  // the first clock after a START
        Verifier(ExigenceTemps::MaintienStart, tempsNs_ - tStart_);
    }
}

// Each edge checks one time against the soonest the next may come, kept up to
// date as the lines move; only an edge that comes sooner looks at the limits
// one by one.
void EepromSimulee::FrontMontantScl() {
    const bool sda = tempsNs_ < monteePermise_ ? MonteeHative() : sda_;
    tMonteeScl_ = tempsNs_;
    // High for tHIGH, and a whole period since SCL last fell: the clock's
    // maximum frequency.
    descentePermise_ = std::max(tempsNs_ + LimiteNs(ExigenceTemps::Haut),
                                tDescenteScl_ + LimiteNs(ExigenceTemps::Periode));
    if (phase_ == Phase::Repos || phase_ == Phase::Ignore) {
        return;
    }
    if (enAcquittement_) {
        if (phase_ == Phase::Lecture) {
            maitreAcquitte_ = !sda;
        }
        return;
    }
    if (phase_ == Phase::Lecture) {
        return;  // the master samples our bit
    }
    octet_ = static_cast<std::uint8_t>((octet_ << 1) | (sda ? 1 : 0));
    ++bit_;
}

void EepromSimulee::FrontDescendantScl() {
    if (tempsNs_ < descentePermise_) {
        DescenteHative();
    }
    tDescenteScl_ = tempsNs_;
    // The low phase must last tLOW, and longer than our bit takes to come out.
    monteePermise_ =
        std::max(tempsNs_ + std::max(LimiteNs(ExigenceTemps::Bas), classe_.SortieValide),
                 tMonteeScl_ + LimiteNs(ExigenceTemps::Periode));
    if (phase_ == Phase::Repos || phase_ == Phase::Ignore) {
        return;
    }
    if (enAcquittement_) {
        enAcquittement_ = false;
        PrevoirSortie(false);
        bit_ = 0;
        octet_ = 0;
        if (refuse_) {
            phase_ = Phase::Ignore;
            refuse_ = false;
            return;
        }
        if (phase_ == Phase::Lecture) {
            if (!premierOctetLecture_ && !maitreAcquitte_) {
                phase_ = Phase::Ignore;  // the master wants no more bytes
                return;
            }
            premierOctetLecture_ = false;
            ChargerOctetSortant();
        }
        return;
    }
    if (phase_ == Phase::Lecture) {
        // The clock that just ended carried bit (7 - bit_) of the byte going out.
        ++bit_;
        if (bit_ < 8) {
            PrevoirSortie(!Muette() && ((octetSortant_ >> (7 - bit_)) & 1) == 0);
        } else {
            PrevoirSortie(false);  // the master's acknowledge
            enAcquittement_ = true;
            maitreAcquitte_ = false;
            compteur_ = (compteur_ + 1) & masque_;
        }
        return;
    }
    if (bit_ == 8) {
        const bool ack = OctetRecu(octet_);
        refuse_ = !ack;
        PrevoirSortie(ack);
        enAcquittement_ = true;
        if (ack) {
            ++acquittementsDonnes_;
        }
    }
}

void EepromSimulee::ChargerOctetSortant() {
    octetSortant_ = contenu_[static_cast<std::size_t>(compteur_)];
    bit_ = 0;
    PrevoirSortie(!Muette() && (octetSortant_ & 0x80) == 0);
}

bool EepromSimulee::Muette() const {
    return pannes.MuetteApresAcquittements >= 0 &&
           acquittementsDonnes_ >= pannes.MuetteApresAcquittements;
}

bool EepromSimulee::Occupee() {
    if (!cycleEnCours_) {
        return false;
    }
    if (pannes.CycleSansFin) {
        return true;
    }
    if (pannes.PremiereSondeAcquittee > 0) {
        if (sondesRefusees_ + 1 < pannes.PremiereSondeAcquittee) {
            ++sondesRefusees_;
            return true;
        }
    } else if (tempsNs_ < finCycleNs_) {
        return true;
    }
    ValiderCycle();
    return false;
}

bool EepromSimulee::EcritureAutorisee() const {
    return modele_.EcritSiBroche7Basse ? !broche7Haute_ : broche7Haute_;
}

bool EepromSimulee::OctetRecu(std::uint8_t octet) {
    const int index = octetsTransaction_++;
    const bool panne = pannes.NackOctetTransaction == index || Muette();
    switch (phase_) {
        case Phase::Controle: {
            const int selection = 0x0E & ~(((1 << bitsBloc_) - 1) << 1);  // A2..A0 pins
            if ((octet & 0xF0) != CodeEeprom ||
                (octet & selection) != ((BrochesAdresse << 1) & selection)) {
                return false;
            }
            if (Occupee() || panne) {
                return false;  // busy writing: this is what acknowledge polling waits for
            }
            if (octet & 1) {
                phase_ = Phase::Lecture;
                premierOctetLecture_ = true;
            } else {
                blocCourant_ = (octet >> 1) & ((1 << bitsBloc_) - 1);
                phase_ = modele_.OctetsAdresse == 2 ? Phase::AdresseHaute : Phase::AdresseBasse;
            }
            return true;
        }
        case Phase::AdresseHaute:
            if (panne) {
                return false;
            }
            adresseHaute_ = octet;
            phase_ = Phase::AdresseBasse;
            return true;
        case Phase::AdresseBasse: {
            if (panne) {
                return false;
            }
            const int haut =
                modele_.OctetsAdresse == 2 ? (blocCourant_ << 8) | adresseHaute_ : blocCourant_;
            compteur_ = ((haut << 8) | octet) & masque_;
            adresseDebut_ = compteur_;
            octetsLatches_ = 0;
            std::fill(page_.begin(), page_.end(), -1);
            phase_ = Phase::Ecriture;
            return true;
        }
        case Phase::Ecriture: {
            if (panne) {
                return false;
            }
            // Past the end of its page the chip wraps to the page's start.
            const int position = (adresseDebut_ + octetsLatches_) & (modele_.PageDatasheet - 1);
            page_[static_cast<std::size_t>(position)] = octet;
            ++octetsLatches_;
            compteur_ = (adresseDebut_ & ~(modele_.PageDatasheet - 1)) |
                        ((position + 1) & (modele_.PageDatasheet - 1));
            return true;
        }
        default:
            return false;
    }
}

// Write cycle ----------------------------------------------------------------

void EepromSimulee::FinirCycleEcoule() {
    // Polling-driven faults end the cycle at a probe (Occupee), not by time.
    if (cycleEnCours_ && !pannes.CycleSansFin && pannes.PremiereSondeAcquittee <= 0 &&
        tempsNs_ >= finCycleNs_) {
        ValiderCycle();
    }
}

template <class Cellule>
void EepromSimulee::ViderPage(Cellule&& cellule) {
    const int base = adresseDebut_ & ~(modele_.PageDatasheet - 1);
    for (int i = 0; i < modele_.PageDatasheet; ++i) {
        auto& v = page_[static_cast<std::size_t>(i)];
        if (v >= 0) {
            cellule(contenu_[static_cast<std::size_t>(base + i)], static_cast<std::uint8_t>(v), i);
            v = -1;
        }
    }
}

void EepromSimulee::ValiderCycle() {
    ViderPage([this](std::uint8_t& octet, std::uint8_t nouveau, int) {
        octet = nouveau;
        ++stats_.OctetsEcrits;
    });
    cycleEnCours_ = false;
}

void EepromSimulee::InterrompreCycle() {
    if (!cycleEnCours_) {
        return;
    }
    // The cells being programmed are left half-charged: neither the old value
    // nor the new one, and not the same from one cell to the next.
    ViderPage([](std::uint8_t& octet, std::uint8_t nouveau, int i) {
        auto brouille = static_cast<std::uint8_t>((octet ^ nouveau ^ 0xA5) + 37 * i);
        while (brouille == octet || brouille == nouveau) {
            ++brouille;
        }
        octet = brouille;
    });
    ++stats_.CyclesInterrompus;
    cycleEnCours_ = false;
}

}  // namespace valdorne
