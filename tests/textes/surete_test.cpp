// SPDX-License-Identifier: GPL-3.0-or-later
#include "textes/surete.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace valdorne::textes {
namespace {

TEST(MotsSurete, DansLesDeuxLangues) {
    Sauvegarde autrui;
    autrui.Refus = RefusDossierSauvegardes::AutreProprietaire;
    autrui.Dossier = "/s";
    autrui.Proprietaire = 1001;
    Sauvegarde ouvert;
    ouvert.Refus = RefusDossierSauvegardes::OuvertAuxAutres;
    ouvert.Dossier = "/s";
    ouvert.Mode = 040755;
    Elagage un;
    un.Retirees = {"a.bin"};
    un.OctetsLiberes = 1;
    un.Limite = 2048;
    Elagage cinq;
    cinq.Retirees = {"a", "b", "c", "d", "e"};
    cinq.OctetsLiberes = 3 * 1024 * 1024;
    cinq.Limite = 100 * 1024 * 1024;
    Sauvegarde elaguee;
    elaguee.Elague = cinq;
    const FichiersConfondus meme{{RoleFichier::Entree, "x.bin"}, {RoleFichier::Sortie, "x.bin"}};
    const FichiersConfondus deux{{RoleFichier::Image, "p.bin"}, {RoleFichier::Trace, "t.vcd"}};

    struct Cas {
        std::string obtenu;
        std::string attendu;
    };
    const std::vector<Cas> cas = {
        {fenetre::TexteRefusDossierSauvegardes(autrui),
         "Le dossier des sauvegardes /s appartient à un autre utilisateur (uid 1001) : il pourrait "
         "y lire, remplacer ou retirer les sauvegardes.\nDéplacez ce dossier, ou choisissez-en un "
         "à vous par XDG_DATA_HOME."},
        {cli::TexteRefusDossierSauvegardes(ouvert),
         "the backup folder /s is open to other users (mode 0755), who could read, replace or "
         "remove the backups there: close it with 'chmod 700 /s'"},
        {cli::TexteRefusDossierSauvegardes(Sauvegarde{}), ""},
        {fenetre::TexteElagage(un, "/s"),
         "1 sauvegarde ancienne retirée de /s (1 octet) pour rester sous sa limite de 2 Kio : "
         "a.bin"},
        {cli::TexteElagage(cinq, "/s"),
         "removed 5 older backups (3 MiB) from /s to keep it under its limit of 100 MiB "
         "(--backup-limit, VALDORNE_BACKUP_LIMIT): a, b, c and 2 more"},
        {cli::TexteElagage(Elagage{}, "/s"), ""},
        {fenetre::TexteStatutCopie(ouvert), "Copie : dossier non privé"},
        {fenetre::TexteStatutCopie(elaguee), "5 sauvegardes retirées"},
        {fenetre::TexteStatutCopie(Sauvegarde{}), ""},
        {fenetre::TexteFichiersConfondus(meme),
         "« x.bin » est à la fois le fichier lu et le fichier enregistré : l'un détruirait "
         "l'autre.\nChoisissez un autre fichier."},
        {cli::TexteFichiersConfondus(deux),
         "p.bin and t.vcd are one file, the simulated chip's image (--image) and the trace "
         "(--trace): one would destroy the other; nothing was done (name two different files)"},
    };
    for (std::size_t i = 0; i < cas.size(); ++i) {
        EXPECT_EQ(cas[i].obtenu, cas[i].attendu) << "row " << i;
    }
}

}  // namespace
}  // namespace valdorne::textes
