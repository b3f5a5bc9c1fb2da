// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A kernel played by the tests for the I2C bus: a sysfs tree in a temporary
// folder, and in front of the simulated i2c-dev (whose adapter clocks each
// message into the simulated chip) a layer that records every message and
// fails the calls a test asks it to. No real device is ever opened.

#include <linux/i2c-dev.h>
#include <linux/i2c.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bus/bus_noyau.h"
#include "simulation/simulation.h"

namespace valdorne::test {

// /sys as the kernel lays out its I2C adapters and chips.
class ArbreSys {
  public:
    ArbreSys() {
        std::random_device alea;
        racine_ = std::filesystem::temp_directory_path() /
                  ("valdorne-sys-" + std::to_string(alea()) + std::to_string(alea()));
        std::filesystem::create_directories(Dispositifs());
        std::filesystem::create_directories(racine_ / "class" / "i2c-dev");
    }
    ~ArbreSys() {
        std::error_code e;
        std::filesystem::remove_all(racine_, e);
    }
    ArbreSys(const ArbreSys&) = delete;
    ArbreSys& operator=(const ArbreSys&) = delete;

    // Adapter N, named; with a device node unless i2c-dev is not loaded.
    void Adaptateur(int numero, const std::string& nom, bool peripherique = true) {
        const auto dossier = Dispositifs() / ("i2c-" + std::to_string(numero));
        std::filesystem::create_directories(dossier);
        std::ofstream(dossier / "name") << nom << "\n";
        if (peripherique) {
            std::filesystem::create_directories(racine_ / "class" / "i2c-dev" /
                                                ("i2c-" + std::to_string(numero)));
        }
    }

    // Hangs adapter N (made first) where the kernel puts it: under an
    // interface of a USB device (a USB-I2C bridge), or under a connector of a
    // PCI function of that class ("0x030000": a graphics card), its
    // bus/i2c/devices entry becoming a link there as in the real tree.
    enum class Parent { Usb, Pci };
    void Rattacher(int numero, Parent parent, const std::string& classePci = "0x030000") {
        namespace fs = std::filesystem;
        const auto ici = Dispositifs() / ("i2c-" + std::to_string(numero));
        const std::string n = std::to_string(numero);
        fs::path dossier = racine_ / "devices" / "pci0000:00";
        if (parent == Parent::Pci) {
            dossier /= "0000:0" + n + ":00.0";
            fs::create_directories(dossier);
            std::ofstream(dossier / "class") << classePci << "\n";
            dossier = dossier / "drm" / ("card" + n) / ("card" + n + "-DP-1");
        } else {
            dossier /= "0000:00:14.0";
            fs::create_directories(dossier);
            std::ofstream(dossier / "class") << "0x0c0330\n";  // the USB host controller
            dossier /= fs::path("usb1") / ("1-" + n);
            fs::create_directories(dossier);
            std::ofstream(dossier / "idVendor") << "1c40\n";
            dossier /= "1-" + n + ":1.0";
            fs::create_directories(dossier);
            std::ofstream(dossier / "bInterfaceClass") << "ff\n";
        }
        fs::create_directories(dossier);
        fs::rename(ici, dossier / ici.filename());
        fs::create_directory_symlink(dossier / ici.filename(), ici);
    }

    // The chip at a 7-bit address of bus N, bound to a driver unless it is empty.
    void Client(int numero, int adresse, const std::string& pilote) {
        char nom[24];
        std::snprintf(nom, sizeof nom, "%d-%04x", numero, adresse);
        const auto dossier = Dispositifs() / nom;
        std::filesystem::create_directories(dossier);
        if (!pilote.empty()) {
            const auto cible = racine_ / "bus" / "i2c" / "drivers" / pilote;
            std::filesystem::create_directories(cible);
            std::filesystem::create_directory_symlink(cible, dossier / "driver");
        }
    }

    std::string Racine() const { return racine_.string(); }

  private:
    std::filesystem::path Dispositifs() const { return racine_ / "bus" / "i2c" / "devices"; }
    std::filesystem::path racine_;
};

// One I2C_RDWR message as it was asked for.
struct MessageI2c {
    int adresse;
    bool lecture;
    int longueur;
};

// In front of another kernel: passes every call on, records the transfers,
// and fails what it is told to.
class NoyauPiege : public AppelsSysteme {
  public:
    explicit NoyauPiege(AppelsSysteme& dessous) : dessous_(dessous) {}

