// SPDX-License-Identifier: GPL-3.0-or-later
#include "textes/surete.h"

#include <cstdio>

#include "textes/traduction.h"

namespace valdorne::textes {

namespace {

std::string Octal(unsigned mode) {
    char texte[8];
    std::snprintf(texte, sizeof texte, "%04o", mode & 07777);
    return texte;
}

std::string Taille(long long octets, bool fr) {
    if (octets < 1024) {
        if (fr) {
            return textes::Remplir(octets == 1 ? textes::Traduire("Surete", "%1 octet")
                                               : textes::Traduire("Surete", "%1 octets"),
                                   {std::to_string(octets)});
        }
        return std::to_string(octets) + " byte" + (octets == 1 ? "" : "s");
    }
    if (octets < 1024 * 1024) {
        const std::string n = std::to_string((octets + 512) / 1024);
        return fr ? textes::Remplir(textes::Traduire("Surete", "%1 Kio"), {n}) : n + " KiB";
    }
    const std::string n = std::to_string((octets + 512 * 1024) / (1024 * 1024));
    return fr ? textes::Remplir(textes::Traduire("Surete", "%1 Mio"), {n}) : n + " MiB";
}

std::string Role(RoleFichier role, bool fr) {
    switch (role) {
        case RoleFichier::Entree:
            return fr ? textes::Traduire("Surete", "le fichier lu") : "the input";
        case RoleFichier::Sortie:
            return fr ? textes::Traduire("Surete", "le fichier enregistré") : "the output";
        case RoleFichier::Image:
            return fr ? textes::Traduire("Surete", "l'image de la mémoire simulée (--image)")
                      : "the simulated chip's image (--image)";
        case RoleFichier::Trace:
            return fr ? textes::Traduire("Surete", "la trace du bus (--trace)")
                      : "the trace (--trace)";
        case RoleFichier::Compteur:
            return fr ? textes::Traduire("Surete", "le compteur de numéros (--serial-counter)")
                      : "the serial counter (--serial-counter)";
        case RoleFichier::Journal:
            return fr ? textes::Traduire("Surete", "le journal (--log)") : "the log (--log)";
    }
    return {};
}

std::string RefusDossier(const Sauvegarde& s, bool fr) {
    const std::string& d = s.Dossier;
    switch (s.Refus) {
        case RefusDossierSauvegardes::Aucun:
            return {};
        case RefusDossierSauvegardes::AutreProprietaire:
            return fr ? textes::Remplir(
                            textes::Traduire(
                                "Surete",
                                "Le dossier des sauvegardes %1 appartient à un autre utilisateur "
                                "(uid %2) : il pourrait y lire, remplacer ou retirer les "
                                "sauvegardes.\nDéplacez ce dossier, ou choisissez-en un à vous par "
                                "XDG_DATA_HOME."),
                            {d, std::to_string(s.Proprietaire)})
                      : "the backup folder " + d + " belongs to another user (uid " +
                            std::to_string(s.Proprietaire) +
                            "), who could read, replace or remove the backups there: move it "
                            "away, or set XDG_DATA_HOME to a folder of your own";
        case RefusDossierSauvegardes::OuvertAuxAutres:
            return fr ? textes::Remplir(
                            textes::Traduire(
                                "Surete",
                                "Le dossier des sauvegardes %1 est ouvert aux autres utilisateurs "
                                "(%2) : ils pourraient y lire, remplacer ou retirer les "
                                "sauvegardes.\nFermez-le : chmod 700 %1"),
                            {d, Octal(s.Mode)})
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
        noms += fr ? textes::Remplir(textes::Traduire("Surete", " et %1 autres"),
                                     {std::to_string(n - Montres)})
                   : " and " + std::to_string(n - Montres) + " more";
    }
    if (fr) {
        return textes::Remplir(
            n == 1 ? textes::Traduire(
                         "Surete",
                         "%1 sauvegarde ancienne retirée de %2 (%3) pour rester sous sa limite "
                         "de %4 : %5")
                   : textes::Traduire(
                         "Surete",
                         "%1 sauvegardes anciennes retirées de %2 (%3) pour rester sous sa limite "
                         "de %4 : %5"),
            {std::to_string(n), dossier, Taille(e.OctetsLiberes, fr), Taille(e.Limite, fr), noms});
    }
    return "removed " + std::to_string(n) + (n == 1 ? " older backup" : " older backups") + " (" +
           Taille(e.OctetsLiberes, fr) + ") from " + dossier + " to keep it under its limit of " +
           Taille(e.Limite, fr) + " (--backup-limit, VALDORNE_BACKUP_LIMIT): " + noms;
}

std::string Confondus(const FichiersConfondus& c, bool fr) {
    const std::string& a = c.Premier.Chemin;
    const std::string& b = c.Second.Chemin;
    if (fr) {
        const std::string premier = Role(c.Premier.Role, fr);
        const std::string second = Role(c.Second.Role, fr);
        if (a == b) {
            return textes::Remplir(
                textes::Traduire("Surete",
                                 "« %1 » est à la fois %2 et %3 : l'un détruirait "
                                 "l'autre.\nChoisissez un autre fichier."),
                {a, premier, second});
        }
        return textes::Remplir(
            textes::Traduire("Surete",
                             "« %1 » et « %2 » sont un seul fichier, %3 et %4 : l'un "
                             "détruirait l'autre.\nChoisissez un autre fichier."),
            {a, b, premier, second});
    }
    const std::string qui = a == b ? a + " is both " : a + " and " + b + " are one file, ";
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
            return textes::Traduire("Surete", "Copie : dossier d'autrui");
        case RefusDossierSauvegardes::OuvertAuxAutres:
            return textes::Traduire("Surete", "Copie : dossier non privé");
        case RefusDossierSauvegardes::Aucun:
            break;
    }
    const std::size_t n = s.Elague.Retirees.size();
    if (n == 0) {
        return {};
    }
    return textes::Remplir(n == 1 ? textes::Traduire("Surete", "%1 sauvegarde retirée")
                                  : textes::Traduire("Surete", "%1 sauvegardes retirées"),
                           {std::to_string(n)});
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
