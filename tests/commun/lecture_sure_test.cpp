// SPDX-License-Identifier: GPL-3.0-or-later
// Opening an input: a regular file comes back as its bytes; anything else is
// named for what it is, at once, without being read.

#include "commun/lecture_sure.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "files/outils_fichiers.h"

namespace valdorne {
namespace {

using test::DossierTemporaire;

TEST(LectureSure, FichierOrdinaireEtPlafond) {
    DossierTemporaire dossier;
    test::EcrireFichier(dossier / "cinq", "12345");
    test::EcrireFichier(dossier / "vide", "");
    std::filesystem::create_symlink("cinq", dossier / "lien");
    struct Cas {
        std::string nom;
        std::size_t plafond;
        std::string octets;
        bool tronquee;
    };
    for (const Cas& c : std::vector<Cas>{{"cinq", 100, "12345", false},
                                         {"cinq", 5, "12345", false},
                                         {"cinq", 4, "1234", true},
                                         {"lien", 100, "12345", false},
                                         {"vide", 100, "", false}}) {
        SCOPED_TRACE(c.nom + " " + std::to_string(c.plafond));
        const Entree e = LireEntree(dossier / c.nom, c.plafond);
        ASSERT_TRUE(e.Lue());
        EXPECT_EQ(std::string(e.Octets.begin(), e.Octets.end()), c.octets);
        EXPECT_EQ(e.Tronquee, c.tronquee);
    }
    // A file that says it is empty and holds bytes all the same.
    const Entree proc = LireEntree("/proc/self/stat", 1 << 16);
    ASSERT_TRUE(proc.Lue());
    EXPECT_FALSE(proc.Octets.empty());
}

TEST(LectureSure, CeQuiNEstPasUnFichierEstNomme) {
    DossierTemporaire dossier;
    const std::string fifo = test::CreerFifo(dossier / "tube");
    std::filesystem::create_symlink("tube", dossier / "lien-tube");
    std::filesystem::create_symlink("absent", dossier / "lien-perdu");
    struct Cas {
        std::string chemin;
        ObstacleEntree obstacle;
    };
    const std::vector<Cas> cas = {
        {dossier / "absent", ObstacleEntree::Introuvable},
        {dossier / "lien-perdu", ObstacleEntree::Introuvable},
        {dossier.Chemin(), ObstacleEntree::Dossier},
        {fifo, ObstacleEntree::Fifo},
        {dossier / "lien-tube", ObstacleEntree::Fifo},
        {"/dev/zero", ObstacleEntree::PeripheriqueCaracteres},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.chemin);
        Entree e;
        ASSERT_TRUE(test::TermineSansAttendre(fifo, [&] { e = LireEntree(c.chemin, 1 << 16); }));
        EXPECT_FALSE(e.Lue());
        EXPECT_EQ(e.Obstacle, c.obstacle);
        EXPECT_TRUE(e.Octets.empty());
    }
}

TEST(LectureSure, FichierIllisiblePourLeSysteme) {
    DossierTemporaire dossier;
    const std::string chemin = dossier / "secret";
    test::EcrireFichier(chemin, "x");
    ::chmod(chemin.c_str(), 0);
    test::DroitsAppliques droits((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
    if (::faccessat(AT_FDCWD, chemin.c_str(), R_OK, AT_EACCESS) == 0) {
        GTEST_SKIP() << "this process may read any file";
    }
    const Entree e = LireEntree(chemin, 16);
    EXPECT_EQ(e.Obstacle, ObstacleEntree::Illisible);
    EXPECT_EQ(e.Erreur, EACCES);
}

}  // namespace
}  // namespace valdorne
