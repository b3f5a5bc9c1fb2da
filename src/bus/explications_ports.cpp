// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/explications_ports.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace valdorne {

namespace {

// What follows the explanation: the same advice for several causes.
enum class Conseil { Aucun, Liberer, Ppdev };

struct Formulation {
    CauseProbleme Cause;
    std::string_view Francais;
    std::string_view Anglais;
    Conseil Suite = Conseil::Aucun;
};

struct FormulationConseil {
    std::string_view Francais;
    std::string_view Anglais;
};

constexpr std::array<FormulationConseil, 3> Conseils{{
    {"", ""},
    {"\nLibérez-le : sudo rmmod lp, ou fermez le programme qui l'utilise.",
     "; free it with sudo rmmod lp, or close the program that uses it"},
    {"\nUtilisez plutôt l'accès par ppdev (/dev/parport), qui ne demande que le groupe lp.",
     "; without --direct the port is used through ppdev (/dev/parportN), which needs only "
     "group lp"},
}};

// {lpt} LPT1, {base} $378 or 0x378, {peripherique}, {ports}, {occupant},
// {mode}, {raison} the system's words for Erreur.
// clang-format off
constexpr std::array<Formulation, NombreCausesProbleme> Formulations{{
    {CauseProbleme::Aucune, "", ""},
    {CauseProbleme::AdresseNonPrevue,
     "Aucun port parallèle n'est prévu à l'adresse {base}.",
     "no parallel port is planned at address {base}"},
    {CauseProbleme::AucunPortMachine,
     "Aucun port parallèle n'a été trouvé sur cette machine.\n"
     "Si elle en a un, chargez ses pilotes : sudo modprobe parport_pc ppdev",
     "no parallel port was found on this machine; if it has one, load its drivers with "
     "sudo modprobe parport_pc ppdev"},
    {CauseProbleme::PortInexistant,
     "Le port {lpt} ({base}) n'existe pas sur cette machine.\n"
     "Choisissez un autre port dans le menu Configuration, ou lancez l'autodétection.",
     "{lpt} ({base}) does not exist on this machine; choose another port with -p (lpt1, lpt2, "
     "lpt3 or a /dev/parportN), or look for the adapter with 'valdorne-cli detect'"},
    {CauseProbleme::AccesRefuse,
     "Accès refusé au port {lpt} ({peripherique}).\n"
     "Ajoutez votre compte au groupe lp : sudo usermod -aG lp $USER\n"
     "puis fermez la session et reconnectez-vous.",
     "access to {lpt} ({peripherique}) is denied; add your account to group lp with "
     "sudo usermod -aG lp $USER, then log out and in again"},
    {CauseProbleme::PeripheriqueInconnu,
     "Le périphérique {peripherique} ({lpt}) n'existe pas.\n"
     "Les ports parallèles de cette machine sont : {ports}.",
     "{peripherique} ({lpt}) does not exist; the parallel ports of this machine are {ports} "
     "(-p takes one of them)"},
    {CauseProbleme::PpdevAbsent,
     "Le périphérique {peripherique} ({lpt}) n'existe pas : le module ppdev n'est sans doute "
     "pas chargé.\nChargez-le : sudo modprobe ppdev",
     "{peripherique} ({lpt}) does not exist: the ppdev module is probably not loaded; load it "
     "with sudo modprobe ppdev"},
    {CauseProbleme::PortOccupe,
     "Le port {lpt} ({peripherique}) est occupé.",
     "{lpt} ({peripherique}) is busy", Conseil::Liberer},
    {CauseProbleme::PortOccupePar,
     "Le port {lpt} ({peripherique}) est occupé par « {occupant} ».",
     "{lpt} ({peripherique}) is held by \"{occupant}\"", Conseil::Liberer},
    {CauseProbleme::PortTenuParPilote,
     "Le port {lpt} ({peripherique}) est tenu par un autre pilote.",
     "{lpt} ({peripherique}) is held by another driver", Conseil::Liberer},
    {CauseProbleme::AucunPortDerriere,
     "Aucun port parallèle ne se trouve derrière {peripherique} ({lpt}).",
     "there is no parallel port behind {peripherique} ({lpt}); -p takes another device"},
    {CauseProbleme::PasUnPort,
     "Le périphérique {peripherique} ({lpt}) n'est pas un port parallèle.\n"
     "Nommez un /dev/parportN.",
     "{peripherique} ({lpt}) is not a parallel port; -p takes a /dev/parportN"},
    {CauseProbleme::OuvertureImpossible,
     "Impossible d'ouvrir le port {lpt} ({peripherique}) : {raison}.",
     "{lpt} ({peripherique}) cannot be opened: {raison}"},
    {CauseProbleme::ReclamationImpossible,
     "Impossible de prendre le port {lpt} ({peripherique}) : {raison}.",
     "{lpt} ({peripherique}) cannot be claimed: {raison}"},
    {CauseProbleme::PortEnPanne,
     "Le port {peripherique} a cessé de répondre : {raison}.\n"
     "La commande a été arrêtée. Vérifiez la carte ou l'adaptateur du port, puis recommencez.",
     "{peripherique} stopped answering: {raison}; the command was stopped: check the port's "
     "card or adapter, then run it again"},
    {CauseProbleme::DirectRefuse,
     "L'accès direct au port {lpt} ({base}) est refusé : il demande les droits root ou la "
     "capacité CAP_SYS_RAWIO.",
     "raw port I/O on {lpt} ({base}) is refused: it needs root or the CAP_SYS_RAWIO capability",
     Conseil::Ppdev},
    {CauseProbleme::DirectSansCapacite,
     "L'accès direct au port {lpt} ({base}) est refusé : le programme tourne en root, mais "
     "sans la capacité CAP_SYS_RAWIO (dans un conteneur ou un service restreint ?).",
     "raw port I/O on {lpt} ({base}) is refused: the program runs as root, but without the "
     "CAP_SYS_RAWIO capability (in a container or a restricted service?)",
     Conseil::Ppdev},
    {CauseProbleme::DirectVerrouille,
     "L'accès direct au port {lpt} ({base}) est refusé, même à root : le noyau est verrouillé "
     "(mode « {mode} », comme le démarrage sécurisé le demande).",
     "raw port I/O on {lpt} ({base}) is refused, even to root: the kernel is locked down "
     "(\"{mode}\" mode, as Secure Boot asks)",
     Conseil::Ppdev},
    {CauseProbleme::DirectRefuseNoyau,
     "L'accès direct au port {lpt} ({base}) est refusé par le noyau, bien que le programme ait "
     "la capacité CAP_SYS_RAWIO (un module de sécurité l'interdit ?).",
     "raw port I/O on {lpt} ({base}) is refused by the kernel although the program has the "
     "CAP_SYS_RAWIO capability (a security module forbids it?)",
     Conseil::Ppdev},
    {CauseProbleme::DirectSansNoyau,
     "Ce noyau n'offre pas l'accès direct aux ports : il a été compilé sans ioperm.",
     "this kernel offers no raw port I/O to programs: it was built without ioperm",
     Conseil::Ppdev},
    {CauseProbleme::DirectSansProcesseur,
     "L'accès direct aux ports n'existe pas sur ce processeur.",
     "raw port I/O exists only on x86 processors, and this machine's is not one",
     Conseil::Ppdev},
    {CauseProbleme::DirectImpossible,
     "L'accès direct au port {lpt} ({base}) est impossible : {raison}.",
     "raw port I/O on {lpt} ({base}) failed: {raison}",
     Conseil::Ppdev},
}};
// clang-format on

// PeripheriqueInconnu when the machine has one port: named as one.
constexpr std::string_view UnSeulPortAnglais =
    "{peripherique} ({lpt}) does not exist; the only parallel port of this machine is {ports} "
    "(-p takes it)";

constexpr bool DansLOrdre() {
    for (std::size_t i = 0; i < Formulations.size(); ++i) {
        if (static_cast<std::size_t>(Formulations[i].Cause) != i) {
            return false;
        }
    }
    return true;
}
static_assert(DansLOrdre(), "one wording per cause, in the order of the causes");

std::string Base(std::uint16_t base, Langue langue) {
    char texte[8];
    std::snprintf(texte, sizeof texte, langue == Langue::Francais ? "$%03X" : "0x%03X", base);
    return texte;
}

// The system's own words: the window's in its locale, the command line's in
// English whatever the locale.
std::string Raison(int erreur, Langue langue) {
    if (langue == Langue::Anglais) {
        const char* description = ::strerrordesc_np(erreur);
        return description != nullptr ? description : "error " + std::to_string(erreur);
    }
    return std::strerror(erreur);
}

}  // namespace

