// SPDX-License-Identifier: GPL-3.0-or-later
#include "textes/simulation.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace valdorne::textes {
namespace {

TEST(MotsSimulation, ImageEnAnglais) {
    struct Cas {
        valdorne::ProblemeImage probleme;
        std::string attendu;
    };
    const std::vector<Cas> cas = {
        {{.Cause = CauseImage::Illisible, .Chemin = "d", .Obstacle = ObstacleEntree::Dossier},
         "d: is a directory, not a file"},
        {{.Cause = CauseImage::Illisible,
          .Chemin = "p.bin",
          .Obstacle = ObstacleEntree::Illisible,
          .Erreur = EACCES},
         "p.bin: cannot be read: Permission denied"},
        {{.Cause = CauseImage::TropGrande, .Chemin = "gros.bin"},
         "gros.bin: larger than 64 MiB: not an image of a chip"},
        {{.Cause = CauseImage::DossierAbsent, .Chemin = "/a/p.bin", .Dossier = "/a"},
         "/a/p.bin: the image's folder /a does not exist"},
        {{.Cause = CauseImage::Ecriture,
          .Chemin = "p.bin",
          .Ecriture = {.Cause = CauseEcriture::Systeme, .Erreur = ENOENT}},
         "p.bin: No such file or directory"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(cli::ProblemeImage(c.probleme), c.attendu);
    }
    EXPECT_EQ(cli::AvisLectureSeule("p.bin"),
              "p.bin: read-only: the simulated chip starts from it, and nothing is saved");
}

}  // namespace
}  // namespace valdorne::textes
