// SPDX-License-Identifier: GPL-3.0-or-later
#include "textes/ch341a.h"

#include <cstring>

#include "textes/ports.h"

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
            return qui + " answered fewer bytes than asked; the command was stopped";
        case CauseCh341a::ErreurUsb:
            return "USB failure on " + qui + ": " + Raison(e.Erreur);
        case CauseCh341a::BibliothequeUsb:
            return "USB cannot be used on this machine (libusb: " + Raison(e.Erreur) + ")";
        case CauseCh341a::AdressePuce:
            return cli::Expliquer(AdresseRefusee(e));
    }
    return {};
}

std::string EchecCh341aFrancais(const EchecCh341a& e) {
    const std::string qui = "le programmateur CH341A" + (e.Nom.empty() ? "" : " " + e.Nom);
    const std::string Qui = "Le programmateur CH341A" + (e.Nom.empty() ? "" : " " + e.Nom);
    switch (e.Cause) {
        case CauseCh341a::Aucune:
            return {};
        case CauseCh341a::AucunProgrammateur:
            return "Aucun programmateur CH341A (USB 1a86:5512) n'est branché.\nBranchez-le ; si "
                   "lsusb le montre en 1a86:5523, il est en mode série : mettez son cavalier sur "
                   "I2C/SPI.";
        case CauseCh341a::ProgrammateurAbsent:
            return "Il n'y a pas de programmateur CH341A " + e.Nom + ".\n" +
                   (e.Presents.empty() ? std::string("Aucun n'est branché.")
                                       : "Branchés : " + Liste(e.Presents) + ".");
        case CauseCh341a::AccesRefuse:
            return "Accès refusé au " + qui.substr(3) + " (" + e.Noeud +
                   ").\nInstallez la règle udev " + Regle +
                   " (le paquet l'installe), puis débranchez et rebranchez le programmateur ;\n"
                   "ou ajoutez votre compte au groupe plugdev : sudo usermod -aG plugdev $USER\n"
                   "puis fermez la session et reconnectez-vous.";
        case CauseCh341a::PiloteNoyau: {
            const std::string p = e.Pilote.empty() ? std::string("PILOTE") : e.Pilote;
            return "Le pilote « " + p + " » du noyau tient " + qui + " et refuse de le lâcher (" +
                   Raison(e.Erreur) + ").\nDétachez-le : echo -n " + e.Interface +
                   " | sudo tee /sys/bus/usb/drivers/" + p +
                   "/unbind\nou déchargez-le : sudo "
                   "modprobe -r " +
                   p + "\npuis recommencez.";
        }
        case CauseCh341a::Occupe:
            return Qui + " est utilisé par un autre programme.\nFermez-le, puis recommencez.";
        case CauseCh341a::Debranche:
            return Qui +
                   " a disparu (débranché ?).\nLa commande a été arrêtée. Rebranchez-le, puis "
                   "recommencez.";
        case CauseCh341a::SansReponse:
            return Qui +
                   " ne répond plus (délai USB dépassé).\nLa commande a été arrêtée. Débranchez-le "
                   "et rebranchez-le, puis recommencez.";
        case CauseCh341a::ReponseIncomplete:
            return Qui + " a répondu moins d'octets que demandé.\nLa commande a été arrêtée.";
        case CauseCh341a::ErreurUsb:
            return "Échec USB sur " + qui + " : " + Raison(e.Erreur) + ".";
        case CauseCh341a::BibliothequeUsb:
            return "L'USB ne peut pas être utilisé sur cette machine (libusb : " +
                   Raison(e.Erreur) + ").";
        case CauseCh341a::AdressePuce:
            return fenetre::Expliquer(AdresseRefusee(e));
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
    return (pilote == "?" ? std::string("Un pilote du noyau")
                          : "Le pilote « " + pilote + " » du noyau") +
           " a été détaché du programmateur CH341A " + nom + " (il lui est rendu à la fin).";
}

std::string LegendeCh341a(const std::string& nom, const std::string& piloteDetache) {
    if (piloteDetache.empty()) {
        return "CH341A " + nom;
    }
    return "CH341A " + nom + " (pilote " + (piloteDetache == "?" ? "" : piloteDetache + " ") +
           "détaché)";
}

}  // namespace valdorne::textes
