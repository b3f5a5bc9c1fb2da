// SPDX-License-Identifier: GPL-3.0-or-later
// The backup folder: where it is, the limit's syntax, names that never
// collide, and pruning that keeps the newest and touches nothing else.

#include "files/sauvegardes.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>
#include <cerrno>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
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
    // A null valeur unsets the variable. The old value is read first, as it would be lost once the
    // environment changes.
    Variable(const char* nom, const char* valeur) : nom_(nom) {
        if (const char* v = std::getenv(nom)) {
            // Copies the text: the pointer from getenv may stop being valid after the setenv
            // below.
            avant_ = v;
        }
        valeur ? ::setenv(nom, valeur, 1) : ::unsetenv(nom);
    }
    // An absent variable is unset again rather than left empty, since the code under test may
    // treat the two differently.
    ~Variable() { avant_ ? ::setenv(nom_, avant_->c_str(), 1) : ::unsetenv(nom_); }

  private:
    // Just the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* nom_;
    // Empty optional: the variable did not exist. A variable set to an empty string is a present
    // value.
    std::optional<std::string> avant_;
};

std::vector<std::string> NomsDans(const std::string& dossier) {
    std::vector<std::string> noms;
    std::error_code e;
    for (const auto& f : std::filesystem::directory_iterator(dossier, e)) {
        noms.push_back(f.path().filename().string());
    }
    std::sort(noms.begin(), noms.end());
    return noms;
}

// XDG_DATA_HOME counts when it is an absolute path; a relative or empty one falls back to HOME,
// and with neither variable the result is an empty string.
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
        // Both objects live for one turn of the loop, so the real environment is back before the
        // next case changes it.
        Variable xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
        EXPECT_EQ(DossierSauvegardes(), c.attendu) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(Sauvegardes, TaillesLimites) {
    // Suffixes are powers of 1024 in either case, with or without B or iB: 2MB is 2097152. The
    // last two rows overflow in different places: twenty nines do not fit in 64 bits, while
    // 9999999999 does until it is multiplied by 2^30.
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
    // Zero is a valid size, so a refusal has to be nullopt and not 0.
    for (const auto& [texte, attendu] : cas) {
        EXPECT_EQ(LireTaille(texte), attendu) << "'" << texte << "'";
    }
    {
        // The inner block ends this object before the next one saves and sets the same variable.
        Variable v("VALDORNE_BACKUP_LIMIT", nullptr);
        EXPECT_EQ(LimiteSauvegardesEnvironnement(), 64LL << 20);
    }
    // An unreadable limit is reported as nullopt and not replaced by the 64 MiB default.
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
    EXPECT_EQ(s2.Chemin, dossier + "/2027-01-15_08-00-00_24C02_02.bin");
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
    // Nothing but the lock the names are taken under.
    EXPECT_EQ(NomsDans(racine / "sauvegardes"), std::vector<std::string>{".verrou"});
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

    EXPECT_EQ(ElaguerSauvegardes(dossier.Chemin(), 4096).Retirees.size(), 0u);
    EXPECT_EQ(ElaguerSauvegardes(dossier.Chemin(), 2500).Retirees,
              (std::vector<std::string>{noms[0], noms[1]}));
    EXPECT_EQ(dossier.Noms(), (std::vector<std::string>{".verrou", "2026-01-01_10-00-00_.bin",
                                                        noms[2], noms[3], "notes.txt"}));
    // Whatever the limit, the newest stays.
    EXPECT_EQ(ElaguerSauvegardes(dossier.Chemin(), 0).Retirees, std::vector<std::string>{noms[2]});
    EXPECT_EQ(dossier.Noms(), (std::vector<std::string>{".verrou", "2026-01-01_10-00-00_.bin",
                                                        noms[3], "notes.txt"}));
}

