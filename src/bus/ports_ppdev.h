// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three ports on Linux through ppdev (/dev/parportN): no root needed, only
// membership of group lp. LPT1 to LPT3 keep their legacy addresses whatever
// device carries them, so the rest of the program never sees the mapping.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bus/appels_systeme.h"
#include "bus/port.h"
#include "bus/problemes_port.h"
#include "commun/ports_paralleles.h"

namespace valdorne {

// A port as the kernel lists it under /proc/sys/dev/parport.
struct PortNoyau {
    int Numero = 0;          // N of parportN, also the minor of /dev/parportN
    std::uint32_t Base = 0;  // first number of base-addr
};

struct OptionsPpdev {
    std::string RacineProc = "/proc/sys/dev/parport";
    std::string RacineDev = "/dev";
    // Device of LPT1..LPT3 named by the user: a path, or a name under RacineDev
    // ("parport1"). Empty: chosen from what the kernel reports.
    std::array<std::string, 3> Peripheriques;
};

// The kernel's ports in its own order (by number); none when the tree is missing.
std::vector<PortNoyau> PortsDuNoyau(const std::string& racineProc);

// The device path of each LPT, empty when the machine has no port for it.
// A port at a legacy base address goes to its LPT; when no port has one,
// LPT1..LPT3 take the machine's ports in the kernel's order. Devices named
// explicitly win and are left out of the automatic choice.
std::array<std::string, 3> CorrespondancePpdev(const OptionsPpdev& options);

class PortsPpdev : public InterfacePort {
  public:
    explicit PortsPpdev(OptionsPpdev options = {}, AppelsSysteme& systeme = AppelsSystemeReels());
    ~PortsPpdev() override;
    PortsPpdev(const PortsPpdev&) = delete;
    PortsPpdev& operator=(const PortsPpdev&) = delete;

    // Data register read and written, status read; anything else reads 0xFF
    // and is ignored, and so is every access to a port that cannot be used or
    // has failed.
    std::uint8_t LirePort(std::uint16_t port) override;
    void EcrirePort(std::uint16_t port, std::uint8_t valeur) override;

    // Opens the port if it is not open yet (a failed opening, or a port whose
    // access failed, is tried again here, never on a plain access) and says
    // what stands in the way.
    ProblemePort ProblemeAcces(std::uint16_t adresseBase) override;
    // Once every taking is given back, releases the claim and closes the
    // device: the next command opens it afresh, checks first who holds it,
    // and claims it again.
    void Liberer(std::uint16_t adresseBase) override;
    // Whether a device is there for this LPT, without opening it.
    bool PortPresent(std::uint16_t adresseBase) override;
    PanneAcces Panne(std::uint16_t adresseBase) override;
    void EcrireMalgrePanne(std::uint16_t port, std::uint8_t valeur) override;

    // The device behind an LPT (0..2) once the port has been tried; empty if none.
    std::string Peripherique(int indice) const { return lpt_[indice].chemin; }
    // Whether the port of an LPT (0..2) is claimed at this moment.
    bool Reclame(int indice) const { return lpt_[indice].descripteur >= 0; }

  private:
    struct Lpt {
        bool essaye = false;
        int descripteur = -1;
        std::string chemin;
        ProblemePort probleme;
        PanneAcces panne;
        int prises = 0;  // takings not given back yet: a command within a command
    };
    void NoterPanne(Lpt& lpt, int resultat);
    Lpt* Acceder(std::uint16_t adresse, int& registre);
    Lpt* DeBase(std::uint16_t adresseBase);  // nullptr for no LPT's base
    void Ouvrir(int indice);
    void Fermer(Lpt& lpt);

    OptionsPpdev options_;
    AppelsSysteme& systeme_;
    std::array<Lpt, 3> lpt_;
};

}  // namespace valdorne
