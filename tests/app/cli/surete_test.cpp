// SPDX-License-Identifier: GPL-3.0-or-later
// valdorne-cli where a fault could lose data: names that are one file, a
// reader that leaves the pipe, a stop before the first page, text from a file
// that would drive the terminal, a backup folder open to others or kept
// small, and a graphics card's display buses.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "lancer.h"
#include "support/noyau_i2c_factice.h"

extern char** environ;

namespace {

using namespace valdorne::test;
using Horloge = std::chrono::steady_clock;

// The backups of a folder, by name.
std::vector<fs::path> CopiesDans(const fs::path& dossier) {
    std::vector<fs::path> r;
    std::error_code e;
    for (const auto& f : fs::directory_iterator(dossier, e)) {
        if (f.path().extension() == ".bin") {
            r.push_back(f.path());
        }
    }
    std::sort(r.begin(), r.end());
    return r;
}

// The program started in `dossier` with its standard output on `sortie` and
// its standard error into a file; the caller waits for it.
pid_t Demarrer(const fs::path& dossier, const std::vector<std::string>& arguments, int sortie,
               const fs::path& erreur) {
    std::vector<std::string> copie = {VALDORNE_CLI};
    copie.insert(copie.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : copie) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dossier.c_str());
    posix_spawn_file_actions_adddup2(&actions, sortie, 1);
    posix_spawn_file_actions_addopen(&actions, 2, erreur.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = -1;
    if (posix_spawn(&pid, VALDORNE_CLI, &actions, nullptr, argv.data(), environ) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int Attendre(pid_t pid) {
    int statut = 0;
    ::waitpid(pid, &statut, 0);
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : 128 + WTERMSIG(statut);
}

// Names that are one file are refused before anything runs, and every file
// stays as it was; a sign is refused in --offset and --length alike.
TEST_F(Cli, DesNomsQuiSontUnSeulFichierSontRefusesEtRienNEstTouche) {
    const auto fw = Hasard(2048, 7);
    Ecrire(dossier / "fw.bin", fw);
    Ecrire(dossier / "puce.bin", Hasard(2048, 8));
    fs::create_hard_link(dossier / "fw.bin", dossier / "dur.bin");
    const std::string sim = "--simulation --image puce.bin ";
    struct Cas {
        std::string arguments;
        std::string extrait;
        std::string vers =
            "";  // standard output (">x": appended to x); empty: a file of the test's
        std::string entree = "/dev/null";
    };
    const std::vector<Cas> cas = {
        {sim + "--trace fw.bin write fw.bin", "fw.bin is both the input and the trace (--trace)"},
        {"--simulation --image fw.bin --trace fw.bin read y.bin",
         "fw.bin is both the simulated chip's image (--image) and the trace (--trace)"},
        {"--simulation --image fw.bin read ./fw.bin",
         "./fw.bin and fw.bin are one file, the output and the simulated chip's image"},
        {"--simulation --image dur.bin verify fw.bin",
         "fw.bin and dur.bin are one file, the input and the simulated chip's image"},
        {"--simulation --image fw.bin write /dev/stdin", "standard input and fw.bin are one file",
         "", "fw.bin"},
        {sim + "--trace fw.bin read -", "standard output and fw.bin are one file", "fw.bin"},
        {"--simulation --image /dev/stdin write -",
         "standard input and /dev/stdin are one file, the input and the simulated chip's image", "",
         "fw.bin"},
        // The summary would be appended to the input, or the input read from it.
        {sim + "verify fw.bin", "fw.bin and standard output are one file, the input and the output",
         ">fw.bin"},
        {sim + "write /dev/stdout", "/dev/stdout and standard output are one file", ">fw.bin"},
        {sim + "--offset -0 read x.bin", "--offset takes a number of 0 to 262144"},
        {sim + "--offset -1 read x.bin", "--offset takes a number of 0 to 262144"},
        {sim + "--offset 0x-0 read x.bin", "--offset takes a number of 0 to 262144"},
        {sim + "--length -0 read x.bin", "--length takes a number of 0 to 262144"},
    };
    for (const auto& c : cas) {
        const bool ajout = !c.vers.empty() && c.vers[0] == '>';
        const std::string vers = c.vers.empty() ? ""
                                 : ajout        ? ">" + P(c.vers.substr(1))
                                                : P(c.vers);
        const auto r = Executer(c.arguments, c.entree, VALDORNE_CLI, "", vers);
        EXPECT_EQ(r.code, 2) << c.arguments << "\n" << r.erreur;
        EXPECT_NE(r.erreur.find(c.extrait), std::string::npos) << c.arguments << "\n" << r.erreur;
        if (c.vers.empty() || ajout) {  // else the shell emptied it before the program started
            EXPECT_EQ(Lire(dossier / "fw.bin"), fw) << c.arguments;
        }
        Ecrire(dossier / "fw.bin", fw);
        EXPECT_FALSE(fs::exists(dossier / "y.bin")) << c.arguments;
        EXPECT_FALSE(fs::exists(dossier / "x.bin")) << c.arguments;
        EXPECT_TRUE(CopiesDans(Sauvegardes()).empty()) << c.arguments;
    }
}

// A reader gone before the command begins: every line on standard output
// fails with EPIPE, yet the chip is programmed and verified, the image saved
// and the trace written; then the broken output is said, with status 2.
TEST_F(Cli, UnLecteurQuiFermeLeTubeNArretePasLaCommande) {
    const auto big = Hasard(32768, 9);
    Ecrire(dossier / "big.bin", big);
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    ::close(tube[0]);
    const pid_t pid = Demarrer(
        dossier,
        {"--simulation=24C256", "--image", "puce.bin", "--trace", "t.vcd", "write", "big.bin"},
        tube[1], dossier / "erreur.txt");
    ::close(tube[1]);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(Attendre(pid), 2);
    const std::string erreur = LireTexte(dossier / "erreur.txt");
    EXPECT_NE(erreur.find("standard output: Broken pipe"), std::string::npos) << erreur;
    EXPECT_EQ(Lire(dossier / "puce.bin"), big);
    EXPECT_GT(fs::file_size(dossier / "t.vcd"), 0u);
    EXPECT_EQ(CopiesDans(Sauvegardes()).size(), 1u);
}

// Stopped once the backup is made and before the first page: no count of
// "0 of 0 bytes", but that nothing was written, and where the backup is. The
// backup's line blocks on a full pipe, which holds the command right there.
TEST_F(Cli, UnArretAvantLaPremierePageDitQueRienNEstEcritEtOuEstLaSauvegarde) {
    const auto ancien = Hasard(2048, 10);
    Ecrire(dossier / "puce.bin", ancien);
    Ecrire(dossier / "neuf.bin", Hasard(2048, 11));
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    ::fcntl(tube[1], F_SETFL, O_NONBLOCK);
    const std::vector<char> plein(4096, 'x');
    while (::write(tube[1], plein.data(), plein.size()) > 0) {
    }
    ::fcntl(tube[1], F_SETFL, 0);
    const pid_t pid =
        Demarrer(dossier, {"--simulation", "--image", "puce.bin", "write", "neuf.bin"}, tube[1],
                 dossier / "erreur.txt");
    ::close(tube[1]);
    ASSERT_GT(pid, 0);
    const auto limite = Horloge::now() + std::chrono::seconds(10);
    while (CopiesDans(Sauvegardes()).empty() && Horloge::now() < limite) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(CopiesDans(Sauvegardes()).size(), 1u);
    const fs::path sauvegarde = CopiesDans(Sauvegardes())[0];

    ::kill(pid, SIGINT);
    std::vector<char> tampon(65536);
    while (::read(tube[0], tampon.data(), tampon.size()) > 0) {
    }
    ::close(tube[0]);
    EXPECT_EQ(Attendre(pid), 130);
    const std::string erreur = LireTexte(dossier / "erreur.txt");
    EXPECT_NE(erreur.find("write: interrupted before the first page; nothing was written (the "
                          "chip's content is backed up in " +
                          sauvegarde.string() + ")"),
              std::string::npos)
        << erreur;
    EXPECT_EQ(erreur.find("0 of 0"), std::string::npos) << erreur;
    EXPECT_EQ(Lire(dossier / "puce.bin"), ancien);
    EXPECT_EQ(Lire(sauvegarde), ancien);
}

// A write still programming, at a real chip's pace, holds its backup: a
// second write whose limit keeps one backup prunes the folder and leaves that
// one alone, which the first write's stop then names.
TEST_F(Cli, LElagageDUneAutreEcritureLaisseLaSauvegardeDUneEcritureEnCours) {
    Ecrire(dossier / "puce.bin", Hasard(8192, 16));
    Ecrire(dossier / "neuf.bin", Hasard(8192, 17));
    Ecrire(dossier / "autre.bin", Hasard(8192, 18));
    const int sortie =
        ::open((dossier / "sortie.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(sortie, 0);
    const pid_t pid = Demarrer(
        dossier, {"--simulation=24C64", "--real-time", "--image", "puce.bin", "write", "neuf.bin"},
        sortie, dossier / "erreur.txt");
    ::close(sortie);
    ASSERT_GT(pid, 0);
    const auto limite = Horloge::now() + std::chrono::seconds(10);
    while (LireTexte(dossier / "sortie.txt").find("backup: ") == std::string::npos &&
           Horloge::now() < limite) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(CopiesDans(Sauvegardes()).size(), 1u) << LireTexte(dossier / "erreur.txt");
    const fs::path sauvegarde = CopiesDans(Sauvegardes())[0];
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // into the programming

    const auto second = Executer("--simulation=24C64 --image autre-puce.bin write autre.bin",
                                 "/dev/null", VALDORNE_CLI, "VALDORNE_BACKUP_LIMIT=1");
    EXPECT_EQ(second.code, 0) << second.erreur;
    EXPECT_EQ(second.erreur.find("removed"), std::string::npos) << second.erreur;
    EXPECT_TRUE(fs::exists(sauvegarde));

    ::kill(pid, SIGINT);
    EXPECT_EQ(Attendre(pid), 130);
    const std::string erreur = LireTexte(dossier / "erreur.txt");
    EXPECT_NE(erreur.find("its old content is in " + sauvegarde.string()), std::string::npos)
        << erreur;
    EXPECT_TRUE(fs::exists(sauvegarde));
}

// A text file whose first line would clear the screen or turn the line round
// is quoted with those characters escaped.
TEST_F(Cli, UneLigneCiteeDUnFichierNeCommandePasLeTerminal) {
    Ecrire(dossier / "piege.txt", Octets("Bonjour \xc2\x9b"
                                         "2J \xe2\x80\xae"
                                         "exe.txt\n"));
    const auto r = Executer("--simulation --image puce.bin write piege.txt");
    EXPECT_EQ(r.code, 2) << r.erreur;
    EXPECT_NE(r.erreur.find("its first line: \"Bonjour \\u009b2J \\u202eexe.txt\""),
              std::string::npos)
        << r.erreur;
    for (const char* brut : {"\xc2\x9b", "\xe2\x80\xae"}) {
        EXPECT_EQ(r.erreur.find(brut), std::string::npos);
    }
}

// A backup folder that another user may enter is refused before the first
// data byte; a small limit prunes, and says what it removed.
TEST_F(Cli, LeDossierDesSauvegardesEstSurEtSonElagageDit) {
    const auto ancien = Hasard(2048, 12);
    Ecrire(dossier / "puce.bin", ancien);
    Ecrire(dossier / "a.bin", Hasard(2048, 13));
    Ecrire(dossier / "b.bin", Hasard(2048, 14));
    fs::create_directories(Sauvegardes());
    ::chmod(Sauvegardes().c_str(), 0777);
    auto r = Executer("--simulation --image puce.bin write a.bin");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.erreur.find("the backup folder " + Sauvegardes().string() +
                            " is open to other users (mode 0777)"),
              std::string::npos)
        << r.erreur;
    EXPECT_NE(r.erreur.find("chmod 700"), std::string::npos) << r.erreur;
    EXPECT_NE(r.erreur.find("nothing was written"), std::string::npos) << r.erreur;
    EXPECT_EQ(Lire(dossier / "puce.bin"), ancien);
    EXPECT_TRUE(CopiesDans(Sauvegardes()).empty());

    ::chmod(Sauvegardes().c_str(), 0700);
    r = Executer("--simulation --image puce.bin write a.bin", "/dev/null", VALDORNE_CLI,
                 "VALDORNE_BACKUP_LIMIT=1");
    ASSERT_EQ(r.code, 0) << r.erreur;
    const auto premiere = CopiesDans(Sauvegardes());
    ASSERT_EQ(premiere.size(), 1u);
    r = Executer("-q --simulation --image puce.bin write b.bin", "/dev/null", VALDORNE_CLI,
                 "VALDORNE_BACKUP_LIMIT=1");
    ASSERT_EQ(r.code, 0) << r.erreur;
    EXPECT_NE(r.erreur.find("warning: removed 1 older backup (2 KiB) from " +
                            Sauvegardes().string() + " to keep it under its limit of 1 byte"),
              std::string::npos)
        << r.erreur;
    EXPECT_NE(r.erreur.find(premiere[0].filename().string()), std::string::npos) << r.erreur;
    const auto apres = CopiesDans(Sauvegardes());
    ASSERT_EQ(apres.size(), 1u);
    EXPECT_NE(apres[0], premiere[0]);
    EXPECT_EQ(Lire(apres[0]), Lire(dossier / "a.bin")) << "the chip as the second write found it";

    // A limit that is no size stops the write, and says which value it was.
    r = Executer("-q --simulation --image puce.bin write a.bin", "/dev/null", VALDORNE_CLI,
                 "VALDORNE_BACKUP_LIMIT=64Mo");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.erreur.find("VALDORNE_BACKUP_LIMIT takes a size such as 64M, not '64Mo'"),
              std::string::npos)
        << r.erreur;
    EXPECT_EQ(Lire(dossier / "puce.bin"), Lire(dossier / "b.bin"));
}

// `buses` on a machine with a graphics card: its display connectors are
// refused for writing and said to be so, a USB bridge is not.
TEST_F(Cli, BusesDitLesBusDEcran) {
    ArbreSys sys;
    sys.Adaptateur(0, "SMBus I801 adapter at efa0");
    sys.Adaptateur(3, "NVIDIA i2c adapter 1 at 1:00.0");
    sys.Adaptateur(4, "card0-DP-1 bus");
    sys.Rattacher(4, ArbreSys::Parent::Pci, "0x030000");
    sys.Adaptateur(5, "i2c-tiny-usb at bus 001 device 004");
    sys.Rattacher(5, ArbreSys::Parent::Usb);
    const auto r =
        Executer("buses", "/dev/null", VALDORNE_CLI_ESSAI, "VALDORNE_ESSAI_SYS=" + sys.Racine());
    ASSERT_EQ(r.code, 0) << r.erreur;
    const std::string ecran = "(a display connector: the monitor's EDID at 0x50; --force writes)";
    for (const std::string& ligne : std::vector<std::string>{
             "/dev/i2c-0   refused  SMBus I801 adapter at efa0 (a PC's SMBus host",
             "/dev/i2c-3   refused  NVIDIA i2c adapter 1 at 1:00.0 " + ecran,
             "/dev/i2c-4   refused  card0-DP-1 bus " + ecran,
             "/dev/i2c-5   allowed  i2c-tiny-usb at bus 001 device 004\n"}) {
        EXPECT_NE(r.sortie.find(ligne), std::string::npos) << ligne << "\n" << r.sortie;
    }
}

}  // namespace
