#include "bus/ports_simules.h"

#include "bus/cablage.h"

namespace valdorne {

PortsSimules::PortsSimules() {
    emplacements_[0].base = AdresseLPT1;
    emplacements_[1].base = AdresseLPT2;
    emplacements_[2].base = AdresseLPT3;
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
bool PortsSimules::NiveauSda(const Emplacement& e) const {
    const bool alimente = (e.donnees & cablage::Alimentation) != 0;
    if (!alimente || (e.donnees & cablage::SdaTireeBas)) {
        return false;
    }
    return !(e.puce && e.puce->TireSda());
}

void PortsSimules::Propager(Emplacement& e) {
    if (!e.adaptateur || !e.puce) {
        return;
    }
    const bool alimente = (e.donnees & cablage::Alimentation) != 0;
    // Pin 7: held low through the diode while D2 is 0, else pulled up to Vcc.
    const bool broche7 = alimente && (e.donnees & cablage::Broche7Libre);
    e.puce->Lignes(alimente && !e.puceCoupee, (e.donnees & cablage::Scl) != 0, NiveauSda(e),
                   broche7, TempsUs());
}

void PortsSimules::VerifierCoupure(Emplacement& e) {
    if (e.coupurePuce >= 0 && !e.puceCoupee && acces_ >= e.coupurePuce) {
        e.puceCoupee = true;
        Propager(e);  // the chip sees its supply go before this access
    }
}

std::uint8_t PortsSimules::LirePort(std::uint16_t port) {
    Emplacement* e = Trouver(port);
    if (e) {
        VerifierCoupure(*e);
    }
    ++acces_;
    std::uint8_t valeur = 0xFF;
    if (e && e->present) {
        const int registre = port - e->base;
        if (registre == 0) {
            valeur = e->donnees;
        } else if (registre == 1) {
            bool ack = true;  // a floating input reads high
            if (e->broche10) {
                ack = *e->broche10;
            } else if (e->adaptateur) {
                ack = NiveauSda(*e);
            }
            valeur = static_cast<std::uint8_t>((e->statutAutres & ~cablage::MasqueSdaStatut) |
                                               (ack ? cablage::MasqueSdaStatut : 0));
        }
    }
    if (enregistreur_) {
        const bool scl = e && (e->donnees & cablage::Scl);
        enregistreur_->Acces({acces_ - 1, port, valeur, false}, scl, e && NiveauSda(*e),
                             e && Alimente(e->base), e && Broche7Haute(e->base));
    }
    return valeur;
}

void PortsSimules::EcrirePort(std::uint16_t port, std::uint8_t valeur) {
    Emplacement* e = Trouver(port);
    if (e) {
        VerifierCoupure(*e);
    }
    ++acces_;
    if (e && e->present && port == e->base) {
        if (valeur != e->donnees) {
            e->donnees = valeur;
            Propager(*e);
        }
    }
    if (enregistreur_) {
        const bool scl = e && (e->donnees & cablage::Scl);
        enregistreur_->Acces({acces_ - 1, port, valeur, true}, scl, e && NiveauSda(*e),
                             e && Alimente(e->base), e && Broche7Haute(e->base));
    }
}

void PortsSimules::RetirerPort(std::uint16_t base) {
    if (auto* e = Trouver(base)) {
        e->present = false;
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
