// SPDX-License-Identifier: GPL-3.0-or-later
#include "textes/ports.h"

#include <array>
#include <bit>
#include <cstring>
#include <string_view>

#include "bus/bus_noyau.h"
#include "commun/hexa.h"
#include "textes/ch341a.h"
#include "textes/traduction.h"

namespace valdorne {

namespace {

using textes::Remplir;
using textes::Traduire;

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
    {QT_TRANSLATE_NOOP("Ports",
                       "\nLibérez-le : sudo rmmod lp, ou fermez le programme qui l'utilise."),
     "; free it with sudo rmmod lp, or close the program that uses it"},
    {QT_TRANSLATE_NOOP(
         "Ports",
         "\nUtilisez plutôt l'accès par ppdev (/dev/parport), qui ne demande que le groupe lp."),
     "; without --direct the port is used through ppdev (/dev/parportN), which needs only "
     "group lp"},
}};

// {lpt} LPT1, {base} $378 or 0x378, {peripherique}, {ports}, {occupant},
// {mode}, {raison} the system's words for Erreur.
// clang-format off
constexpr std::array<Formulation, NombreCausesProbleme> Formulations{{
    {CauseProbleme::Aucune, "", ""},
    {CauseProbleme::AdresseNonPrevue,
     QT_TRANSLATE_NOOP("Ports", "Aucun port parallèle n'est prévu à l'adresse {base}."),
     "no parallel port is planned at address {base}"},
    {CauseProbleme::AucunPortMachine,
     QT_TRANSLATE_NOOP("Ports", "Aucun port parallèle n'a été trouvé sur cette machine.\n"
     "Si elle en a un, chargez ses pilotes : sudo modprobe parport_pc ppdev\n"
     "Sans port parallèle : valdorne --simulation pour essayer le programme, "
     "--i2c /dev/i2c-N pour un bus I2C du noyau, --ch341a pour un programmateur USB CH341A."),
     "no parallel port was found on this machine; if it has one, load its drivers with "
     "sudo modprobe parport_pc ppdev"},
    {CauseProbleme::PortInexistant,
     QT_TRANSLATE_NOOP("Ports", "Le port {lpt} ({base}) n'existe pas sur cette machine.\n"
     "Choisissez un autre port dans le menu Configuration, ou lancez l'autodétection."),
     "{lpt} ({base}) does not exist on this machine; choose another port with -p (lpt1, lpt2, "
     "lpt3 or a /dev/parportN), or look for the adapter with 'valdorne-cli detect'"},
    {CauseProbleme::AccesRefuse,
     QT_TRANSLATE_NOOP("Ports", "Accès refusé au port {lpt} ({peripherique}).\n"
     "Ajoutez votre compte au groupe lp : sudo usermod -aG lp $USER\n"
     "puis fermez la session et reconnectez-vous."),
     "access to {lpt} ({peripherique}) is denied; add your account to group lp with "
     "sudo usermod -aG lp $USER, then log out and in again"},
    {CauseProbleme::PeripheriqueInconnu,
     QT_TRANSLATE_NOOP("Ports", "Le périphérique {peripherique} ({lpt}) n'existe pas.\n"
     "Les ports parallèles de cette machine sont : {ports}."),
     "{peripherique} ({lpt}) does not exist; the parallel ports of this machine are {ports} "
     "(-p takes one of them)"},
    {CauseProbleme::PpdevAbsent,
     QT_TRANSLATE_NOOP("Ports", "Le périphérique {peripherique} ({lpt}) n'existe pas : le module ppdev n'est sans doute "
     "pas chargé.\nChargez-le : sudo modprobe ppdev"),
     "{peripherique} ({lpt}) does not exist: the ppdev module is probably not loaded; load it "
     "with sudo modprobe ppdev"},
    {CauseProbleme::PortOccupe,
     QT_TRANSLATE_NOOP("Ports", "Le port {lpt} ({peripherique}) est occupé."),
     "{lpt} ({peripherique}) is busy", Conseil::Liberer},
    {CauseProbleme::PortOccupePar,
     QT_TRANSLATE_NOOP("Ports", "Le port {lpt} ({peripherique}) est occupé par « {occupant} »."),
     "{lpt} ({peripherique}) is held by \"{occupant}\"", Conseil::Liberer},
    {CauseProbleme::PortTenuParPilote,
     QT_TRANSLATE_NOOP("Ports", "Le port {lpt} ({peripherique}) est tenu par un autre pilote."),
     "{lpt} ({peripherique}) is held by another driver", Conseil::Liberer},
    {CauseProbleme::AucunPortDerriere,
     QT_TRANSLATE_NOOP("Ports", "Aucun port parallèle ne se trouve derrière {peripherique} ({lpt})."),
     "there is no parallel port behind {peripherique} ({lpt}); -p takes another device"},
    {CauseProbleme::PasUnPort,
     QT_TRANSLATE_NOOP("Ports", "Le périphérique {peripherique} ({lpt}) n'est pas un port parallèle.\n"
     "Nommez un /dev/parportN."),
     "{peripherique} ({lpt}) is not a parallel port; -p takes a /dev/parportN"},
    {CauseProbleme::OuvertureImpossible,
     QT_TRANSLATE_NOOP("Ports", "Impossible d'ouvrir le port {lpt} ({peripherique}) : {raison}."),
     "{lpt} ({peripherique}) cannot be opened: {raison}"},
    {CauseProbleme::ReclamationImpossible,
     QT_TRANSLATE_NOOP("Ports", "Impossible de prendre le port {lpt} ({peripherique}) : {raison}."),
     "{lpt} ({peripherique}) cannot be claimed: {raison}"},
    {CauseProbleme::PortEnPanne,
     QT_TRANSLATE_NOOP("Ports", "Le port {peripherique} a cessé de répondre : {raison}.\n"
     "La commande a été arrêtée. Vérifiez la carte ou l'adaptateur du port, puis recommencez."),
     "{peripherique} stopped answering: {raison}; the command was stopped: check the port's "
     "card or adapter, then run it again"},
    {CauseProbleme::DirectRefuse,
     QT_TRANSLATE_NOOP("Ports", "L'accès direct au port {lpt} ({base}) est refusé : il demande les droits root ou la "
     "capacité CAP_SYS_RAWIO."),
     "raw port I/O on {lpt} ({base}) is refused: it needs root or the CAP_SYS_RAWIO capability",
     Conseil::Ppdev},
    {CauseProbleme::DirectSansCapacite,
     QT_TRANSLATE_NOOP("Ports", "L'accès direct au port {lpt} ({base}) est refusé : le programme tourne en root, mais "
     "sans la capacité CAP_SYS_RAWIO (dans un conteneur ou un service restreint ?)."),
     "raw port I/O on {lpt} ({base}) is refused: the program runs as root, but without the "
     "CAP_SYS_RAWIO capability (in a container or a restricted service?)",
     Conseil::Ppdev},
    {CauseProbleme::DirectVerrouille,
     QT_TRANSLATE_NOOP("Ports", "L'accès direct au port {lpt} ({base}) est refusé, même à root : le noyau est verrouillé "
     "(mode « {mode} », comme le démarrage sécurisé le demande)."),
     "raw port I/O on {lpt} ({base}) is refused, even to root: the kernel is locked down "
     "(\"{mode}\" mode, as Secure Boot asks)",
     Conseil::Ppdev},
    {CauseProbleme::DirectRefuseNoyau,
     QT_TRANSLATE_NOOP("Ports", "L'accès direct au port {lpt} ({base}) est refusé par le noyau, bien que le programme ait "
     "la capacité CAP_SYS_RAWIO (un module de sécurité l'interdit ?)."),
     "raw port I/O on {lpt} ({base}) is refused by the kernel although the program has the "
     "CAP_SYS_RAWIO capability (a security module forbids it?)",
     Conseil::Ppdev},
    {CauseProbleme::DirectSansNoyau,
     QT_TRANSLATE_NOOP("Ports", "Ce noyau n'offre pas l'accès direct aux ports : il a été compilé sans ioperm."),
     "this kernel offers no raw port I/O to programs: it was built without ioperm",
     Conseil::Ppdev},
    {CauseProbleme::DirectSansProcesseur,
     QT_TRANSLATE_NOOP("Ports", "L'accès direct aux ports n'existe pas sur ce processeur."),
     "raw port I/O exists only on x86 processors, and this machine's is not one",
     Conseil::Ppdev},
    {CauseProbleme::DirectImpossible,
     QT_TRANSLATE_NOOP("Ports", "L'accès direct au port {lpt} ({base}) est impossible : {raison}."),
     "raw port I/O on {lpt} ({base}) failed: {raison}",
     Conseil::Ppdev},
    {CauseProbleme::PortInutilise,
     QT_TRANSLATE_NOOP("Ports", "Le programme travaille sur un bus I2C : aucun port parallèle n'est utilisé."),
     "the program works on an I2C bus: no parallel port is used"},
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

// The window writes addresses as "$378", the command line as "0x378".
enum class Cote { Fenetre, Ligne };

// The system's own words: the window's in its locale, the command line's in
// English whatever the locale.
std::string Raison(int erreur, Cote cote) {
    if (cote == Cote::Ligne) {
        const char* description = ::strerrordesc_np(erreur);
        return description != nullptr ? description : "error " + std::to_string(erreur);
    }
    return std::strerror(erreur);
}

std::string ExpliquerPort(const ProblemePort& p, Cote cote) {
    const Formulation& f = Formulations[static_cast<std::size_t>(p.Cause)];
    const bool francais = cote == Cote::Fenetre;
    const bool unSeulPort =
        p.Cause == CauseProbleme::PeripheriqueInconnu && p.Ports.find(", ") == std::string::npos;
    // The window's template translated before its values go in.
    const std::string traduit =
        francais && !f.Francais.empty() ? Traduire("Ports", std::string(f.Francais).c_str()) : "";
    const std::string_view modele = francais     ? std::string_view(traduit)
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
            texte += Hexa(p.Base, 3, francais ? PrefixeHexa::Dollar : PrefixeHexa::Ox);
        } else if (nom == "peripherique") {
            texte += p.Peripherique;
        } else if (nom == "ports") {
            texte += p.Ports;
        } else if (nom == "occupant") {
            texte += p.Occupant;
        } else if (nom == "mode") {
            texte += p.Verrouillage;
        } else if (nom == "raison") {
            texte += Raison(p.Erreur, cote);
        } else {
            texte += modele.substr(i, fin - i + 1);
        }
        i = fin + 1;
    }
    if (francais && !conseil.Francais.empty()) {
        return texte + Traduire("Ports", std::string(conseil.Francais).c_str());
    }
    return texte + std::string(francais ? conseil.Francais : conseil.Anglais);
}

