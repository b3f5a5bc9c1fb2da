// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A kernel played by the tests for the ppdev backend: a /proc/sys/dev/parport
// tree in a temporary folder, and device files that live in memory, with the
// errors a real machine gives. No real device is ever opened.

#include <linux/ppdev.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "bus/ports_ppdev.h"

namespace valdorne::test {

// /proc/sys/dev/parport as the kernel lays it out.
class ArbreProc {
  public:
    ArbreProc() {
        std::random_device alea;
        racine_ = std::filesystem::temp_directory_path() /
                  ("valdorne-parport-" + std::to_string(alea()) + std::to_string(alea()));
        std::filesystem::create_directories(racine_ / "default");
        Ecrire(racine_ / "default" / "timeslice", "200\n");
    }
    ~ArbreProc() {
        std::error_code e;
        std::filesystem::remove_all(racine_, e);
    }
    ArbreProc(const ArbreProc&) = delete;
    ArbreProc& operator=(const ArbreProc&) = delete;

    // baseAddr as the kernel prints it: "888\t1912\n".
    void Port(int numero, std::uint32_t base, std::string actif = "none") {
        const auto dossier = racine_ / ("parport" + std::to_string(numero));
        std::filesystem::create_directories(dossier / "devices");
        Ecrire(dossier / "base-addr", std::to_string(base) + "\t-1\n");
        Ecrire(dossier / "devices" / "active", actif + "\n");
    }

    std::string Racine() const { return racine_.string(); }

  private:
    static void Ecrire(const std::filesystem::path& chemin, const std::string& texte) {
        std::ofstream(chemin) << texte;
    }
    std::filesystem::path racine_;
};

inline constexpr const char* RacineDevFactice = "/nulle-part/dev";

// Device files of ppdev, in memory. Paths not listed in `peripheriques` do
// not exist (ENOENT).
class NoyauFactice : public AppelsSysteme {
  public:
    struct Fichier {
        std::string chemin;
        bool reclame = false;
        std::uint8_t donnees = 0;
    };
    struct Registres {
        std::uint8_t donnees = 0;
        std::uint8_t statut = 0x7F;
        bool donneesFigees = false;  // a latch that keeps its value (broken port)
        // The adapter on the port, no chip: Ack (status bit 6) reads SDA, high
        // through the pull-up its supply (D4-D7) feeds unless D1 pulls it low.
        bool adaptateur = false;
        // The simulated adapter, its chip with it, behind the registers
        // instead (the port's accesses at this base).
        InterfacePort* materiel = nullptr;
        std::uint16_t base = 0x378;
    };

    std::set<std::string> peripheriques;
    // Other names of a device (a symbolic link, a name udev made): opening one
    // opens the device it leads to.
    std::map<std::string, std::string> liens;
    std::map<std::string, int> erreurOuverture;    // errno returned by open
    std::map<std::string, int> erreurReclamation;  // errno returned by PPCLAIM
    std::map<std::string, int> erreurRegistres;    // errno of every register access
    std::map<std::string, Registres> registres;    // the hardware behind each device
    std::map<int, Fichier> ouverts;
    long long panneUnique = -1;  // only this register access (0 = the first) fails...
    int erreurPanne = EIO;       // ...with this errno
    long long accesRegistres = 0;
    std::vector<std::string> journal;  // "open <path>", "claim <path>", "wdata <path> 5A"...
    int fermetures = 0;

    void Peripherique(const std::string& nom) {
        peripheriques.insert(std::string(RacineDevFactice) + "/" + nom);
    }

    int Ouvrir(const std::string& nom) override {
        journal.push_back("open " + nom);
        const auto lien = liens.find(nom);
        const std::string chemin = lien != liens.end() ? lien->second : nom;
        if (auto it = erreurOuverture.find(chemin); it != erreurOuverture.end()) {
            return -it->second;
        }
        if (!peripheriques.count(chemin)) {
            return -ENOENT;
        }
        const int fd = suivant_++;
        ouverts[fd] = {chemin};
        return fd;
    }