// A folder that another user may write into, or that is not the user's, is
// refused with the facts the message needs, and nothing is written in it.
TEST(Sauvegardes, UnDossierQuiNEstPasAuSeulUtilisateurEstRefuse) {
    using R = RefusDossierSauvegardes;
    struct Cas {
        const char* quoi;
        unsigned mode;
        bool autreProprietaire;
        R attendu;
    };
    const Cas cas[] = {
        {"open to all", 0777, false, R::OuvertAuxAutres},
        {"the group may write", 0770, false, R::OuvertAuxAutres},
        {"others may read", 0704, false, R::OuvertAuxAutres},
        {"another user's, closed", 0700, true, R::AutreProprietaire},
        {"another user's, open to all", 0777, true, R::AutreProprietaire},
        {"the user's own, closed", 0700, false, R::Aucun},
    };
    const std::vector<std::uint8_t> octets(16, 0x5A);
    for (const auto& c : cas) {
        DossierTemporaire racine;
        const std::string dossier = racine / "sauvegardes";
        ASSERT_EQ(::mkdir(dossier.c_str(), 0700), 0);
        ASSERT_EQ(::chmod(dossier.c_str(), c.mode), 0);
        if (c.autreProprietaire && ::chown(dossier.c_str(), 4242, 4242) != 0) {
            GTEST_SKIP() << "this process cannot give a folder to another user";
        }
        const Sauvegarde s = Sauvegarder(dossier, octets.data(), 16, "24C00", 0);
        EXPECT_EQ(s.Refus, c.attendu) << c.quoi;
        EXPECT_EQ(s.Dossier, dossier) << c.quoi;
        if (c.attendu == R::Aucun) {
            EXPECT_FALSE(s.Chemin.empty()) << c.quoi << ": " << s.Cible << " " << s.Erreur;
            continue;
        }
        EXPECT_EQ(s.Chemin, "") << c.quoi;
        EXPECT_EQ(s.Mode, c.mode) << c.quoi;
        EXPECT_EQ(s.Proprietaire, c.autreProprietaire ? 4242u : ::geteuid()) << c.quoi;
        EXPECT_EQ(NomsDans(dossier), std::vector<std::string>{}) << c.quoi;
    }
    // A file where the folder should be.
    DossierTemporaire racine;
    test::EcrireFichier(racine / "sauvegardes", "x");
    const Sauvegarde fichier = Sauvegarder(racine / "sauvegardes", octets.data(), 16, "24C00", 0);
    EXPECT_EQ(fichier.Echec, EchecSauvegarde::Dossier);
    EXPECT_EQ(fichier.Cible, racine / "sauvegardes");
    EXPECT_EQ(fichier.Erreur, ENOTDIR);
}

// HOME in a folder that cannot be written: the folder that could not be made
// and the true reason, not the ENOENT of the last one.
TEST(Sauvegardes, UnDossierImpossibleAFaireDitLequelEtPourquoi) {
    DossierTemporaire racine;
    test::DroitsAppliques droits;
    ASSERT_EQ(::mkdir((racine / "maison").c_str(), 0500), 0);
    if (test::DossierInscriptible(racine / "maison")) {
        GTEST_SKIP() << "permission bits do not bind this process";
    }
    const std::vector<std::uint8_t> a(16, 0);
    const Sauvegarde s =
        Sauvegarder(racine / "maison/.local/share/valdorne/sauvegardes", a.data(), 16, "24C00", 0);
    EXPECT_EQ(s.Chemin, "");
    EXPECT_EQ(s.Echec, EchecSauvegarde::Dossier);
    EXPECT_EQ(s.Cible, racine / "maison/.local");
    EXPECT_EQ(s.Erreur, EACCES);
}

// A second write in the same second never takes a name a pruning freed: the
// names sort in the order the backups were made, old names (-2) included.
TEST(Sauvegardes, LesNomsSeSuiventDansLOrdreOuIlsOntEteFaits) {
    Variable tz("TZ", "UTC");
    ::tzset();
    DossierTemporaire dossier;
    const std::time_t quand = 1'800'000'000;  // 2027-01-15 08:00:00 UTC
    const std::vector<std::uint8_t> a(64, 0x11);
    std::vector<std::string> noms;
    std::string premiere;
    for (int i = 0; i < 3; ++i) {
        const Sauvegarde s = Sauvegarder(dossier.Chemin(), a.data(), 64, "24C64", quand);
        noms.push_back(std::filesystem::path(s.Chemin).filename().string());
        if (i == 0) {
            premiere = s.Chemin;
        } else if (i == 1) {
            ::unlink(premiere.c_str());  // pruned before the third one
        }
    }
    EXPECT_EQ(noms, (std::vector<std::string>{"2027-01-15_08-00-00_24C64.bin",
                                              "2027-01-15_08-00-00_24C64_02.bin",
                                              "2027-01-15_08-00-00_24C64_03.bin"}));
    // Earlier versions' -2 after the plain name; their dates set the other way round.
    DossierTemporaire vieux;
    const std::vector<std::string> anciens = {
        "2026-01-01_10-00-00_24C64.bin", "2026-01-01_10-00-00_24C64-2.bin",
        "2026-01-01_10-00-00_24C64-10.bin", "2026-01-01_10-00-00_24C64_11.bin"};
    for (std::size_t i = 0; i < anciens.size(); ++i) {
        test::EcrireFichier(vieux / anciens[i], std::vector<std::uint8_t>(100, 0));
        const auto t = static_cast<std::time_t>(5000 - i);
        const utimbuf date{t, t};
        ::utime((vieux / anciens[i]).c_str(), &date);
    }
    EXPECT_EQ(ElaguerSauvegardes(vieux.Chemin(), 150).Retirees,
              (std::vector<std::string>{anciens[0], anciens[1], anciens[2]}));
}