// "A0", "A0, A1": the pins a type's blocks need; and the addresses left to it.
std::string BitsDesBlocs(std::uint8_t bitsBloc) {
    std::string bits;
    for (int b = 0; b < 3; ++b) {
        if (BrochesDesBlocs(bitsBloc) & (1 << b)) {
            bits += (bits.empty() ? "A" : ", A") + std::to_string(b);
        }
    }
    return bits;
}

std::string AdressesPossibles(std::uint8_t bitsBloc) {
    std::string possibles;
    for (int a = AdressePuceParDefaut; a < AdressePuceParDefaut + 8; ++a) {
        if ((a & BrochesDesBlocs(bitsBloc)) == 0) {
            possibles += (possibles.empty() ? "" : ", ") + Hexa0x(static_cast<unsigned>(a), 2);
        }
    }
    return possibles;
}

bool UnSeulBit(std::uint8_t bitsBloc) {
    return std::has_single_bit(static_cast<unsigned>(BrochesDesBlocs(bitsBloc)));
}

// A name as each side quotes it: « name » in the window, plain on the command line.
std::string Cite(const std::string& nom, Cote cote) {
    return cote == Cote::Fenetre ? Remplir(Traduire("Ports", "« %1 »"), {nom}) : nom;
}

// "/dev/i2c-0 (« SMBus I801 »), /dev/i2c-1".
std::string ListeBus(const std::vector<AdaptateurI2c>& adaptateurs, Cote cote) {
    std::string liste;
    for (const auto& a : adaptateurs) {
        liste += (liste.empty() ? "" : ", ") + ("/dev/i2c-" + std::to_string(a.Numero));
        if (!a.Nom.empty()) {
            liste += " (" + Cite(a.Nom, cote) + ")";
        }
    }
    return liste;
}