    // A device named parportN is ppdev's; any other is something else.
    int NumeroParport(int fd) override {
        auto it = ouverts.find(fd);
        if (it == ouverts.end()) {
            return -1;
        }
        const std::string nom = std::filesystem::path(it->second.chemin).filename().string();
        if (nom.rfind("parport", 0) != 0 || nom.size() == 7 ||
            nom.find_first_not_of("0123456789", 7) != std::string::npos) {
            return -1;
        }
        return std::stoi(nom.substr(7));
    }

    int Ioctl(int fd, unsigned long requete, void* argument) override {
        auto it = ouverts.find(fd);
        if (it == ouverts.end()) {
            return -EBADF;
        }
        Fichier& f = it->second;
        Registres& r = registres[f.chemin];
        auto* octet = static_cast<unsigned char*>(argument);
        if (requete == PPCLAIM) {
            journal.push_back("claim " + f.chemin);
            if (auto e = erreurReclamation.find(f.chemin); e != erreurReclamation.end()) {
                return -e->second;
            }
            f.reclame = true;
            return 0;
        }
        if (!f.reclame) {
            journal.push_back("unclaimed ioctl " + f.chemin);
            return -EINVAL;  // what ppdev answers before PPCLAIM
        }
        if (requete == PPRELEASE) {
            journal.push_back("release " + f.chemin);
            f.reclame = false;
            return 0;
        }
        if (requete == PPWDATA || requete == PPRDATA || requete == PPRSTATUS) {
            if (auto e = erreurRegistres.find(f.chemin); e != erreurRegistres.end()) {
                journal.push_back("failed access " + f.chemin);
                return -e->second;
            }
            if (accesRegistres++ == panneUnique) {
                journal.push_back("failed access " + f.chemin);
                return -erreurPanne;
            }
        }
        // The simulated hardware's accesses are too many to note one by one.
        if (requete == PPWDATA && r.materiel != nullptr) {
            r.materiel->EcrirePort(r.base, *octet);
            r.donnees = *octet;
            return 0;
        }
        if ((requete == PPRDATA || requete == PPRSTATUS) && r.materiel != nullptr) {
            *octet = r.materiel->LirePort(
                static_cast<std::uint16_t>(r.base + (requete == PPRSTATUS ? 1 : 0)));
            return 0;
        }
        if (requete == PPWDATA) {
            char texte[8];
            std::snprintf(texte, sizeof texte, "%02X", *octet);
            journal.push_back("wdata " + f.chemin + " " + texte);
            if (!r.donneesFigees) {
                r.donnees = *octet;
            }
            return 0;
        }
        if (requete == PPRDATA) {
            journal.push_back("rdata " + f.chemin);
            *octet = r.donnees;
            return 0;
        }
        if (requete == PPRSTATUS) {
            journal.push_back("rstatus " + f.chemin);
            *octet = r.statut;
            if (r.adaptateur) {
                const bool sda = (r.donnees & 0xF0) == 0xF0 && (r.donnees & 0x02) == 0;
                *octet = static_cast<std::uint8_t>((r.statut & ~0x40) | (sda ? 0x40 : 0));
            }
            return 0;
        }
        journal.push_back("other ioctl " + f.chemin);
        return -ENOTTY;
    }

    void Fermer(int fd) override {
        ++fermetures;
        ouverts.erase(fd);
    }

    int Compte(const std::string& debut) const {
        int n = 0;
        for (const auto& ligne : journal) {
            n += ligne.rfind(debut, 0) == 0;
        }
        return n;
    }

  private:
    int suivant_ = 3;
};

inline OptionsPpdev OptionsFactices(const ArbreProc& arbre) {
    OptionsPpdev o;
    o.RacineProc = arbre.Racine();
    o.RacineDev = RacineDevFactice;
    return o;
}

}  // namespace valdorne::test