// Another user's file among the backups, large and dated in the future, is
// neither counted nor removed, and the user's own backups stay.
TEST(Sauvegardes, LElagageNeCompteNiNeRetireLesFichiersDUnAutre) {
    DossierTemporaire dossier;
    const std::string plante = dossier / "2099-12-31_23-59-59_24C512.bin";
    test::EcrireFichier(plante, std::vector<std::uint8_t>(65536, 0));
    if (::chown(plante.c_str(), 4242, 4242) != 0) {
        GTEST_SKIP() << "this process cannot give a file to another user";
    }
    const std::vector<std::string> miens = {"2026-01-01_10-00-00_24C08.bin",
                                            "2026-01-02_10-00-00_24C08.bin"};
    for (const auto& nom : miens) {
        test::EcrireFichier(dossier / nom, std::vector<std::uint8_t>(1024, 0));
    }
    EXPECT_EQ(ElaguerSauvegardes(dossier.Chemin(), 4096).Retirees, std::vector<std::string>{});
    EXPECT_EQ(dossier.Noms(), (std::vector<std::string>{".verrou", miens[0], miens[1],
                                                        "2099-12-31_23-59-59_24C512.bin"}));
    // Over the limit by the user's own alone: their oldest goes, never the planted one.
    const Elagage e = ElaguerSauvegardes(dossier.Chemin(), 1500);
    EXPECT_EQ(e.Retirees, std::vector<std::string>{miens[0]});
    EXPECT_EQ(e.OctetsLiberes, 1024);
    EXPECT_EQ(e.Limite, 1500);
    EXPECT_TRUE(std::filesystem::exists(plante));
}

// A write that is still running holds its backup: a second write's pruning
// leaves it, and every younger one, whatever the limit.
TEST(Sauvegardes, LaSauvegardeDUneEcritureEnCoursNEstPasElaguee) {
    Variable tz("TZ", "UTC");
    ::tzset();
    DossierTemporaire dossier;
    const std::vector<std::uint8_t> a(1024, 0x11);
    Sauvegarde vieille = Sauvegarder(dossier.Chemin(), a.data(), 1024, "24C08", 1000);
    Sauvegarde enCours = Sauvegarder(dossier.Chemin(), a.data(), 1024, "24C08", 2000);
    Sauvegarde suivante = Sauvegarder(dossier.Chemin(), a.data(), 1024, "24C08", 3000);
    const Sauvegarde derniere = Sauvegarder(dossier.Chemin(), a.data(), 1024, "24C08", 4000);
    ASSERT_TRUE(enCours.Verrou.Tenu());
    vieille.Verrou = VerrouFichier();  // those writes are over
    suivante.Verrou = VerrouFichier();
    const auto nom = [](const Sauvegarde& s) {
        return std::filesystem::path(s.Chemin).filename().string();
    };
    const Elagage e = ElaguerSauvegardes(dossier.Chemin(), 0, derniere.Chemin);
    EXPECT_EQ(e.Retirees, std::vector<std::string>{nom(vieille)});
    EXPECT_TRUE(std::filesystem::exists(enCours.Chemin));
    EXPECT_TRUE(std::filesystem::exists(suivante.Chemin));
    // Once that write is over, its backup is an old one like any other.
    enCours.Verrou = VerrouFichier();
    EXPECT_EQ(ElaguerSauvegardes(dossier.Chemin(), 0, derniere.Chemin).Retirees.size(), 2u);
}

}  // namespace
}  // namespace valdorne