    int erreurOuverture = 0;     // errno returned by open
    bool pasUnBusI2c = false;    // the device opened is something else
    int erreurFonctions = 0;     // errno returned by I2C_FUNCS
    long long panneDesLe = -1;   // transfers from this one on (0 = the first) fail...
    int erreurPanne = ENODEV;    // ...with this errno
    long long panneUnique = -1;  // only this transfer fails, with erreurPanne
    std::vector<std::vector<MessageI2c>> transferts;  // every I2C_RDWR asked for
    std::vector<int> resultats;                       // and what each one gave
    int ouvertures = 0;
    int fermetures = 0;

    int Ouvrir(const std::string& chemin) override {
        ++ouvertures;
        return erreurOuverture != 0 ? -erreurOuverture : dessous_.Ouvrir(chemin);
    }
    void Fermer(int descripteur) override {
        ++fermetures;
        dessous_.Fermer(descripteur);
    }
    int NumeroBusI2c(int descripteur) override {
        return pasUnBusI2c ? -1 : dessous_.NumeroBusI2c(descripteur);
    }
    int Ioctl(int descripteur, unsigned long requete, void* argument) override {
        if (requete == I2C_FUNCS && erreurFonctions != 0) {
            return -erreurFonctions;
        }
        if (requete == I2C_RDWR) {
            const auto& d = *static_cast<const i2c_rdwr_ioctl_data*>(argument);
            std::vector<MessageI2c> t;
            for (__u32 i = 0; i < d.nmsgs; ++i) {
                t.push_back({d.msgs[i].addr, (d.msgs[i].flags & I2C_M_RD) != 0, d.msgs[i].len});
            }
            transferts.push_back(t);
            const auto n = static_cast<long long>(transferts.size()) - 1;
            const bool panne = (panneDesLe >= 0 && n >= panneDesLe) || n == panneUnique;
            const int r = panne ? -erreurPanne : dessous_.Ioctl(descripteur, requete, argument);
            resultats.push_back(r);
            return r;
        }
        return dessous_.Ioctl(descripteur, requete, argument);
    }

  private:
    AppelsSysteme& dessous_;
};

// The simulated set-up with its chip on /dev/i2c-1 (or no chip: type ""), the
// whole bus recorded, the recording kernel in front of it, a sysfs tree that
// names the adapter, and the kernel bus on all of it.
struct BancNoyau {
    explicit BancNoyau(std::string_view type = "24C16", PannesEeprom pannes = {},
                       AdaptateurI2cSimule adaptateur = {}, int adressePuce = 0x50)
        : simulation(Monter(type, pannes, adressePuce)), noyau(*simulation->NoyauI2c()) {
        simulation->NoyauI2c()->adaptateur = adaptateur;
        simulation->NoyauI2c()->adaptateur.Numero = 1;
        sys.Adaptateur(1, "USB-I2C bridge on bus 1");
        options.Peripherique = "/dev/i2c-1";
        options.RacineSys = sys.Racine();
        options.AdressePuce = adressePuce;
    }

    // The bus, made on first use with the options as they are then.
    BusNoyau& Bus() {
        if (!bus) {
            bus = std::make_unique<BusNoyau>(options, noyau);
        }
        return *bus;
    }
    EepromSimulee* Puce() { return simulation->Puce(); }
    EnregistreurBus& Trace() { return *simulation->Trace(); }

    std::unique_ptr<Simulation> simulation;
    NoyauPiege noyau;
    ArbreSys sys;
    OptionsBusNoyau options;
    std::unique_ptr<BusNoyau> bus;

  private:
    static std::unique_ptr<Simulation> Monter(std::string_view type, PannesEeprom pannes,
                                              int adressePuce) {
        MontageSimule m;
        m.Puce = type.empty() ? nullptr : TrouverModeleEeprom(type);
        m.Pannes = pannes;
        m.Trace = TraceBus::Evenements;
        m.BusI2c = 1;
        m.AdressePuce = adressePuce;
        ProblemeImage erreur;
        return MonterSimulation(m, erreur);
    }
};

}  // namespace valdorne::test
