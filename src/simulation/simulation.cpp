// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/simulation.h"

#include <sys/stat.h>

#include <cerrno>

namespace valdorne {

Simulation::Simulation(const MontageSimule& montage) : montage_(montage) {
    ports_.TempsAccesNs = montage_.TempsAccesNs;
    std::unique_ptr<EepromSimulee> puce;
    if (montage_.Puce != nullptr) {
        puce = std::make_unique<EepromSimulee>(*montage_.Puce);
        puce->pannes = montage_.Pannes;
        if (montage_.BusI2c >= 0 || montage_.Ch341a) {
            puce->BrochesAdresse = montage_.AdressePuce & 0x07;
        }
    }
    ports_.BrancherAdaptateur(montage_.Adresse, std::move(puce));
    if (montage_.Trace != TraceBus::Aucune) {
        trace_.emplace();
        trace_->GarderAcces = montage_.Trace == TraceBus::Complete;
        if (montage_.Trace == TraceBus::Vcd) {
            trace_->GarderEvenements = false;
            trace_->Diffuser();  // without a spool file the levels stay in memory, as before
        }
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
    if (montage_.Ch341a) {
        ch341a_.emplace(ports_, montage_.Adresse);
    }
}

bool Simulation::SauverImage(ProblemeImage* probleme) {
    EepromSimulee* puce = Puce();
    return puce == nullptr || montage_.Image.empty() || puce->SauverImage(montage_.Image, probleme);
}

bool Simulation::ImageEnLectureSeule() {
    EepromSimulee* puce = Puce();
    return puce != nullptr && !montage_.Image.empty() && puce->ImageEnLectureSeule();
}

namespace {

// A missing image is made at the first save, which its folder must allow:
// refused now rather than after the command: the folder, "" when it is there.
std::string DossierAbsent(const std::string& image) {
    struct stat etat {};
    if (::stat(image.c_str(), &etat) == 0 || errno != ENOENT) {
        return {};
    }
    const auto barre = image.find_last_of('/');
    const std::string dossier = barre == std::string::npos ? "."
                                : barre == 0               ? "/"
                                                           : image.substr(0, barre);
    return ::stat(dossier.c_str(), &etat) == 0 ? std::string() : dossier;
}

}  // namespace

std::unique_ptr<Simulation> MonterSimulation(const MontageSimule& montage,
                                             ProblemeImage& probleme) {
    auto simulation = std::make_unique<Simulation>(montage);
    EepromSimulee* puce = simulation->Puce();
    if (puce != nullptr && !montage.Image.empty()) {
        if (!puce->ChargerImage(montage.Image, &probleme)) {
            return nullptr;
        }
        if (std::string absent = DossierAbsent(montage.Image); !absent.empty()) {
            probleme = {.Cause = CauseImage::DossierAbsent,
                        .Chemin = montage.Image,
                        .Dossier = std::move(absent)};
            return nullptr;
        }
    }
    return simulation;
}

}  // namespace valdorne
