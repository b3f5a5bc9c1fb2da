// SPDX-License-Identifier: GPL-3.0-or-later
// Two names of one command that are one file, however they are spelt; and
// the names that only look alike, or that nothing is lost by sharing.

#include "commun/fichiers_confondus.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/outils_fichiers.h"

namespace valdorne {
namespace {

namespace fs = std::filesystem;

TEST(FichiersConfondus, UnMemeFichierSousDeuxNomsEstVuLesAutresNon) {
    test::DossierTemporaire d;
    test::EcrireFichier(d / "fw.bin", "firmware");
    test::EcrireFichier(d / "autre.bin", "firmware");
    fs::create_hard_link(d / "fw.bin", d / "dur.bin");
    fs::create_symlink(d / "fw.bin", d / "lien.bin");
    fs::create_directory(d / "sous");
    fs::create_directory_symlink(d / "sous", d / "raccourci");
    // Dangling: the save through them makes the file they name.
    fs::create_symlink("neuf.bin", d / "pendant.bin");
    fs::create_symlink("../neuf.bin", fs::path(d / "sous") / "pendant.bin");
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    const std::string parProc = "/proc/self/fd/" + std::to_string(tube[1]);  // as /dev/stdout
    ASSERT_EQ(::chdir(d.Chemin().c_str()), 0);
    using R = RoleFichier;
    struct Cas {
        const char* quoi;
        std::vector<FichierNomme> noms;
        bool confondus;
    };
    const Cas cas[] = {
        {"the same name", {{R::Entree, "fw.bin"}, {R::Trace, "fw.bin"}}, true},
        {"./ and an absolute path", {{R::Image, "./fw.bin"}, {R::Trace, d / "fw.bin"}}, true},
        {"a hard link", {{R::Entree, "fw.bin"}, {R::Image, "dur.bin"}}, true},
        {"a symbolic link", {{R::Sortie, "lien.bin"}, {R::Image, "fw.bin"}}, true},
        {"one not made yet", {{R::Image, "neuf.bin"}, {R::Trace, "sous/../neuf.bin"}}, true},
        {"a dangling link", {{R::Image, "pendant.bin"}, {R::Trace, "neuf.bin"}}, true},
        {"a dangling link elsewhere",
         {{R::Sortie, "sous/pendant.bin"}, {R::Image, "pendant.bin"}},
         true},
        {"through a folder link", {{R::Sortie, "raccourci/t.vcd"}, {R::Trace, "sous/t.vcd"}}, true},
        {"the third pair", {{R::Entree, "a"}, {R::Image, "b"}, {R::Trace, "./b"}}, true},
        {"same bytes, two files", {{R::Entree, "fw.bin"}, {R::Trace, "autre.bin"}}, false},
        {"two not made yet", {{R::Image, "x.bin"}, {R::Trace, "y.bin"}}, false},
        {"one made, one not", {{R::Entree, "fw.bin"}, {R::Trace, "sous/fw.bin"}}, false},
        {"two inputs", {{R::Entree, "fw.bin"}, {R::Entree, "dur.bin"}}, false},
        {"not regular files", {{R::Sortie, "/dev/null"}, {R::Trace, "/dev/null"}}, false},
        {"a pipe by its name in /proc", {{R::Sortie, parProc}, {R::Trace, parProc}}, false},
        {"no name", {{R::Image, ""}, {R::Trace, ""}}, false},
    };
    for (const auto& c : cas) {
        const auto r = ChercherFichiersConfondus(c.noms);
        EXPECT_EQ(r.has_value(), c.confondus) << c.quoi;
        if (r && c.confondus) {
            EXPECT_NE(r->Premier.Role, r->Second.Role) << c.quoi;
        }
    }
    ::close(tube[0]);
    ::close(tube[1]);
    ASSERT_EQ(::chdir("/"), 0);
}

}  // namespace
}  // namespace valdorne
