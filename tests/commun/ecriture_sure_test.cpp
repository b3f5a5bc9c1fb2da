// Saving through a temporary file: what a successful save leaves behind.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "commun/ecriture_sure.h"
#include "files/outils_fichiers.h"

namespace valdorne {
namespace {

using test::DossierTemporaire;

bool Ecrire(const std::string& chemin, const std::string& texte) {
    return EcrireFichierEntier(chemin, [&](std::FILE* f) {
        return std::fwrite(texte.data(), 1, texte.size(), f) == texte.size();
    });
}

TEST(EcritureSure, RemplaceEnGardantLesDroits) {
    DossierTemporaire dossier;
    const std::string chemin = dossier / "image.bin";
    test::EcrireFichier(chemin, "ancien contenu plus long");
    ::chmod(chemin.c_str(), 0640);
    ASSERT_TRUE(Ecrire(chemin, "neuf"));
    EXPECT_EQ(test::LireTexte(chemin), "neuf");
    struct stat etat {};
    ASSERT_EQ(::stat(chemin.c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 07777, 0640U);
    EXPECT_EQ(dossier.Noms(), std::vector<std::string>{"image.bin"});
}

TEST(EcritureSure, UnEchecDuContenuNeLaisseRien) {
    DossierTemporaire dossier;
    const std::string chemin = dossier / "image.bin";
    test::EcrireFichier(chemin, "ancien");
    EXPECT_FALSE(EcrireFichierEntier(chemin, [](std::FILE* f) {
        std::fputs("moitié", f);
        return false;
    }));
    EXPECT_EQ(test::LireTexte(chemin), "ancien");
    EXPECT_EQ(dossier.Noms(), std::vector<std::string>{"image.bin"});
}

TEST(EcritureSure, LienSymboliqueSuivi) {
    DossierTemporaire dossier;
    std::filesystem::create_directory(dossier / "vrai");
    test::EcrireFichier(dossier / "vrai/image.bin", "ancien");
    std::filesystem::create_symlink("vrai/image.bin", dossier / "lien.bin");
    ASSERT_TRUE(Ecrire(dossier / "lien.bin", "neuf"));
    EXPECT_TRUE(std::filesystem::is_symlink(dossier / "lien.bin"));
    EXPECT_EQ(test::LireTexte(dossier / "vrai/image.bin"), "neuf");
    EXPECT_EQ(dossier.Noms(), (std::vector<std::string>{"lien.bin", "vrai"}));
}

TEST(EcritureSure, PeripheriqueEcritSurPlace) {
    ASSERT_TRUE(Ecrire("/dev/null", "rien"));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

TEST(EcritureSure, FichierEnLectureSeuleRefuse) {
    DossierTemporaire dossier;
    const std::string chemin = dossier / "image.bin";
    test::EcrireFichier(chemin, "ancien");
    ::chmod(chemin.c_str(), 0444);
    test::DroitsAppliques droits;
    if (::faccessat(AT_FDCWD, chemin.c_str(), W_OK, AT_EACCESS) == 0) {
        GTEST_SKIP() << "this process may write a read-only file";
    }
    EXPECT_FALSE(Ecrire(chemin, "neuf"));
    EXPECT_EQ(test::LireTexte(chemin), "ancien");
    EXPECT_EQ(dossier.Noms(), std::vector<std::string>{"image.bin"});
}

TEST(EcritureSure, DossierDonneCommeCible) {
    DossierTemporaire dossier;
    std::filesystem::create_directory(dossier / "d");
    EXPECT_FALSE(Ecrire(dossier / "d", "x"));
    EXPECT_FALSE(Ecrire(dossier.Chemin() + "/", "x"));
    EXPECT_FALSE(Ecrire("", "x"));
    EXPECT_EQ(dossier.Noms(), std::vector<std::string>{"d"});
}

}  // namespace
}  // namespace valdorne
