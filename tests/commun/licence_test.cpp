// SPDX-License-Identifier: GPL-3.0-or-later
// The licence the Debian copyright file states is the one every source file
// names, in its first lines, and the one at the root.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace valdorne {
namespace {

namespace fs = std::filesystem;

const fs::path Racine = fs::path(VALDORNE_DOSSIER_TESTS) / "..";
constexpr const char* Ligne = "SPDX-License-Identifier: GPL-3.0-or-later";

bool EstSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".cpp" || ext == ".h" || ext == ".sh" || ext == ".cmake" ||
           p.filename() == "CMakeLists.txt";
}

// Within the first three lines: after a #! line and before the file's own comment.
bool NommeLaLicence(const fs::path& p) {
    std::ifstream f(p);
    std::string ligne;
    for (int i = 0; i < 3 && std::getline(f, ligne); ++i) {
        if (ligne.find(Ligne) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(Licence, ChaqueSourceNommeLaLicenceDuPaquet) {
    std::vector<std::string> sans;
    int vus = 0;
    for (const char* dossier : {"src", "tests", "bench", "scripts"}) {
        for (const auto& e : fs::recursive_directory_iterator(Racine / dossier)) {
            if (e.is_regular_file() && EstSource(e.path())) {
                ++vus;
                if (!NommeLaLicence(e.path())) {
                    sans.push_back(fs::relative(e.path(), Racine).string());
                }
            }
        }
    }
    for (const char* fichier :
         {"CMakeLists.txt", "Makefile", ".ci/run", "man/valdorne.1", "man/valdorne-cli.1",
          "packaging/60-valdorne-i2c.rules", "packaging/60-valdorne-parport.rules",
          "packaging/org.valdorne.Valdorne.desktop", "packaging/org.valdorne.Valdorne.mime.xml",
          "packaging/valdorne.svg", "packaging/valdorne-cli.bash", "packaging/valdorne.bash",
          "tests/lsan.supp"}) {
        ++vus;
        if (!NommeLaLicence(Racine / fichier)) {
            sans.push_back(fichier);
        }
    }
    EXPECT_GT(vus, 100);
    EXPECT_EQ(sans, std::vector<std::string>{});

    std::ifstream licence(Racine / "LICENSE");
    std::string titre, version;
    std::getline(licence, titre);
    std::getline(licence, version);
    EXPECT_NE(titre.find("GNU GENERAL PUBLIC LICENSE"), std::string::npos);
    EXPECT_NE(version.find("Version 3"), std::string::npos);

    // The Debian copyright file gives the sources that licence (GPL-3+ is
    // GPL-3.0-or-later in its own notation).
    std::ifstream copyright(Racine / "packaging" / "copyright");
    std::string ligne;
    bool tous = false, gpl = false;
    while (std::getline(copyright, ligne) && !gpl) {
        tous = tous || ligne == "Files: *";
        gpl = tous && ligne == "License: GPL-3+";
    }
    EXPECT_TRUE(gpl) << "no \"License: GPL-3+\" for \"Files: *\"";
}

}  // namespace
}  // namespace valdorne
