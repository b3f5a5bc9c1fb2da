// SPDX-License-Identifier: GPL-3.0-or-later
#include "textes/surete.h"

#include <cstdio>

namespace valdorne::textes {

namespace {

std::string Octal(unsigned mode) {
    char texte[8];
    std::snprintf(texte, sizeof texte, "%04o", mode & 07777);
    return texte;
}

std::string Taille(long long octets, bool fr) {
    if (octets < 1024) {
        return std::to_string(octets) + (fr ? " octet" : " byte") + (octets == 1 ? "" : "s");
    }
    if (octets < 1024 * 1024) {
        return std::to_string((octets + 512) / 1024) + (fr ? " Kio" : " KiB");
    }
    return std::to_string((octets + 512 * 1024) / (1024 * 1024)) + (fr ? " Mio" : " MiB");
}

std::string Role(RoleFichier role, bool fr) {
    switch (role) {
        case RoleFichier::Entree:
            return fr ? "le fichier lu" : "the input";
        case RoleFichier::Sortie:
            return fr ? "le fichier enregistré" : "the output";
        case RoleFichier::Image:
            return fr ? "l'image de la mémoire simulée (--image)"
                      : "the simulated chip's image (--image)";
        case RoleFichier::Trace:
            return fr ? "la trace du bus (--trace)" : "the trace (--trace)";
        case RoleFichier::Compteur:
            return fr ? "le compteur de numéros (--serial-counter)"
                      : "the serial counter (--serial-counter)";
        case RoleFichier::Journal:
            return fr ? "le journal (--log)" : "the log (--log)";
    }
    return {};
}

std::string RefusDossier(const Sauvegarde& s, bool fr) {
    const std::string& d = s.Dossier;
    switch (s.Refus) {
        case RefusDossierSauvegardes::Aucun:
            return {};
        case RefusDossierSauvegardes::AutreProprietaire:
            return fr ? "Le dossier des sauvegardes " + d +
                            " appartient à un autre utilisateur (uid " +
                            std::to_string(s.Proprietaire) +
                            ") : il pourrait y lire, remplacer ou retirer les sauvegardes.\n"
                            "Déplacez ce dossier, ou choisissez-en un à vous par XDG_DATA_HOME."
                      : "the backup folder " + d + " belongs to another user (uid " +
                            std::to_string(s.Proprietaire) +
                            "), who could read, replace or remove the backups there: move it "
                            "away, or set XDG_DATA_HOME to a folder of your own";
        case RefusDossierSauvegardes::OuvertAuxAutres:
            return fr ? "Le dossier des sauvegardes " + d +
                            " est ouvert aux autres utilisateurs (" + Octal(s.Mode) +
                            ") : ils pourraient y lire, remplacer ou retirer les sauvegardes.\n"
                            "Fermez-le : chmod 700 " +
                            d
                      : "the backup folder " + d + " is open to other users (mode " +
                            Octal(s.Mode) +
                            "), who could read, replace or remove the backups there: close it "
                            "with 'chmod 700 " +
                            d + "'";
    }
    return {};
}

std::string Elague(const Elagage& e, const std::string& dossier, bool fr) {
    const std::size_t n = e.Retirees.size();
    if (n == 0) {
        return {};
    }
    std::string noms;
    constexpr std::size_t Montres = 3;
    for (std::size_t i = 0; i < n && i < Montres; ++i) {
        noms += (i == 0 ? "" : ", ") + e.Retirees[i];
    }
    if (n > Montres) {
        noms += fr ? " et " + std::to_string(n - Montres) + " autres"
                   : " and " + std::to_string(n - Montres) + " more";
    }
    if (fr) {
        return std::to_string(n) +
               (n == 1 ? " sauvegarde ancienne retirée" : " sauvegardes anciennes retirées") +
               " de " + dossier + " (" + Taille(e.OctetsLiberes, fr) +
               ") pour rester sous sa limite de " + Taille(e.Limite, fr) + " : " + noms;
    }
    return "removed " + std::to_string(n) + (n == 1 ? " older backup" : " older backups") + " (" +
           Taille(e.OctetsLiberes, fr) + ") from " + dossier + " to keep it under its limit of " +
           Taille(e.Limite, fr) + " (--backup-limit, VALDORNE_BACKUP_LIMIT): " + noms;
}

std::string Confondus(const FichiersConfondus& c, bool fr) {
    const std::string& a = c.Premier.Chemin;
    const std::string& b = c.Second.Chemin;
    const std::string qui = a == b ? (fr ? "« " + a + " » est à la fois " : a + " is both ")
                                   : (fr ? "« " + a + " » et « " + b + " » sont un seul fichier, "
                                         : a + " and " + b + " are one file, ");
    if (fr) {
        return qui + Role(c.Premier.Role, fr) + " et " + Role(c.Second.Role, fr) +
               " : l'un détruirait l'autre.\nChoisissez un autre fichier.";
    }
    return qui + Role(c.Premier.Role, fr) + " and " + Role(c.Second.Role, fr) +
           ": one would destroy the other; nothing was done (name two different files)";
}

}  // namespace

namespace fenetre {

std::string TexteRefusDossierSauvegardes(const Sauvegarde& s) {
    return RefusDossier(s, true);
}

std::string TexteElagage(const Elagage& e, const std::string& dossier) {
    return Elague(e, dossier, true);
}

std::string TexteStatutCopie(const Sauvegarde& s) {
    switch (s.Refus) {
        case RefusDossierSauvegardes::AutreProprietaire:
            return "Copie : dossier d'autrui";
        case RefusDossierSauvegardes::OuvertAuxAutres:
            return "Copie : dossier non privé";
        case RefusDossierSauvegardes::Aucun:
            break;
    }
    const std::size_t n = s.Elague.Retirees.size();
    if (n == 0) {
        return {};
    }
    return std::to_string(n) + (n == 1 ? " sauvegarde retirée" : " sauvegardes retirées");
}

std::string TexteFichiersConfondus(const FichiersConfondus& c) {
    return Confondus(c, true);
}

}  // namespace fenetre

namespace cli {

std::string TexteRefusDossierSauvegardes(const Sauvegarde& s) {
    return RefusDossier(s, false);
}

std::string TexteElagage(const Elagage& e, const std::string& dossier) {
    return Elague(e, dossier, false);
}

std::string TexteFichiersConfondus(const FichiersConfondus& c) {
    return Confondus(c, false);
}

}  // namespace cli

}  // namespace valdorne::textes
