// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a file: what a save keeps of what the user had (links, owner, mode,
// the old content when it fails) and what it says when it cannot be done.

#include "commun/ecriture_sure.h"
#include "commun/interruption.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <chrono>
#include <csignal>
#include <future>
#include <thread>

#include "files/outils_fichiers.h"

namespace valdorne {
namespace {

using test::DossierTemporaire;
using ::testing::HasSubstr;

bool Ecrire(const std::string& chemin, const std::string& texte, EchecEcriture* echec = nullptr) {
    return EcrireFichierEntier(
        chemin,
        [&](std::FILE* f) { return std::fwrite(texte.data(), 1, texte.size(), f) == texte.size(); },
        echec);
}

struct stat Etat(const std::string& chemin) {
    struct stat etat {};
    EXPECT_EQ(::stat(chemin.c_str(), &etat), 0) << chemin;
    return etat;
}

TEST(EcritureSure, RemplaceEnGardantLesDroits) {
    DossierTemporaire dossier;
    const std::string chemin = dossier / "image.bin";
    test::EcrireFichier(chemin, "ancien contenu plus long");
    ::chmod(chemin.c_str(), 0640);
    ASSERT_TRUE(Ecrire(chemin, "neuf"));
    EXPECT_EQ(test::LireTexte(chemin), "neuf");
    EXPECT_EQ(Etat(chemin).st_mode & 07777, 0640U);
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

// A content larger than what is made in memory goes through a temporary
// file: the same bytes reach the target by each route, and a content that
// fails past it still leaves the target as it was.
TEST(EcritureSure, UnGrandContenuArriveEntierParChaqueRoute) {
    std::string grand(3 * SeuilContenuEnMemoire + 7, '\0');
    for (std::size_t i = 0; i < grand.size(); ++i) {
        grand[i] = static_cast<char>((i * 131) >> 7);
    }
    // In pieces, as a trace is written.
    auto produire = [&](std::FILE* f) {
        for (std::size_t i = 0; i < grand.size(); i += 10000) {
            const std::size_t n = std::min<std::size_t>(10000, grand.size() - i);
            if (std::fwrite(grand.data() + i, 1, n, f) != n) {
                return false;
            }
        }
        return true;
    };
    DossierTemporaire dossier;
    const std::string a = dossier / "a.vcd";
    const std::string b = dossier / "b.vcd";
    ASSERT_TRUE(EcrireFichierEntier(a, produire));  // a new file
    EXPECT_EQ(test::LireTexte(a), grand);
    test::EcrireFichier(a, "ancien");
    ASSERT_TRUE(EcrireFichierEntier(a, produire));  // replaced
    EXPECT_EQ(test::LireTexte(a), grand);
    test::EcrireFichier(a, "ancien");
    std::filesystem::create_hard_link(a, b);
    ASSERT_TRUE(EcrireFichierEntier(a, produire));  // in place
    EXPECT_EQ(test::LireTexte(b), grand);

    test::EcrireFichier(a, "ancien");
    EXPECT_FALSE(EcrireFichierEntier(a, [&](std::FILE* f) { return produire(f) && false; }));
    EXPECT_EQ(test::LireTexte(b), "ancien");
    EXPECT_EQ(dossier.Noms(), (std::vector<std::string>{"a.vcd", "b.vcd"}));

    // No temporary file to be had: made in memory instead, as a small one.
    const char* avant = std::getenv("TMPDIR");
    const std::string ancienTmp = avant != nullptr ? avant : "";
    ::setenv("TMPDIR", (dossier / "absent").c_str(), 1);
    const bool sauve = EcrireFichierEntier(a, produire);
    avant != nullptr ? ::setenv("TMPDIR", ancienTmp.c_str(), 1) : ::unsetenv("TMPDIR");
    ASSERT_TRUE(sauve);
    EXPECT_EQ(test::LireTexte(b), grand);
}

// The save lands on the file the links end on; every link stays as it was,
// and a link that points at nothing yet gets its file.
TEST(EcritureSure, LiensSymboliquesSuivisJusquALeurCible) {
    struct Cas {
        const char* nom;
        std::vector<std::pair<std::string, std::string>> liens;  // name, what it points at
        std::string sauve;                                       // name the save is given
        bool cibleExiste;
    };
    const std::vector<Cas> cas = {
        {"vers un fichier", {{"lien.bin", "vrai/image.bin"}}, "lien.bin", true},
        {"pendant", {{"lien.bin", "vrai/image.bin"}}, "lien.bin", false},
        {"en chaine", {{"lien.bin", "vrai/image.bin"}, {"second", "lien.bin"}}, "second", true},
        {"pendant en chaine",
         {{"vrai/relatif", "image.bin"}, {"lien.bin", "vrai/relatif"}},
         "lien.bin",
         false},
        {"absolu", {{"lien.bin", "@/vrai/image.bin"}}, "lien.bin", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DossierTemporaire dossier;
        std::filesystem::create_directory(dossier / "vrai");
        if (c.cibleExiste) {
            test::EcrireFichier(dossier / "vrai/image.bin", "ancien");
        }
        for (const auto& [nom, vers] : c.liens) {
            const std::string cible = vers[0] == '@' ? dossier.Chemin() + vers.substr(1) : vers;
            std::filesystem::create_symlink(cible, dossier / nom);
        }
        ASSERT_TRUE(Ecrire(dossier / c.sauve, "neuf"));
        EXPECT_EQ(test::LireTexte(dossier / "vrai/image.bin"), "neuf");
        for (const auto& [nom, vers] : c.liens) {
            EXPECT_TRUE(std::filesystem::is_symlink(dossier / nom)) << nom;
        }
        EXPECT_TRUE(std::filesystem::is_regular_file(
            std::filesystem::symlink_status(dossier / "vrai/image.bin")));
        // Nothing left over, beside the links or beside the target.
        for (const auto& entree : std::filesystem::recursive_directory_iterator(dossier.Chemin())) {
            EXPECT_EQ(entree.path().filename().string().find(".tmp"), std::string::npos)
                << entree.path();
        }
    }
}

TEST(EcritureSure, LienDurGardeSesAutresNoms) {
    DossierTemporaire dossier;
    const std::string a = dossier / "a.bin";
    const std::string b = dossier / "b.bin";
    test::EcrireFichier(a, "ancien contenu");
    std::filesystem::create_hard_link(a, b);
    const ino_t inode = Etat(a).st_ino;
    ASSERT_TRUE(Ecrire(a, "neuf"));
    EXPECT_EQ(test::LireTexte(b), "neuf");
    EXPECT_EQ(Etat(a).st_ino, inode);
    EXPECT_EQ(Etat(a).st_nlink, 2U);
    EXPECT_EQ(dossier.Noms(), (std::vector<std::string>{"a.bin", "b.bin"}));
}

// Root saving someone else's file: the file stays theirs, by the new file
// given away when root may, in place when it may not (as any other user).
TEST(EcritureSure, ProprietaireGroupeEtModeGardes) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "giving a file to another user needs root";
    }
    for (const bool peutDonner : {true, false}) {
        SCOPED_TRACE(peutDonner ? "with CAP_CHOWN" : "without CAP_CHOWN");
        DossierTemporaire dossier;
        const std::string chemin = dossier / "image.bin";
        test::EcrireFichier(chemin, "ancien");
        ASSERT_EQ(::chown(chemin.c_str(), 4242, 4343), 0);
        ASSERT_EQ(::chmod(chemin.c_str(), 02664), 0);
        const ino_t inode = Etat(chemin).st_ino;
        {
            test::DroitsAppliques droits(peutDonner ? 0U : 1U << CAP_CHOWN);
            ASSERT_TRUE(Ecrire(chemin, "neuf"));
        }
        const struct stat apres = Etat(chemin);
        EXPECT_EQ(test::LireTexte(chemin), "neuf");
        EXPECT_EQ(apres.st_uid, 4242U);
        EXPECT_EQ(apres.st_gid, 4343U);
        EXPECT_EQ(apres.st_mode & 07777, 02664U);
        if (!peutDonner) {
            EXPECT_EQ(apres.st_ino, inode) << "not written in place";
        }
        EXPECT_EQ(dossier.Noms(), std::vector<std::string>{"image.bin"});
    }
}

// No temporary file can be made there: a file that may be written is written
// in place, and a new one fails with the system's reason.
TEST(EcritureSure, DossierEnLectureSeule) {
    DossierTemporaire dossier;
    const std::string protege = dossier / "protege";
    std::filesystem::create_directory(protege);
    const std::string chemin = protege + "/D2A-DAR.CFG";
    test::EcrireFichier(chemin, "ancien contenu");
    ::chmod(chemin.c_str(), 0600);
    ::chmod(protege.c_str(), 0555);
    test::DroitsAppliques droits;
    if (test::DossierInscriptible(protege)) {
        GTEST_SKIP() << "this process may write into a read-only folder";
    }
    EchecEcriture echec;
    EXPECT_TRUE(Ecrire(chemin, "neuf", &echec)) << echec.Erreur;
    EXPECT_EQ(test::LireTexte(chemin), "neuf");
    EXPECT_EQ(Etat(chemin).st_mode & 07777, 0600U);
    EXPECT_FALSE(Ecrire(protege + "/nouveau", "neuf", &echec));
    EXPECT_EQ(echec.Cause, CauseEcriture::Systeme);
    EXPECT_EQ(echec.Erreur, EACCES);
    std::vector<std::string> noms;
    for (const auto& e : std::filesystem::directory_iterator(protege)) {
        noms.push_back(e.path().filename().string());
    }
    EXPECT_EQ(noms, std::vector<std::string>{"D2A-DAR.CFG"});
}

// The in-place route fails part way (the disk fills up as the file grows):
// the old bytes go back, under every name of the file.
TEST(EcritureSure, EchecSurPlaceRemetLAncienContenu) {
    DossierTemporaire dossier;
    const std::string point = dossier / "disque";
    std::filesystem::create_directory(point);
    test::PetitDisque disque(point, "64k");
    if (!disque.Monte()) {
        GTEST_SKIP() << "cannot mount a small tmpfs here (no right to mount)";
    }
    const std::string a = point + "/a.bin";
    test::EcrireFichier(a, "ancien contenu");
    std::filesystem::create_hard_link(a, point + "/b.bin");
    disque.Remplir();
    EchecEcriture echec;
    EXPECT_FALSE(Ecrire(a, std::string(32768, 'n'), &echec));
    EXPECT_EQ(echec.Cause, CauseEcriture::Systeme);
    EXPECT_EQ(echec.Erreur, ENOSPC);
    EXPECT_EQ(echec.Ancien, SortAncien::Remis);
    EXPECT_EQ(test::LireTexte(a), "ancien contenu");
    EXPECT_EQ(test::LireTexte(point + "/b.bin"), "ancien contenu");
}

TEST(EcritureSure, PeripheriqueEcritSurPlace) {
    ASSERT_TRUE(Ecrire("/dev/null", "rien"));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

// A FIFO is written when someone reads it and refused at once otherwise.
TEST(EcritureSure, FifoSansLecteurRefuseeSansAttendre) {
    DossierTemporaire dossier;
    const std::string fifo = test::CreerFifo(dossier / "tube");
    bool ok = true;
    EchecEcriture echec;
    EXPECT_TRUE(test::TermineSansAttendre(fifo, [&] { ok = Ecrire(fifo, "neuf", &echec); }));
    EXPECT_FALSE(ok);
    EXPECT_EQ(echec.Cause, CauseEcriture::SansLecteur);

    const int lecteur = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(lecteur, 0);
    EXPECT_TRUE(Ecrire(fifo, "neuf", &echec)) << echec.Erreur;
    char lu[16] = {};
    EXPECT_EQ(::read(lecteur, lu, sizeof lu), 4);
    EXPECT_STREQ(lu, "neuf");
    ::close(lecteur);
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// A pipe by its name in /proc, as /dev/stdout is one when standard output is
// a pipe: the link ends on no path ("pipe:[...]"), and the pipe is written
// as a FIFO is.
TEST(EcritureSure, TubeNommeParProcEcritSurPlace) {
    int tube[2];
    ASSERT_EQ(::pipe2(tube, O_CLOEXEC | O_NONBLOCK), 0);  // an empty pipe fails the read
    EchecEcriture echec;
    EXPECT_TRUE(Ecrire("/proc/self/fd/" + std::to_string(tube[1]), "neuf", &echec)) << echec.Erreur;
    char lu[16] = {};
    EXPECT_EQ(::read(tube[0], lu, sizeof lu), 4);
    EXPECT_STREQ(lu, "neuf");
    ::close(tube[0]);
    ::close(tube[1]);
}

// A reader that stops reading does not hold the save past a signal: the
// handlers restart writes, so the wait must see the signal itself.
TEST(EcritureSure, UnLecteurQuiNeLitPlusNeRetientPasLArret) {
    DossierTemporaire dossier;
    const std::string fifo = test::CreerFifo(dossier / "tube");
    const int lecteur = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);  // and never reads
    ASSERT_GE(lecteur, 0);
    interruption::Installer();
    const std::string beaucoup(1 << 20, 'x');  // more than a pipe holds
    auto signal = std::async(std::launch::async, [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        interruption::Simuler(SIGINT);
    });
    bool ok = true;
    EchecEcriture echec;
    auto fin = std::async(std::launch::async, [&] { ok = Ecrire(fifo, beaucoup, &echec); });
    const bool aTemps = fin.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!aTemps) {
        std::signal(SIGPIPE, SIG_IGN);
        ::close(lecteur);  // no reader left: the write fails with EPIPE instead of hanging
    }
    fin.wait();
    signal.get();
    interruption::Simuler(0);
    EXPECT_TRUE(aTemps) << "the save waited past the signal";
    EXPECT_FALSE(ok);
    EXPECT_EQ(echec.Cause, CauseEcriture::LecteurInterrompu);
    if (aTemps) {
        ::close(lecteur);
    }
}

TEST(EcritureSure, EchecsEtLeursRaisons) {
    DossierTemporaire dossier;
    std::filesystem::create_directory(dossier / "d");
    test::EcrireFichier(dossier / "lecture-seule", "ancien");
    ::chmod((dossier / "lecture-seule").c_str(), 0444);
    std::filesystem::create_symlink("absent/x.bin", dossier / "lien-perdu");
    std::filesystem::create_symlink("boucle", dossier / "boucle");
    test::DroitsAppliques droits;
    struct Cas {
        std::string chemin;
        CauseEcriture cause;
        int erreur;
        std::string cible;  // named when a link led elsewhere
    };
    std::vector<Cas> cas = {
        {"", CauseEcriture::SansNom, 0, ""},
        {dossier / "absent/x.bin", CauseEcriture::Systeme, ENOENT, ""},
        {dossier / "d", CauseEcriture::Systeme, EISDIR, ""},
        {dossier.Chemin() + "/", CauseEcriture::Systeme, EISDIR, ""},
        {dossier / "lien-perdu", CauseEcriture::Systeme, ENOENT, dossier / "absent/x.bin"},
        {dossier / "boucle", CauseEcriture::Systeme, ELOOP, ""},
        {"/dev/full", CauseEcriture::Systeme, ENOSPC, ""},
    };
    if (::faccessat(AT_FDCWD, (dossier / "lecture-seule").c_str(), W_OK, AT_EACCESS) != 0) {
        cas.push_back({dossier / "lecture-seule", CauseEcriture::Systeme, EACCES, ""});
    }
    for (const Cas& c : cas) {
        EchecEcriture echec;
        EXPECT_FALSE(Ecrire(c.chemin, "neuf", &echec)) << c.chemin;
        EXPECT_EQ(echec.Cause, c.cause) << c.chemin;
        EXPECT_EQ(echec.Erreur, c.erreur) << c.chemin;
        EXPECT_EQ(echec.Cible, c.cible) << c.chemin;
        EXPECT_EQ(echec.Ancien, SortAncien::SansObjet) << c.chemin;
        // Foreseen before a long command, but for what only the write shows (a full disk).
        const bool previsible = c.cause == CauseEcriture::Systeme && c.erreur != ENOSPC;
        EXPECT_EQ(EmpechementEcriture(c.chemin), previsible         ? c.erreur
                                                 : c.chemin.empty() ? ENOENT
                                                                    : 0)
            << c.chemin;
    }
    std::filesystem::create_symlink("d/x.bin", dossier / "lien-vers-d");
    for (const std::string& libre :
         {dossier / "neuf.bin", dossier / "lien-vers-d", std::string("/dev/null")}) {
        EXPECT_EQ(EmpechementEcriture(libre), 0) << libre;
    }
    std::filesystem::remove(dossier / "lien-vers-d");
    EXPECT_EQ(EmpechementEcriture(dossier / "lecture-seule/x"), ENOTDIR);
    EXPECT_EQ(test::LireTexte(dossier / "lecture-seule"), "ancien");
    EXPECT_EQ(dossier.Noms(),
              (std::vector<std::string>{"boucle", "d", "lecture-seule", "lien-perdu"}));
}

}  // namespace
}  // namespace valdorne
