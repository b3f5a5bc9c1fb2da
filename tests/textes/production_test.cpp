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
         {RefusCompteur::Ouverture, RefusCompteur::PasFichier, RefusCompteur::Verrou,
          RefusCompteur::Lecture, RefusCompteur::Contenu, RefusCompteur::TropGrand,
          RefusCompteur::MacMelee, RefusCompteur::Epuise, RefusCompteur::HorsBloc,
          RefusCompteur::Ecriture}) {
        const std::string t = RefusCompteurAnglais(
            {r, EACCES, {.Cause = CauseEcriture::Systeme, .Erreur = ENOSPC}}, "c", serie, 1000);
        EXPECT_TRUE(t.starts_with("c: ")) << t;
    }
    EXPECT_EQ(RefusCompteurAnglais(
                  {RefusCompteur::Ecriture, 0, {.Cause = CauseEcriture::Systeme, .Erreur = ENOSPC}},
                  "next", {0, 6, FormatSerie::Mac}, 0x020000000010),
              "next: the counter could not be stepped (No space left on device): the chip holds "
              "02:00:00:00:00:10; set the file to the next value before the next chip");

    // A counter past 2^64 is too large for the serial, or for any counter when the
    // serial's room is larger than that.
    EtatCompteur tropGrand;
    tropGrand.Refus = RefusCompteur::TropGrand;
    tropGrand.Texte = "99999999999999999999";
    EXPECT_EQ(RefusCompteurAnglais(tropGrand, "c", {0, 4, FormatSerie::GrosBoutiste}, 0),
              "c: the counter's value '99999999999999999999' is too large for 4 bytes of be (at "
              "most 4294967295); nothing was written");
    EXPECT_EQ(RefusCompteurAnglais(tropGrand, "c", {0, 32, FormatSerie::Decimal}, 0),
              "c: the counter's value '99999999999999999999' is too large for a counter (at most "
              "18446744073709551614); nothing was written");
    EtatCompteur horsBloc;
    horsBloc.Refus = RefusCompteur::HorsBloc;
    horsBloc.Derniere = 0x024B45001FFF;
    EXPECT_EQ(RefusCompteurAnglais(horsBloc, "mac", {0, 6, FormatSerie::Mac}, 0x024B45002000),
              "mac: the counter's value 02:4B:45:00:20:00 is past the block's last, "
              "02:4B:45:00:1F:FF (--serial-last): the block is used up; nothing was written");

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

// The summary counts down only near the block's end.
TEST(TextesProduction, LeBilanDitCeQuiResteDuBloc) {
    const Serie serie{0x10, 4, FormatSerie::GrosBoutiste};
    const std::string ecrit = "serial: 1000 written at 0x0010; next 1001";
    struct Cas {
        std::optional<std::uint64_t> derniere;
        std::string texte;
    };
    const Cas cas[] = {
        {std::nullopt, ecrit},
        {1011, ecrit},  // 11 left: not yet
        {1010, ecrit + "; 10 values left in the block (last 1010)"},
        {1001, ecrit + "; 1 value left in the block (last 1001)"},
        {1000,
         "serial: 1000 written at 0x0010; it was the block's last (1000): the next write will be "
         "refused"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(BilanSerieAnglais(serie, 1000, 1001, c.derniere), c.texte);
    }
}

}  // namespace
}  // namespace valdorne::textes