// The kernel bus's problems, both wordings side by side: the window's, then
// the command line's.
std::string ExpliquerNoyau(const ProblemeNoyau& n, Cote cote) {
    const bool fr = cote == Cote::Fenetre;
    const auto T = [fr](std::string francais, std::string anglais) {
        return fr ? francais : anglais;
    };
    const std::string& p = n.Peripherique;
    const std::string raison = std::strerror(n.Erreur);  // the locale's, on both sides
    const std::string qui = n.NomAdaptateur.empty() ? "" : " (" + Cite(n.NomAdaptateur, cote) + ")";
    const std::string adresse = Hexa0x(static_cast<unsigned>(n.AdressePuce) & 0xFF, 2);
    const std::string ici = Hexa0x(static_cast<unsigned>(n.Adresse) & 0xFF, 2);
    // The window's side: one template per sentence, translated before its values go in.
    switch (n.Cause) {
        case CauseNoyau::Aucune:
            return {};
        case CauseNoyau::AccesRefuse:
            return T(Remplir(Traduire("Ports",
                                      "Accès refusé au bus I2C %1.\nAjoutez votre compte au "
                                      "groupe i2c : sudo usermod -aG i2c $USER\npuis fermez la "
                                      "session et reconnectez-vous."),
                             {p}),
                     "access to the I2C bus " + p +
                         " denied: join group i2c (sudo usermod -aG i2c $USER), then log out "
                         "and in again");
        case CauseNoyau::SansModule:
            return T(Remplir(Traduire("Ports",
                                      "Le bus I2C %1 n'a pas de périphérique : le module "
                                      "i2c-dev n'est sans doute pas chargé.\nChargez-le : sudo "
                                      "modprobe i2c-dev"),
                             {p}),
                     "the I2C bus " + p +
                         " has no device node: the i2c-dev module is probably not loaded (sudo "
                         "modprobe i2c-dev)");
        case CauseNoyau::BusInexistant:
            return T(Remplir(Traduire("Ports",
                                      "Le bus I2C %1 n'existe pas.\nLes bus I2C de cette "
                                      "machine sont : %2."),
                             {p, ListeBus(n.Adaptateurs, cote)}),
                     "there is no I2C bus " + p +
                         (n.Adaptateurs.size() == 1 ? "; this machine has only "
                                                    : "; this machine's are: ") +
                         ListeBus(n.Adaptateurs, cote));
        case CauseNoyau::BusAbsent:
            return T(Remplir(Traduire("Ports",
                                      "Le bus I2C %1 n'existe pas.\nBranchez l'adaptateur, ou "
                                      "chargez le module i2c-dev :\nsudo modprobe i2c-dev"),
                             {p}),
                     "there is no I2C bus " + p +
                         ": plug the adapter in, or load the i2c-dev module (sudo modprobe "
                         "i2c-dev)");
        case CauseNoyau::OuvertureImpossible:
            return T(
                Remplir(Traduire("Ports", "Impossible d'ouvrir le bus I2C %1 : %2."), {p, raison}),
                "cannot open the I2C bus " + p + ": " + raison);
        case CauseNoyau::PasUnBus:
            return T(Remplir(Traduire("Ports",
                                      "%1 n'est pas un bus I2C : ce n'est pas un périphérique "
                                      "du module i2c-dev."),
                             {p}),
                     p + " is not an I2C bus (not a device of the i2c-dev module)");
        case CauseNoyau::FonctionsInconnues:
            return T(Remplir(Traduire("Ports",
                                      "Le bus I2C %1 ne dit pas ce que sait faire son "
                                      "adaptateur (I2C_FUNCS : %2)."),
                             {p, raison}),
                     "the I2C bus " + p +
                         " does not tell what its adapter can do (I2C_FUNCS: " + raison + ")");
        case CauseNoyau::SmbusSeul:
            return T(
                Remplir(Traduire("Ports",
                                 "L'adaptateur du bus I2C %1%2 ne fait que des transferts SMBus, "
                                 "pas de transactions I2C complètes : il ne peut ni lire ni "
                                 "programmer ces mémoires, qui demandent une écriture suivie de la "
                                 "lecture de nombreux octets sous un même START.\nBranchez la "
                                 "mémoire sur un adaptateur qui fait de l'I2C."),
                        {p, qui}),
                "the adapter of the I2C bus " + p + qui +
                    " offers only SMBus transfers, not plain I2C (I2C_FUNC_I2C): it can "
                    "neither read nor program these memories, which need a write then a "
                    "read of many bytes under one START; use an adapter that does I2C");
        case CauseNoyau::AdressePuceIncompatible: {
            const bool un = UnSeulBit(n.BitsBloc);
            const std::string bits = BitsDesBlocs(n.BitsBloc);
            const std::string possibles = AdressesPossibles(n.BitsBloc);
            const bool grands = n.TailleBloc >= 65536;
            const std::string blocs =
                grands ? Traduire("Ports", "64 ko") : Traduire("Ports", "256 octets");
            return T(
                Remplir(un ? Traduire("Ports",
                                      "Ce type de mémoire se sert du bit d'adresse %1 pour choisir "
                                      "ses blocs de %2 : il n'a pas de broche d'adresse à cet "
                                      "endroit, et ne peut donc pas répondre à l'adresse "
                                      "%3.\nAdresses possibles pour ce type : %4.")
                           : Traduire("Ports",
                                      "Ce type de mémoire se sert des bits d'adresse %1 pour "
                                      "choisir ses blocs de %2 : il n'a pas de broche d'adresse à "
                                      "cet endroit, et ne peut donc pas répondre à l'adresse "
                                      "%3.\nAdresses possibles pour ce type : %4."),
                        {bits, blocs, adresse, possibles}),
                std::string("this memory type uses address ") + (un ? "bit " : "bits ") + bits +
                    " for its " + (grands ? "64 KiB" : "256-byte") +
                    " blocks, so it cannot answer at " + adresse +
                    "; possible addresses for it: " + possibles);
        }
        case CauseNoyau::EcritureHoteSmbus:
            return T(
                Remplir(Traduire("Ports",
                                 "Écriture refusée : le bus I2C %1 (« %2 ») est le bus SMBus de "
                                 "la carte mère, qui porte les EEPROM des barrettes de mémoire "
                                 "(SPD) ; y écrire peut rendre une barrette inutilisable.\nLa "
                                 "lecture reste permise."),
                        {p, n.NomAdaptateur}),
                "writing refused: the I2C bus " + p + " (" + n.NomAdaptateur +
                    ") is the PC's own SMBus host, where the memory modules' SPD EEPROMs "
                    "sit, and a write there can make a module unusable; reading stays "
                    "allowed");
        case CauseNoyau::EcritureBusAffichage:
            return T(
                Remplir(Traduire("Ports",
                                 "Écriture refusée : le bus I2C %1%2 est celui d'une prise "
                                 "d'écran de la carte graphique (DDC) : à l'adresse 0x50 se trouve "
                                 "l'EEPROM de l'écran branché (son EDID), et une image erronée "
                                 "peut le laisser sans image.\nLa lecture reste permise."),
                        {p, qui}),
                "writing refused: the I2C bus " + p + qui +
                    " is a graphics card's display connector (DDC): at 0x50 sits the "
                    "EEPROM of the monitor plugged there (its EDID), and a wrong image can "
                    "leave it without a picture; give --force to write anyway; reading "
                    "stays allowed");
        case CauseNoyau::EcriturePilote: {
            const std::string texte =
                T(Remplir(Traduire("Ports",
                                   "Écriture refusée : l'adresse %1 du bus I2C %2 est tenue "
                                   "par le pilote « %3 » du noyau."),
                          {ici, p, n.Pilote}),
                  "writing refused: address " + ici + " of the I2C bus " + p +
                      " is held by the kernel driver " + n.Pilote);
            if (!n.FichierPilote.empty()) {
                return texte + T(Remplir(Traduire("Ports",
                                                  "\nCe pilote donne accès à la mémoire par "
                                                  "son fichier %1.\nLa lecture reste permise."),
                                         {n.FichierPilote}),
                                 "; write through its file " + n.FichierPilote +
                                     ", or give --force to write past it; reading stays allowed");
            }
            if (n.PiloteSpd) {
                return texte + T(Traduire("Ports",
                                          "\nC'est l'EEPROM SPD d'une barrette de "
                                          "mémoire : la lecture reste permise."),
                                 ", the SPD EEPROM of a memory module; reading stays allowed");
            }
            return texte +
                   T(Traduire("Ports", "\nLa lecture reste permise."), "; reading stays allowed");
        }
        case CauseNoyau::TransfertRefuse: {
            const std::string nombre = std::to_string(n.Longueur);
            const std::string octets =
                n.Longueur > 1
                    ? T(Remplir(Traduire("Ports", "%1 octets"), {nombre}), nombre + " bytes")
                    : T(Remplir(Traduire("Ports", "%1 octet"), {nombre}), nombre + " byte");
            return T(Remplir(Traduire("Ports",
                                      "L'adaptateur du bus I2C %1 refuse ce transfert (%2 : "
                                      "%3).\nLa commande a été arrêtée."),
                             {p, octets, raison}),
                     "the adapter of the I2C bus " + p + " refuses this transfer (" + octets +
                         ": " + raison + "); the command was stopped");
        }
        case CauseNoyau::BusMuet:
            return T(Remplir(Traduire("Ports",
                                      "Le bus I2C %1 a cessé de répondre : %2.\nLa commande a "
                                      "été arrêtée. Vérifiez que l'adaptateur est toujours "
                                      "branché, puis recommencez."),
                             {p, raison}),
                     "the I2C bus " + p + " stopped answering: " + raison +
                         "; the command was stopped (check that the adapter is still plugged in, "
                         "then try again)");
    }
    return {};
}

