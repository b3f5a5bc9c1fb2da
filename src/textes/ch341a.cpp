// SPDX-License-Identifier: GPL-3.0-or-later
#include "textes/ch341a.h"

#include <cstring>

#include "commun/hexa.h"
#include "textes/ports.h"
#include "textes/traduction.h"

namespace valdorne::textes {

namespace {

constexpr const char* Regle = "60-valdorne-ch341a.rules";

std::string Liste(const std::vector<std::string>& noms) {
    std::string r;
    for (const auto& n : noms) {
        r += (r.empty() ? "" : ", ") + n;
    }
    return r;
}

// The block bits' refusal is the kernel bus's, word for word.
ProblemeNoyau AdresseRefusee(const EchecCh341a& e) {
    ProblemeNoyau n;
    n.Cause = CauseNoyau::AdressePuceIncompatible;
    n.AdressePuce = e.AdressePuce;
    n.BitsBloc = e.BitsBloc;
    return n;
}

std::string Raison(int erreur) {
    return erreur != 0 ? std::strerror(erreur) : "unknown error";
}

// After a reply the program does not know how to read.
constexpr const char* AutreMicrologiciel =
    ": its firmware may answer otherwise than the one Valdorne knows; 'lsusb -v -d "
    "1a86:5512' shows its version, which a report of this should give";

std::string PourQuiAnglais(const EchecCh341a& e) {
    return e.Type.empty() ? std::string("the selected type") : "a " + e.Type;
}

}  // namespace

std::string EchecCh341aAnglais(const EchecCh341a& e) {
    const std::string qui = "the CH341A programmer" + (e.Nom.empty() ? "" : " " + e.Nom);
    switch (e.Cause) {
        case CauseCh341a::Aucune:
            return {};
        case CauseCh341a::AucunProgrammateur:
            return "no CH341A programmer (USB 1a86:5512) is plugged in: plug it in; if lsusb "
                   "shows it as 1a86:5523, it is in its serial mode: move its jumper to I2C/SPI";
        case CauseCh341a::ProgrammateurAbsent:
            return "there is no CH341A programmer " + e.Nom +
                   (e.Presents.empty() ? std::string("; none is plugged in")
                                       : "; plugged in: " + Liste(e.Presents) +
                                             " ('valdorne-cli buses' lists them)");
        case CauseCh341a::AccesRefuse:
            return "access to " + qui + " (" + e.Noeud + ") denied: install the udev rule " +
                   Regle +
                   " (the package does), then unplug the programmer and plug it in again; or "
                   "join group plugdev (sudo usermod -aG plugdev $USER), then log out and in "
                   "again";
        case CauseCh341a::PiloteNoyau: {
            const std::string p = e.Pilote.empty() ? std::string("DRIVER") : e.Pilote;
            return "the kernel driver " + (e.Pilote.empty() ? std::string("bound to it") : p) +
                   " holds " + qui + " and would not let go of it (" + Raison(e.Erreur) +
                   "): unbind it (echo -n " + e.Interface + " | sudo tee /sys/bus/usb/drivers/" +
                   p + "/unbind), or unload it (sudo modprobe -r " + p + "), then try again";
        }
        case CauseCh341a::Occupe:
            return qui + " is in use by another program: end it, then try again";
        case CauseCh341a::Debranche:
            return qui +
                   " went away (unplugged?); the command was stopped: plug it in again, then try "
                   "again";
        case CauseCh341a::SansReponse:
            return qui +
                   " stopped answering (USB time-out); the command was stopped: unplug it, plug "
                   "it in again, then try again";
        case CauseCh341a::ReponseIncomplete:
            return qui + " answered " + std::to_string(e.Recus) + " of the " +
                   std::to_string(e.Attendus) + " bytes asked; the command was stopped" +
                   AutreMicrologiciel;
        case CauseCh341a::ReponseTropLongue:
            return qui + " answered more than the " + std::to_string(e.Attendus) +
                   " bytes asked; the command was stopped rather than misread the reply" +
                   AutreMicrologiciel;
        case CauseCh341a::EtatInattendu:
            return qui + " answered " + Hexa0x(e.Etat, 2) +
                   " where an acknowledge status was due (0x00 acknowledged, 0x80 not); the "
                   "command was stopped rather than guess what it means" +
                   AutreMicrologiciel;
        case CauseCh341a::ErreurUsb:
            return "USB failure on " + qui + ": " + Raison(e.Erreur);
        case CauseCh341a::BibliothequeUsb:
            return "USB cannot be used on this machine (libusb: " + Raison(e.Erreur) + ")";
        case CauseCh341a::AdressePuce:
            return cli::Expliquer(AdresseRefusee(e));
        case CauseCh341a::HorlogeTropRapide:
            return "--speed " + std::to_string(e.KHz) + " is beyond the " +
                   std::to_string(e.KHzMaximum) + " kHz " + PourQuiAnglais(e) +
                   " is made for: it would misread bits and could take wrong data; leave "
                   "--speed out or give " +
                   std::to_string(e.KHzMaximum) + " or less (--force clocks it anyway)";
    }
    return {};
}

std::string HorlogeAuDelaDeTousAnglais(int khz, int khzMaximum) {
    return "--speed " + std::to_string(khz) + " is beyond the " + std::to_string(khzMaximum) +
           " kHz the fastest of these chips is made for: a chip that does not answer may be the "
           "clock's doing";
}

std::string HorlogeForceeAnglais(const EchecCh341a& e) {
    return "--speed " + std::to_string(e.KHz) + " is beyond the " + std::to_string(e.KHzMaximum) +
           " kHz " + PourQuiAnglais(e) +
           " is made for; clocked so anyway (--force): a chip that does not answer, or reads "
           "back other than written, may be the clock's doing";
}

namespace {

std::string AutreMicrologicielFrancais() {
    return Traduire("Ch341a",
                    "Son micrologiciel répond peut-être autrement que celui que Valdorne "
                    "connaît ; lsusb -v -d 1a86:5512 en donne la version, qu'un signalement "
                    "de ce cas devrait donner.");
}

}  // namespace

std::string EchecCh341aFrancais(const EchecCh341a& e) {
    // The window's side: one template per sentence, translated before its values go in.
    const std::string nom = e.Nom.empty() ? "" : " " + e.Nom;
    const std::string qui = Remplir(Traduire("Ch341a", "le programmateur CH341A%1"), {nom});
    const std::string Qui = Remplir(Traduire("Ch341a", "Le programmateur CH341A%1"), {nom});
    switch (e.Cause) {
        case CauseCh341a::Aucune:
            return {};
        case CauseCh341a::AucunProgrammateur:
            return Traduire(
                "Ch341a",
                "Aucun programmateur CH341A (USB 1a86:5512) n'est branché.\nBranchez-le "
                "; si lsusb le montre en 1a86:5523, il est en mode série : mettez son "
                "cavalier sur I2C/SPI.");
        case CauseCh341a::ProgrammateurAbsent:
            return Remplir(
                Traduire("Ch341a", "Il n'y a pas de programmateur CH341A %1.\n%2"),
                {e.Nom, e.Presents.empty()
                            ? Traduire("Ch341a", "Aucun n'est branché.")
                            : Remplir(Traduire("Ch341a", "Branchés : %1."), {Liste(e.Presents)})});
        case CauseCh341a::AccesRefuse:
            return Remplir(Traduire("Ch341a",
                                    "Accès refusé au programmateur CH341A%1 (%2).\nInstallez la "
                                    "règle udev %3 (le paquet l'installe), puis débranchez et "
                                    "rebranchez le programmateur ;\nou ajoutez votre compte au "
                                    "groupe plugdev : sudo usermod -aG plugdev $USER\npuis fermez "
                                    "la session et reconnectez-vous."),
                           {nom, e.Noeud, Regle});
        case CauseCh341a::PiloteNoyau: {
            // A stand-in for the driver's name in the commands to type.
            const std::string p = e.Pilote.empty() ? Traduire("Ch341a", "PILOTE") : e.Pilote;
            return Remplir(Traduire("Ch341a",
                                    "Le pilote « %1 » du noyau tient %2 et refuse de le lâcher "
                                    "(%3).\nDétachez-le : echo -n %4 | sudo tee "
                                    "/sys/bus/usb/drivers/%1/unbind\nou déchargez-le : sudo "
                                    "modprobe -r %1\npuis recommencez."),
                           {p, qui, Raison(e.Erreur), e.Interface});
        }
        case CauseCh341a::Occupe:
            return Remplir(Traduire("Ch341a",
                                    "%1 est utilisé par un autre programme.\nFermez-le, "
                                    "puis recommencez."),
                           {Qui});
        case CauseCh341a::Debranche:
            return Remplir(Traduire("Ch341a",
                                    "%1 a disparu (débranché ?).\nLa commande a été "
                                    "arrêtée. Rebranchez-le, puis recommencez."),
                           {Qui});
        case CauseCh341a::SansReponse:
            return Remplir(Traduire("Ch341a",
                                    "%1 ne répond plus (délai USB dépassé).\nLa commande a été "
                                    "arrêtée. Débranchez-le et rebranchez-le, puis recommencez."),
                           {Qui});
        case CauseCh341a::ReponseIncomplete:
            return Remplir(Traduire("Ch341a",
                                    "%1 a répondu %2 des %3 octets demandés.\nLa "
                                    "commande a été arrêtée.\n%4"),
                           {Qui, std::to_string(e.Recus), std::to_string(e.Attendus),
                            AutreMicrologicielFrancais()});
        case CauseCh341a::ReponseTropLongue:
            return Remplir(Traduire("Ch341a",
                                    "%1 a répondu plus que les %2 octets demandés.\nLa "
                                    "commande a été arrêtée plutôt que de mal lire sa "
                                    "réponse.\n%3"),
                           {Qui, std::to_string(e.Attendus), AutreMicrologicielFrancais()});
        case CauseCh341a::EtatInattendu:
            return Remplir(Traduire("Ch341a",
                                    "%1 a répondu %2 là où un état d'acquittement était attendu "
                                    "(0x00 acquitté, 0x80 non).\nLa commande a été arrêtée "
                                    "plutôt que de deviner ce qu'il veut dire.\n%3"),
                           {Qui, Hexa0x(e.Etat, 2), AutreMicrologicielFrancais()});
        case CauseCh341a::ErreurUsb:
            return Remplir(Traduire("Ch341a", "Échec USB sur %1 : %2."), {qui, Raison(e.Erreur)});
        case CauseCh341a::BibliothequeUsb:
            return Remplir(Traduire("Ch341a",
                                    "L'USB ne peut pas être utilisé sur cette machine "
                                    "(libusb : %1)."),
                           {Raison(e.Erreur)});
        case CauseCh341a::AdressePuce:
            return fenetre::Expliquer(AdresseRefusee(e));
        case CauseCh341a::HorlogeTropRapide:
            return Remplir(
                e.Type.empty()
                    ? Traduire("Ch341a",
                               "--speed %1 dépasse les %2 kHz pour lesquels le type choisi est "
                               "fait : la puce lirait mal des bits et pourrait prendre des "
                               "données fausses.\nRelancez sans --speed, ou avec --speed %2 ou "
                               "moins ; --force la cadence quand même.")
                    : Traduire("Ch341a",
                               "--speed %1 dépasse les %2 kHz pour lesquels la %3 est faite : "
                               "elle lirait mal des bits et pourrait prendre des données "
                               "fausses.\nRelancez sans --speed, ou avec --speed %2 ou moins ; "
                               "--force la cadence quand même."),
                {std::to_string(e.KHz), std::to_string(e.KHzMaximum), e.Type});
    }
    return {};
}

// "?": the kernel did not say which driver it was.
std::string PiloteDetacheAnglais(const std::string& nom, const std::string& pilote) {
    return (pilote == "?" ? std::string("a kernel driver") : "the kernel driver " + pilote) +
           " was detached from the CH341A programmer " + nom +
           " (it is bound again when the command ends)";
}

std::string PiloteDetacheFrancais(const std::string& nom, const std::string& pilote) {
    if (pilote == "?") {
        return Remplir(Traduire("Ch341a",
                                "Un pilote du noyau a été détaché du programmateur "
                                "CH341A %1 (il lui est rendu à la fin)."),
                       {nom});
    }
    return Remplir(Traduire("Ch341a",
                            "Le pilote « %1 » du noyau a été détaché du programmateur "
                            "CH341A %2 (il lui est rendu à la fin)."),
                   {pilote, nom});
}

std::string LegendeCh341a(const std::string& nom, const std::string& piloteDetache) {
    if (piloteDetache.empty()) {
        return "CH341A " + nom;
    }
    if (piloteDetache == "?") {
        return Remplir(Traduire("Ch341a", "CH341A %1 (pilote détaché)"), {nom});
    }
    return Remplir(Traduire("Ch341a", "CH341A %1 (pilote %2 détaché)"), {nom, piloteDetache});
}

}  // namespace valdorne::textes
