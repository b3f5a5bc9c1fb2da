// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/ports_directs.h"

#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <string>

#include "commun/ports_paralleles.h"

#if defined(__x86_64__) || defined(__i386__)
#include <sys/io.h>
#define VALDORNE_ES_X86 1
#endif

namespace valdorne {

namespace {

// CAP_SYS_RAWIO (bit 17) in the "CapEff:" line, in hexadecimal.
bool CapaciteRawioEffective() {
    std::ifstream statut("/proc/self/status");
    for (std::string ligne; std::getline(statut, ligne);) {
        if (ligne.rfind("CapEff:", 0) == 0) {
            return (std::stoull(ligne.substr(7), nullptr, 16) >> 17) & 1U;
        }
    }
    return false;
}

// "none [integrity] confidentiality": the mode between brackets, unless none.
std::string ModeVerrouillage() {
    std::ifstream fichier("/sys/kernel/security/lockdown");
    std::string ligne;
    std::getline(fichier, ligne);
    const auto debut = ligne.find('[');
    const auto fin = ligne.find(']', debut);
    if (debut == std::string::npos || fin == std::string::npos) {
        return {};
    }
    const std::string mode = ligne.substr(debut + 1, fin - debut - 1);
    return mode == "none" ? std::string() : mode;
}

}  // namespace

InstructionsPorts InstructionsReelles() {
    InstructionsPorts r;
    r.Etat = [] {
        EtatAccesDirect e;
        e.Root = ::geteuid() == 0;
        try {
            e.CapaciteRawio = CapaciteRawioEffective();
        } catch (const std::exception&) {
            e.CapaciteRawio = false;  // a line the parser did not expect: not known to be there
        }
        e.Verrouillage = ModeVerrouillage();
        return e;
    };
#ifdef VALDORNE_ES_X86
    r.ProcesseurX86 = true;
    r.Autoriser = [](std::uint16_t debut, int nombre) {
        return ::ioperm(debut, static_cast<unsigned long>(nombre), 1) == 0 ? 0 : errno;
    };
    r.Entree = [](std::uint16_t port) { return static_cast<std::uint8_t>(::inb(port)); };
    r.Sortie = [](std::uint16_t port, std::uint8_t valeur) { ::outb(valeur, port); };
#else
    r.Autoriser = [](std::uint16_t, int) { return ENOSYS; };
    r.Entree = [](std::uint16_t) { return std::uint8_t{0xFF}; };
    r.Sortie = [](std::uint16_t, std::uint8_t) {};
#endif
    return r;
}

PortsDirects::PortsDirects(InstructionsPorts instructions)
    : instructions_(std::move(instructions)) {}

bool PortsDirects::Autorise(std::size_t indice) {
    Etat& e = etats_[indice];
    if (!e.essaye || e.erreur != 0) {
        e.essaye = true;
        e.erreur = instructions_.Autoriser(AdressesLPT[indice], 3);
    }
    return e.erreur == 0;
}

std::uint8_t PortsDirects::LirePort(std::uint16_t port) {
    const int i = LptDuRegistre(port) - 1;
    if (i < 0) {
        return 0xFF;
    }
    const Etat& e = etats_[static_cast<std::size_t>(i)];
    // A refusal is asked again only by ProblemeAcces, never on every access.
    if ((e.essaye && e.erreur != 0) || !Autorise(static_cast<std::size_t>(i))) {
        return 0xFF;
    }
    return instructions_.Entree(port);
}

void PortsDirects::EcrirePort(std::uint16_t port, std::uint8_t valeur) {
    const int i = LptDuRegistre(port) - 1;
    if (i < 0) {
        return;
    }
    const Etat& e = etats_[static_cast<std::size_t>(i)];
    if ((e.essaye && e.erreur != 0) || !Autorise(static_cast<std::size_t>(i))) {
        return;
    }
    instructions_.Sortie(port, valeur);
}

ProblemePort PortsDirects::ProblemeAcces(std::uint16_t adresseBase) {
    ProblemePort p;
    p.Base = adresseBase;
    const int lpt = NumeroDuLPT(adresseBase);
    if (lpt == 0) {
        p.Cause = CauseProbleme::AdresseNonPrevue;
        return p;
    }
    const auto indice = static_cast<std::size_t>(lpt - 1);
    if (Autorise(indice)) {
        return {};
    }
    p.Lpt = lpt;
    p.Erreur = etats_[indice].erreur;
    const EtatAccesDirect machine = instructions_.Etat ? instructions_.Etat() : EtatAccesDirect{};
    if (p.Erreur == EPERM || p.Erreur == EACCES) {
        // Root is not enough under a locked-down kernel, nor without the capability.
        if (!machine.Verrouillage.empty()) {
            p.Cause = CauseProbleme::DirectVerrouille;
            p.Verrouillage = machine.Verrouillage;
        } else if (!machine.CapaciteRawio) {
            p.Cause =
                machine.Root ? CauseProbleme::DirectSansCapacite : CauseProbleme::DirectRefuse;
        } else {
            p.Cause = CauseProbleme::DirectRefuseNoyau;
        }
    } else if (p.Erreur == ENOSYS) {
        p.Cause = instructions_.ProcesseurX86 ? CauseProbleme::DirectSansNoyau
                                              : CauseProbleme::DirectSansProcesseur;
    } else {
        p.Cause = CauseProbleme::DirectImpossible;
    }
    return p;
}

}  // namespace valdorne
