// SPDX-License-Identifier: GPL-3.0-or-later
// The backup folder: where it is, the limit's syntax, names that never
// collide, and pruning that keeps the newest and touches nothing else.

#include "files/sauvegardes.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>
#include <cerrno>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "files/outils_fichiers.h"

namespace valdorne {
namespace {

using test::DossierTemporaire;

// Sets or unsets a variable for the scope of a test, then puts it back.
class Variable {
  public:
    Variable(const char* nom, const char* valeur) : nom_(nom) {
        if (const char* v = std::getenv(nom)) {
            avant_ = v;
        }
        valeur ? ::setenv(nom, valeur, 1) : ::unsetenv(nom);
    }
    ~Variable() { avant_ ? ::setenv(nom_, avant_->c_str(), 1) : ::unsetenv(nom_); }

  private:
    const char* nom_;
    std::optional<std::string> avant_;
};

TEST(Sauvegardes, LeDossierSuitXdgDataHomePuisHome) {
    struct Cas {
        const char* xdg;
        const char* home;
        std::string attendu;
    };
    const Cas cas[] = {
        {"/srv/donnees", "/home/ana", "/srv/donnees/valdorne/sauvegardes"},
        {nullptr, "/home/ana", "/home/ana/.local/share/valdorne/sauvegardes"},
        {"relatif", "/home/ana", "/home/ana/.local/share/valdorne/sauvegardes"},
        {"", "/home/ana", "/home/ana/.local/share/valdorne/sauvegardes"},
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cas) {
        Variable xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
        EXPECT_EQ(DossierSauvegardes(), c.attendu) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(Sauvegardes, TaillesLimites) {
    const std::pair<const char*, std::optional<long long>> cas[] = {
        {"0", 0},
        {"4096", 4096},
        {"512K", 512 * 1024},
        {"64m", 64 << 20},
        {"1GiB", 1LL << 30},
        {"2MB", 2 << 20},
        {"", std::nullopt},
        {"M", std::nullopt},
        {"12X", std::nullopt},
        {"-5", std::nullopt},
        {"1.5M", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"9999999999G", std::nullopt},
    };
    for (const auto& [texte, attendu] : cas) {
        EXPECT_EQ(LireTaille(texte), attendu) << "'" << texte << "'";
    }
    {
        Variable v("VALDORNE_BACKUP_LIMIT", nullptr);
        EXPECT_EQ(LimiteSauvegardesEnvironnement(), 64LL << 20);
    }
    Variable v("VALDORNE_BACKUP_LIMIT", "beaucoup");
    EXPECT_EQ(LimiteSauvegardesEnvironnement(), std::nullopt);
}

TEST(Sauvegardes, NommeeParDateHeureEtTypeSansJamaisEnRemplacerUne) {
    Variable tz("TZ", "UTC");
    ::tzset();
    DossierTemporaire racine;
    const std::string dossier = racine / "valdorne/sauvegardes";
    const std::time_t quand = 1'800'000'000;  // 2027-01-15 08:00:00 UTC
    const std::vector<std::uint8_t> a(256, 0x11), b(256, 0x22);

    const Sauvegarde s1 = Sauvegarder(dossier, a.data(), 256, "24C02", quand);
    const Sauvegarde s2 = Sauvegarder(dossier, b.data(), 256, "24C02", quand);
    ASSERT_TRUE(s1.Gardee());
    ASSERT_TRUE(s2.Gardee());
    EXPECT_EQ(s1.Chemin, dossier + "/2027-01-15_08-00-00_24C02.bin");
    EXPECT_EQ(s2.Chemin, dossier + "/2027-01-15_08-00-00_24C02-2.bin");
    EXPECT_EQ(test::LireOctets(s1.Chemin), a);
    EXPECT_EQ(test::LireOctets(s2.Chemin), b);
    // Chip contents are the user's own: the folder and the files are private.
    struct stat etat {};
    ASSERT_EQ(::stat(dossier.c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(s1.Chemin.c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0600u);
}

TEST(Sauvegardes, UnDossierEnLectureSeuleLeDit) {
    DossierTemporaire racine;
    test::DroitsAppliques droits;
    ::chmod(racine.Chemin().c_str(), 0500);
    if (test::DossierInscriptible(racine.Chemin())) {
        GTEST_SKIP() << "permission bits do not bind this process";
    }
    const std::vector<std::uint8_t> a(16, 0);
    const Sauvegarde s = Sauvegarder(racine / "sauvegardes", a.data(), 16, "24C00", 0);
    EXPECT_EQ(s.Chemin, "");
    EXPECT_EQ(s.Echec, EchecSauvegarde::Dossier);
    EXPECT_EQ(s.Cible, racine / "sauvegardes");
    EXPECT_EQ(s.Erreur, EACCES);
}

TEST(Sauvegardes, UnDisquePleinNeLaissePasDeFichier) {
    DossierTemporaire racine;
    test::PetitDisque disque(racine.Chemin(), "16k");
    if (!disque.Monte()) {
        GTEST_SKIP() << "cannot mount a small tmpfs here";
    }
    const std::vector<std::uint8_t> gros(65536, 0xAB);
    const Sauvegarde s = Sauvegarder(racine / "sauvegardes", gros.data(), 65536, "24C512", 0);
    EXPECT_EQ(s.Chemin, "");
    EXPECT_EQ(s.Echec, EchecSauvegarde::Ecriture);
    EXPECT_FALSE(s.Cible.empty());
    EXPECT_TRUE(std::filesystem::is_empty(racine / "sauvegardes"));
}

TEST(Sauvegardes, LElagageRetireLesPlusAnciennesJamaisLaDerniere) {
    DossierTemporaire dossier;
    // Oldest to newest, 1 KiB each, with the dates set apart.
    const std::vector<std::string> noms = {
        "2026-01-01_10-00-00_24C08.bin", "2026-01-02_10-00-00_24C08.bin",
        "2026-01-03_10-00-00_24C08-2.bin", "2026-01-04_10-00-00_24C08.bin"};
    for (std::size_t i = 0; i < noms.size(); ++i) {
        test::EcrireFichier(dossier / noms[i], std::vector<std::uint8_t>(1024, 0));
        const utimbuf date{static_cast<std::time_t>(1000 + i), static_cast<std::time_t>(1000 + i)};
        ::utime((dossier / noms[i]).c_str(), &date);
    }
    // Not backups: never touched, and not counted.
    test::EcrireFichier(dossier / "notes.txt", std::vector<std::uint8_t>(5000, 0));
    test::EcrireFichier(dossier / "2026-01-01_10-00-00_.bin", std::vector<std::uint8_t>(5000, 0));

    EXPECT_EQ(ElaguerSauvegardes(dossier.Chemin(), 4096), 0);
    EXPECT_EQ(ElaguerSauvegardes(dossier.Chemin(), 2500), 2);
    EXPECT_EQ(dossier.Noms(), (std::vector<std::string>{"2026-01-01_10-00-00_.bin", noms[2],
                                                        noms[3], "notes.txt"}));
    // Whatever the limit, the newest stays.
    EXPECT_EQ(ElaguerSauvegardes(dossier.Chemin(), 0), 1);
    EXPECT_EQ(dossier.Noms(),
              (std::vector<std::string>{"2026-01-01_10-00-00_.bin", noms[3], "notes.txt"}));
}

}  // namespace
}  // namespace valdorne
