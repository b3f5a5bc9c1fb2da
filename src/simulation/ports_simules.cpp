// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/ports_simules.h"

#include <algorithm>
#include <limits>

#include "bus/cablage.h"

namespace valdorne {

PortsSimules::PortsSimules() {
    for (std::size_t i = 0; i < emplacements_.size(); ++i) {
        emplacements_[i].base = AdressesLPT[i];
    }
}

PortsSimules::Emplacement* PortsSimules::Trouver(std::uint16_t adresse) {
    for (auto& e : emplacements_) {
        if (adresse >= e.base && adresse <= e.base + 2) {
            return &e;
        }
    }
    return nullptr;
}

const PortsSimules::Emplacement* PortsSimules::Trouver(std::uint16_t adresse) const {
    return const_cast<PortsSimules*>(this)->Trouver(adresse);
}

// The adapter's wiring: Vcc comes from D4-D7 through the diodes (any one of
// them supplies), SDA's pull-up hangs on that Vcc, the transistor pulls SDA
// low while D1 is set, and the chip may pull it low too.
inline bool PortsSimules::SdaAdaptateur(const Emplacement& e) {
    const bool alimente = (e.donnees & cablage::Alimentation) != 0;
    return alimente && !(e.donnees & cablage::SdaTireeBas);
}

inline bool PortsSimules::NiveauSda(const Emplacement& e) const {
    return SdaAdaptateur(e) && !(e.puce && e.puce->TireSda(tempsNs_));
}

// The chip drives SDA in its own time, between two accesses: for the trace,
// its bit goes out (and on record) at that time, before the next access.
void PortsSimules::AvancerPuce(Emplacement& e) {
    // The chip's output does change (it was due): the bus sees it unless the
    // adapter holds SDA low.
    const long long quand = e.puce->Avancer(TempsNs());
    if (quand >= 0 && SdaAdaptateur(e)) {
        enregistreur_->Lignes(acces_, quand, (e.donnees & cablage::Scl) != 0, NiveauSda(e));
    }
}

void PortsSimules::Propager(Emplacement& e) {
    if (!e.adaptateur || !e.puce) {
        return;
    }
    const bool alimente = (e.donnees & cablage::Alimentation) != 0;
    // Pin 7: held low through the diode while D2 is 0, else pulled up to Vcc.
    const bool broche7 = alimente && (e.donnees & cablage::Broche7Libre);
    e.puce->Lignes(alimente && !e.puceCoupee, (e.donnees & cablage::Scl) != 0, SdaAdaptateur(e),
                   broche7, TempsNs());
}

void PortsSimules::VerifierCoupure(Emplacement& e) {
    if (e.coupurePuce >= 0 && !e.puceCoupee && acces_ >= e.coupurePuce) {
        e.puceCoupee = true;
        PrevoirCoupures();
        Propager(e);  // the chip sees its supply go before this access
    }
}

// What happens between the last access and this one: the chip's bit that came
// due goes out (on record), and its supply goes if this is the access it is
// lost at.
void PortsSimules::AvantAcces(Emplacement& e) {
    if (enregistreur_ && e.puce && e.puce->SortieDue(tempsNs_) && e.adaptateur) {
        AvancerPuce(e);
    }
    VerifierCoupure(e);
}

// Out of the accesses' way: they stay small when nothing is recorded.
[[gnu::noinline]] void PortsSimules::Noter(const Emplacement* e, std::uint16_t port,
                                           std::uint8_t valeur, bool ecriture) {
    const bool scl = e && (e->donnees & cablage::Scl);
    const bool vcc = e && e->present && (e->donnees & cablage::Alimentation);
    const bool wp = vcc && (e->donnees & cablage::Broche7Libre);
    enregistreur_->Acces({acces_, port, valeur, ecriture}, scl, e && NiveauSda(*e), vcc, wp,
                         TempsNs());
}

// The first access at which a chip's supply goes, if any is due.
void PortsSimules::PrevoirCoupures() {
    coupureProchaine_ = std::numeric_limits<long long>::max();
    for (const auto& e : emplacements_) {
        if (e.coupurePuce >= 0 && !e.puceCoupee) {
            coupureProchaine_ = std::min(coupureProchaine_, e.coupurePuce);
        }
    }
}

// Access number acces_ happens at TempsNs(); the count moves on once it is done.

std::uint8_t PortsSimules::LirePort(std::uint16_t port) {
    // The link's commonest accesses, kept short while nothing else can happen
    // at them: its latch read back before every line change, and SDA sampled.
    if (rapide_ != nullptr && acces_ < coupureProchaine_ && !enregistreur_) {
        if (port == rapide_->base) {
            Compter();
            return rapide_->donnees;
        }
        if (port == rapide_->base + 1 && !rapide_->broche10 && rapide_->adaptateur) {
            const std::uint8_t statut = Statut(*rapide_, NiveauSda(*rapide_));
            Compter();
            return statut;
        }
    }
    Emplacement* e = Trouver(port);
    if (e) {
        AvantAcces(*e);
    }
    std::uint8_t valeur = 0xFF;
    if (e && e->present) {
        const int registre = port - e->base;
        if (registre == 0) {
            valeur = e->donnees;
            rapide_ = e;
        } else if (registre == 1) {
            bool ack = true;  // a floating input reads high
            if (e->broche10) {
                ack = *e->broche10;
            } else if (e->adaptateur) {
                ack = NiveauSda(*e);
            }
            valeur = Statut(*e, ack);
        }
    }
    if (enregistreur_) {
        Noter(e, port, valeur, false);
    }
    Compter();
    return valeur;
}

void PortsSimules::EcrirePort(std::uint16_t port, std::uint8_t valeur) {
    Emplacement* e = Trouver(port);
    if (e) {
        AvantAcces(*e);
    }
    if (e && e->present && port == e->base) {
        if (valeur != e->donnees) {
            e->donnees = valeur;
            Propager(*e);
        }
    }
    if (enregistreur_) {
        Noter(e, port, valeur, true);
    }
    Compter();
}

void PortsSimules::RetirerPort(std::uint16_t base) {
    if (auto* e = Trouver(base)) {
        e->present = false;
        if (rapide_ == e) {
            rapide_ = nullptr;
        }
    }
}

void PortsSimules::BrancherAdaptateur(std::uint16_t base, std::unique_ptr<EepromSimulee> puce) {
    if (auto* e = Trouver(base)) {
        e->adaptateur = true;
        e->puce = std::move(puce);
        Propager(*e);
    }
}

void PortsSimules::DebrancherAdaptateur(std::uint16_t base) {
    if (auto* e = Trouver(base)) {
        e->adaptateur = false;
        e->puce.reset();
    }
}

void PortsSimules::InsererPuce(std::uint16_t base, std::unique_ptr<EepromSimulee> puce) {
    if (auto* e = Trouver(base)) {
        e->puce = std::move(puce);
        Propager(*e);
    }
}

void PortsSimules::BloquerBroche10(std::uint16_t base, std::optional<bool> niveau) {
    if (auto* e = Trouver(base)) {
        e->broche10 = niveau;
    }
}

void PortsSimules::FixerStatut(std::uint16_t base, std::uint8_t bitsAutres) {
    if (auto* e = Trouver(base)) {
        e->statutAutres = bitsAutres;
    }
}

void PortsSimules::CouperAlimentationPuce(std::uint16_t base, long long acces) {
    if (auto* e = Trouver(base)) {
        e->coupurePuce = acces;
        e->puceCoupee = false;
        PrevoirCoupures();
        VerifierCoupure(*e);
        if (acces < 0) {
            Propager(*e);  // supplied again, if the adapter is
        }
    }
}

EepromSimulee* PortsSimules::Puce(std::uint16_t base) {
    auto* e = Trouver(base);
    return e ? e->puce.get() : nullptr;
}

std::uint8_t PortsSimules::Donnees(std::uint16_t base) const {
    const auto* e = Trouver(base);
    return e && e->present ? e->donnees : 0xFF;
}

bool PortsSimules::Alimente(std::uint16_t base) const {
    const auto* e = Trouver(base);
    return e && e->present && (e->donnees & cablage::Alimentation) != 0;
}

bool PortsSimules::Scl(std::uint16_t base) const {
    const auto* e = Trouver(base);
    return e && e->present && (e->donnees & cablage::Scl) != 0;
}

bool PortsSimules::Sda(std::uint16_t base) const {
    const auto* e = Trouver(base);
    return e && e->present && e->adaptateur && NiveauSda(*e);
}

bool PortsSimules::Broche7Haute(std::uint16_t base) const {
    const auto* e = Trouver(base);
    return e && e->present && (e->donnees & cablage::Alimentation) &&
           (e->donnees & cablage::Broche7Libre);
}

}  // namespace valdorne
