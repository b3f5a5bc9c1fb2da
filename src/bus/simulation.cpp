// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/simulation.h"

namespace valdorne {

Simulation::Simulation(const MontageSimule& montage) : montage_(montage) {
    ports_.TempsAccesNs = montage_.TempsAccesNs;
    std::unique_ptr<EepromSimulee> puce;
    if (montage_.Puce != nullptr) {
        puce = std::make_unique<EepromSimulee>(*montage_.Puce);
        puce->pannes = montage_.Pannes;
        if (montage_.BusI2c >= 0) {
            puce->BrochesAdresse = montage_.AdressePuce & 0x07;
        }
    }
    ports_.BrancherAdaptateur(montage_.Adresse, std::move(puce));
    if (montage_.Trace != TraceBus::Aucune) {
        trace_.emplace();
        trace_->GarderAcces = montage_.Trace == TraceBus::Complete;
        ports_.Enregistrer(&*trace_);
    }
    if (montage_.TempsReel) {
        cadence_.emplace(ports_, montage_.TempsAccesNs);
    }
    if (montage_.BusI2c >= 0) {
        // The adapter's wiring plays the I2C controller of the bus.
        AdaptateurI2cSimule adaptateur;
        adaptateur.Numero = montage_.BusI2c;
        noyau_.emplace(ports_, montage_.Adresse, adaptateur);
    }
}

bool Simulation::SauverImage(std::string* erreur) {
    EepromSimulee* puce = Puce();
    return puce == nullptr || montage_.Image.empty() || puce->SauverImage(montage_.Image, erreur);
}

std::string Simulation::AvisImage() {
    EepromSimulee* puce = Puce();
    if (puce == nullptr || montage_.Image.empty() || !puce->ImageEnLectureSeule()) {
        return {};
    }
    return montage_.Image + ": read-only: the simulated chip starts from it, and nothing is saved";
}

std::unique_ptr<Simulation> MonterSimulation(const MontageSimule& montage, std::string& erreur) {
    auto simulation = std::make_unique<Simulation>(montage);
    EepromSimulee* puce = simulation->Puce();
    if (puce != nullptr && !montage.Image.empty() && !puce->ChargerImage(montage.Image, &erreur)) {
        return nullptr;
    }
    return simulation;
}

}  // namespace valdorne