std::string ExpliquerBus(const ProblemeBus& probleme, Cote cote) {
    if (probleme.Usb) {
        return cote == Cote::Fenetre ? textes::EchecCh341aFrancais(probleme.Usb)
                                     : textes::EchecCh341aAnglais(probleme.Usb);
    }
    return probleme.Noyau.Existe() ? ExpliquerNoyau(probleme.Noyau, cote)
                                   : ExpliquerPort(probleme.Port, cote);
}

// A failed access: the kernel bus's own account, or the port's plain one.
std::string ExpliquerPanne(const PanneAcces& panne, Cote cote) {
    if (panne.Usb) {
        return cote == Cote::Fenetre ? textes::EchecCh341aFrancais(panne.Usb)
                                     : textes::EchecCh341aAnglais(panne.Usb);
    }
    if (panne.Noyau.Existe()) {
        return ExpliquerNoyau(panne.Noyau, cote);
    }
    ProblemePort probleme;
    probleme.Cause = CauseProbleme::PortEnPanne;
    probleme.Peripherique = panne.Peripherique;
    probleme.Erreur = panne.Erreur;
    return ExpliquerPort(probleme, cote);
}

}  // namespace

// clang-format off
std::string textes::fenetre::Expliquer(const ProblemePort& p) { return ExpliquerPort(p, Cote::Fenetre); }
std::string textes::fenetre::Expliquer(const ProblemeNoyau& p) { return ExpliquerNoyau(p, Cote::Fenetre); }
std::string textes::fenetre::Expliquer(const ProblemeBus& p) { return ExpliquerBus(p, Cote::Fenetre); }
std::string textes::fenetre::Expliquer(const PanneAcces& p) { return ExpliquerPanne(p, Cote::Fenetre); }

