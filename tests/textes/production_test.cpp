// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's words for serials, counters and the log: one for every
// cause, none empty, and the log's result words apart and fit for a CSV field.

#include "textes/production.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>

namespace valdorne::textes {
namespace {

TEST(TextesProduction, UnMotPourChaqueCause) {
    const Serie serie{0x7FE, 4, FormatSerie::GrosBoutiste};
    for (const RefusSerie r :
         {RefusSerie::Forme, RefusSerie::Adresse, RefusSerie::Longueur, RefusSerie::Format,
          RefusSerie::LongueurFormat, RefusSerie::HorsMemoire, RefusSerie::HorsPlage}) {
        EXPECT_FALSE(RefusSerieAnglais(r, serie, 2048).empty()) << static_cast<int>(r);
    }
    EXPECT_EQ(RefusSerieAnglais(RefusSerie::HorsMemoire, serie, 2048),
              "bytes 0x07FE to 0x0801 go past the end of the memory (its last address is 0x07FF)");
    EXPECT_TRUE(RefusSerieAnglais(RefusSerie::Aucun, serie, 2048).empty());

    for (const RefusCompteur r :
         {RefusCompteur::Ouverture, RefusCompteur::Verrou, RefusCompteur::Lecture,
          RefusCompteur::Contenu, RefusCompteur::Epuise, RefusCompteur::Ecriture}) {
        const std::string t = RefusCompteurAnglais(
            {r, EACCES, {.Cause = CauseEcriture::Systeme, .Erreur = ENOSPC}}, "c", serie, 1000);
        EXPECT_TRUE(t.starts_with("c: ")) << t;
    }
    EXPECT_EQ(RefusCompteurAnglais(
                  {RefusCompteur::Ecriture, 0, {.Cause = CauseEcriture::Systeme, .Erreur = ENOSPC}},
                  "next", {0, 6, FormatSerie::Mac}, 0x020000000010),
              "next: the counter could not be stepped (No space left on device): the chip holds "
              "02:00:00:00:00:10; set the file to the next value before the next chip");

    std::set<std::string> mots;
    for (const IssueCommande i : {IssueCommande::Reussie, IssueCommande::Differente,
                                  IssueCommande::Refusee, IssueCommande::ErreurPeripherique,
                                  IssueCommande::Interrompue, IssueCommande::CompteurBloque}) {
        const std::string m = MotIssue(i);
        EXPECT_EQ(m.find_first_not_of("abcdefghijklmnopqrstuvwxyz-"), std::string::npos) << m;
        EXPECT_TRUE(mots.insert(m).second) << m << " twice";
    }
    for (const FormatSerie f : {FormatSerie::GrosBoutiste, FormatSerie::PetitBoutiste,
                                FormatSerie::Decimal, FormatSerie::Hexadecimal, FormatSerie::Mac}) {
        const std::string nom = NomFormatSerie(f);
        EXPECT_EQ(LireSerie("0:6:" + nom).Valeur.Format, f) << nom;
    }
}

}  // namespace
}  // namespace valdorne::textes