std::string Expliquer(const ProblemePort& p, Langue langue) {
    const Formulation& f = Formulations[static_cast<std::size_t>(p.Cause)];
    const bool francais = langue == Langue::Francais;
    const bool unSeulPort =
        p.Cause == CauseProbleme::PeripheriqueInconnu && p.Ports.find(", ") == std::string::npos;
    const std::string_view modele = francais     ? f.Francais
                                    : unSeulPort ? UnSeulPortAnglais
                                                 : f.Anglais;
    const FormulationConseil& conseil = Conseils[static_cast<std::size_t>(f.Suite)];
    std::string texte;
    for (std::size_t i = 0; i < modele.size();) {
        const std::size_t fin = modele[i] == '{' ? modele.find('}', i) : std::string_view::npos;
        if (fin == std::string_view::npos) {
            texte += modele[i++];
            continue;
        }
        const std::string_view nom = modele.substr(i + 1, fin - i - 1);
        if (nom == "lpt") {
            texte += "LPT" + std::to_string(p.Lpt);
        } else if (nom == "base") {
            texte += Base(p.Base, langue);
        } else if (nom == "peripherique") {
            texte += p.Peripherique;
        } else if (nom == "ports") {
            texte += p.Ports;
        } else if (nom == "occupant") {
            texte += p.Occupant;
        } else if (nom == "mode") {
            texte += p.Verrouillage;
        } else if (nom == "raison") {
            texte += Raison(p.Erreur, langue);
        } else {
            texte += modele.substr(i, fin - i + 1);
        }
        i = fin + 1;
    }
    return texte + std::string(francais ? conseil.Francais : conseil.Anglais);
}

}  // namespace valdorne