std::string textes::cli::Expliquer(const ProblemePort& p) { return ExpliquerPort(p, Cote::Ligne); }
std::string textes::cli::Expliquer(const ProblemeNoyau& p) { return ExpliquerNoyau(p, Cote::Ligne); }
std::string textes::cli::Expliquer(const ProblemeBus& p) { return ExpliquerBus(p, Cote::Ligne); }
std::string textes::cli::Expliquer(const PanneAcces& p) { return ExpliquerPanne(p, Cote::Ligne); }
// clang-format on

std::string textes::cli::RefusPort(const ProblemeBus& probleme, bool busNoyau) {
    if (probleme.Usb) {
        return "cannot use the programmer: " + Expliquer(probleme);
    }
    if (!probleme.Noyau.Existe() && probleme.Port.Cause == CauseProbleme::AucunPortMachine) {
        // Most PCs today: the ways on matter more than the driver advice.
        return "this machine has no parallel port: try the program with --simulation, or use a "
               "kernel I2C bus (-p i2c-N; 'valdorne-cli buses' lists them) or a CH341A USB "
               "programmer (-p ch341a); if it does have a port, load its drivers with sudo "
               "modprobe parport_pc ppdev";
    }
    if (!probleme.Existe()) {
        return busNoyau ? "cannot use the bus: no port" : "cannot use the port: no port";
    }
    return (busNoyau ? "cannot use the bus: " : "cannot use the port: ") + Expliquer(probleme);
}

}  // namespace valdorne
