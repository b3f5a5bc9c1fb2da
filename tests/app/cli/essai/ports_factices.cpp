// SPDX-License-Identifier: GPL-3.0-or-later
// The machine's ports for the tests' build of valdorne-cli: a kernel played
// as VALDORNE_ESSAI_NOYAU names it, so that every way a real port can be
// refused is reached by running the program, and no real port is ever opened.
//   ppdev: sans-port, lpt1-seul, acces-refuse, sans-ppdev, occupe,
//          occupe-par-lp, tenu, sans-port-derriere (with -p /dev/parport5), ouverture-eio,
//          reclamation-eio, libre (a port that opens, with no adapter behind),
//          adaptateur (the adapter on LPT1, no chip), panne (every register
//          access fails), pas-un-port (with -p /dev/lp0)
//   raw I/O (--direct): direct-eperm, direct-eperm-root,
//          direct-eperm-root-rawio, direct-verrouille, direct-enosys-x86,
//          direct-enosys-autre, direct-eio

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "app/cli/peripherique.h"
#include "bus/ports_directs.h"
#include "bus/ports_ppdev.h"
#include "support/noyau_factice.h"

namespace valdorne::cli {

namespace {

std::string Dev(const std::string& nom) {
    return std::string(test::RacineDevFactice) + "/" + nom;
}

// The kernel played for a scenario: its /proc tree and its devices.
struct Machine {
    explicit Machine(const std::string& scenario) {
        if (!Monter(scenario)) {
            std::fprintf(stderr, "tests: no ppdev scenario '%s'\n", scenario.c_str());
            std::exit(99);
        }
    }

    bool Monter(const std::string& s) {
        if (s == "sans-port") {
            return true;
        }
        arbre.Port(0, 0x378, s == "occupe-par-lp" ? "lp" : "none");
        arbre.Port(2, 0xD010);
        if (s != "sans-ppdev") {
            noyau.Peripherique("parport0");
            noyau.Peripherique("parport2");
        }
        if (s == "lpt1-seul" || s == "sans-ppdev" || s == "occupe-par-lp" || s == "libre") {
            return true;
        }
        if (s == "adaptateur") {
            noyau.registres[Dev("parport0")].adaptateur = true;
            return true;
        }
        if (s == "panne") {
            noyau.erreurRegistres[Dev("parport0")] = EIO;
            return true;
        }
        if (s == "pas-un-port") {
            noyau.peripheriques.insert("/dev/lp0");
            return true;
        }
        const std::map<std::string, std::pair<int, bool>> erreurs = {
            // errno, and whether the claim (rather than the opening) gives it
            {"acces-refuse", {EACCES, false}}, {"occupe", {EBUSY, false}},
            {"tenu", {ENXIO, true}},           {"ouverture-eio", {EIO, false}},
            {"reclamation-eio", {EIO, true}},  {"sans-port-derriere", {ENXIO, true}},
        };
        const auto it = erreurs.find(s);
        if (it == erreurs.end()) {
            return false;
        }
        // -p /dev/parport5: a device file the kernel lists no port for.
        const std::string peripherique =
            s == "sans-port-derriere" ? "/dev/parport5" : Dev("parport0");
        noyau.peripheriques.insert(peripherique);
        auto& table = it->second.second ? noyau.erreurReclamation : noyau.erreurOuverture;
        table[peripherique] = it->second.first;
        return true;
    }

    test::ArbreProc arbre;
    test::NoyauFactice noyau;
};

// The real backend on the played kernel, which it outlives by being built after it.
class PpdevFactice : private Machine, public PortsPpdev {
  public:
    PpdevFactice(const std::string& scenario, const ChoixPorts& choix)
        : Machine(scenario), PortsPpdev(Options(choix), noyau) {}

  private:
    OptionsPpdev Options(const ChoixPorts& choix) const {
        OptionsPpdev options = test::OptionsFactices(arbre);
        options.Peripheriques = choix.Peripheriques;
        return options;
    }
};

std::unique_ptr<InterfacePort> DirectFactice(const std::string& s) {
    struct Cas {
        const char* nom;
        int erreur;
        bool x86;
        EtatAccesDirect etat;
    };
    const Cas cas[] = {
        {"direct-eperm", EPERM, true, {}},
        {"direct-eperm-root", EPERM, true, {true, false, ""}},
        {"direct-eperm-root-rawio", EPERM, true, {true, true, ""}},
        {"direct-verrouille", EPERM, true, {true, true, "integrity"}},
        {"direct-enosys-x86", ENOSYS, true, {true, true, ""}},
        {"direct-enosys-autre", ENOSYS, false, {true, true, ""}},
        {"direct-eio", EIO, true, {}},
    };
    for (const Cas& c : cas) {
        if (s == c.nom) {
            InstructionsPorts i;
            i.Autoriser = [e = c.erreur](std::uint16_t, int) { return e; };
            i.Entree = [](std::uint16_t) -> std::uint8_t {
                std::abort();  // never reached: every port is refused
            };
            i.Sortie = [](std::uint16_t, std::uint8_t) { std::abort(); };
            i.ProcesseurX86 = c.x86;
            i.Etat = [e = c.etat] { return e; };
            return std::make_unique<PortsDirects>(std::move(i));
        }
    }
    std::fprintf(stderr, "tests: no raw I/O scenario '%s'\n", s.c_str());
    std::exit(99);
}

}  // namespace

// VALDORNE_ESSAI_SYS: a sysfs tree laid out by the test; without it, one that
// is not there, so that nothing of the machine's is ever read.
std::string RacineSysMachine() {
    const char* racine = std::getenv("VALDORNE_ESSAI_SYS");
    return racine != nullptr ? racine : "/nonexistent/valdorne-essai-sys";
}

std::unique_ptr<InterfacePort> PortsDeLaMachine(const ChoixPorts& choix) {
    const char* variable = std::getenv("VALDORNE_ESSAI_NOYAU");
    const std::string scenario = variable != nullptr ? variable : "";
    if (scenario.empty()) {
        std::fputs("tests: VALDORNE_ESSAI_NOYAU names no scenario: no real port is opened\n",
                   stderr);
        std::exit(99);
    }
    if ((choix.Acces == AccesPorts::Direct) != (scenario.rfind("direct-", 0) == 0)) {
        std::fprintf(stderr, "tests: scenario '%s' and --direct do not agree\n", scenario.c_str());
        std::exit(99);
    }
    if (choix.Acces == AccesPorts::Direct) {
        return DirectFactice(scenario);
    }
    return std::make_unique<PpdevFactice>(scenario, choix);
}

}  // namespace valdorne::cli
