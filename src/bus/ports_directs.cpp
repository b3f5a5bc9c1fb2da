#include "bus/ports_directs.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <sys/io.h>
#define VALDORNE_ES_X86 1
#endif

namespace valdorne {

namespace {

constexpr std::array<std::uint16_t, 3> Bases{AdresseLPT1, AdresseLPT2, AdresseLPT3};

int IndiceDe(std::uint16_t adresse) {
    for (std::size_t i = 0; i < Bases.size(); ++i) {
        if (adresse >= Bases[i] && adresse <= Bases[i] + 2) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

InstructionsPorts InstructionsReelles() {
    InstructionsPorts r;
#ifdef VALDORNE_ES_X86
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
        e.erreur = instructions_.Autoriser(Bases[indice], 3);
    }
    return e.erreur == 0;
}

std::uint8_t PortsDirects::LirePort(std::uint16_t port) {
    const int i = IndiceDe(port);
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
    const int i = IndiceDe(port);
    if (i < 0) {
        return;
    }
    const Etat& e = etats_[static_cast<std::size_t>(i)];
    if ((e.essaye && e.erreur != 0) || !Autorise(static_cast<std::size_t>(i))) {
        return;
    }
    instructions_.Sortie(port, valeur);
}

std::string PortsDirects::ProblemeAcces(std::uint16_t adresseBase) {
    char adresse[8];
    std::snprintf(adresse, sizeof adresse, "$%03X", adresseBase);
    std::size_t indice = Bases.size();
    for (std::size_t i = 0; i < Bases.size(); ++i) {
        if (Bases[i] == adresseBase) {
            indice = i;
        }
    }
    if (indice == Bases.size()) {
        return std::string("Aucun port parallèle n'est prévu à l'adresse ") + adresse + ".";
    }
    if (Autorise(indice)) {
        return {};
    }
    const std::string port = "LPT" + std::to_string(indice + 1) + " (" + adresse + ")";
    const int erreur = etats_[indice].erreur;
    const std::string conseil =
        "\nUtilisez plutôt l'accès par ppdev (/dev/parport), qui ne demande que le groupe lp.";
    if (erreur == EPERM || erreur == EACCES) {
        return "L'accès direct au port " + port +
               " est refusé : il demande les droits root ou la capacité CAP_SYS_RAWIO." + conseil;
    }
    if (erreur == ENOSYS) {
        return "L'accès direct aux ports n'existe pas sur ce processeur." + conseil;
    }
    return "L'accès direct au port " + port + " est impossible : " + std::strerror(erreur) + "." +
           conseil;
}

}  // namespace valdorne
