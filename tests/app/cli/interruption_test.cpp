// SPDX-License-Identifier: GPL-3.0-or-later
// valdorne-cli stopped by a signal in the middle of a command on the simulated
// adapter at the pace of a real one: it ends within a second with 128 + the
// signal, says what was done, leaves no output file and a complete trace, and
// the page it was writing is left scrambled in the chip's image.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "lancer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Horloge = std::chrono::steady_clock;

using valdorne::test::Ecrire;
using valdorne::test::LireTexte;

// The program started with its output (both streams) into a file, and its
// standard input from the descriptor entree when one is given.
struct Execution {
    pid_t pid = -1;
    fs::path sortie;

    Execution(const std::vector<std::string>& arguments, fs::path fichier, int entree = -1)
        : sortie(std::move(fichier)) {
        std::vector<char*> argv;
        std::string programme = VALDORNE_CLI;
        argv.push_back(programme.data());
        std::vector<std::string> copie = arguments;
        for (auto& a : copie) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (entree >= 0) {
            posix_spawn_file_actions_adddup2(&actions, entree, 0);
        }
        if (posix_spawn(&pid, programme.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
            pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Execution() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }

    // Waits (at most `delai`) until the output holds `texte`.
    bool Attendre(const std::string& texte, std::chrono::seconds delai) const {
        const auto limite = Horloge::now() + delai;
        while (Horloge::now() < limite) {
            if (LireTexte(sortie).find(texte) != std::string::npos) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // Sends the signal; the exit status and how long the program took to end.
    // liberer (the other end of its input), when given, is closed: once the
    // program ended, or 2 s later to let a deaf one go, which then fails the
    // test instead of hanging it.
    std::pair<int, double> Interrompre(int signal, int liberer = -1) {
        const auto avant = Horloge::now();
        ::kill(pid, signal);
        int statut = 0;
        pid_t fini = 0;
        while (liberer >= 0 && (fini = ::waitpid(pid, &statut, WNOHANG)) == 0 &&
               Horloge::now() - avant < std::chrono::seconds(2)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (liberer >= 0) {
            ::close(liberer);
        }
        if (fini == 0) {
            ::waitpid(pid, &statut, 0);
        }
        const double duree = std::chrono::duration<double>(Horloge::now() - avant).count();
        pid = -1;
        return {WIFEXITED(statut) ? WEXITSTATUS(statut) : -1, duree};
    }
};

// The last value of each signal of a VCD, checking on the way that it is one:
// a header, then times that only rise.
struct FinVcd {
    bool valide = false;
    std::string erreur;
    std::map<std::string, char> derniere;  // by signal name: '0' or '1'
    long long dernierChangement = -1, changementVcc = -1;
};

FinVcd LireVcd(const fs::path& chemin) {
    FinVcd r;
    std::ifstream f(chemin);
    std::map<char, std::string> noms;
    std::string ligne;
    bool definitions = false;
    long long temps = -1;
    while (std::getline(f, ligne)) {
        if (ligne.rfind("$var wire 1 ", 0) == 0) {
            noms[ligne[12]] = ligne.substr(14, ligne.find(' ', 14) - 14);
        } else if (ligne == "$enddefinitions $end") {
            definitions = true;
        } else if (!ligne.empty() && ligne[0] == '#') {
            const long long t = std::stoll(ligne.substr(1));
            if (!definitions || t <= temps) {
                r.erreur = "time " + ligne + " out of order";
                return r;
            }
            temps = t;
        } else if (ligne.size() == 2 && (ligne[0] == '0' || ligne[0] == '1')) {
            if (!noms.count(ligne[1])) {
                r.erreur = "unknown signal in " + ligne;
                return r;
            }
            r.derniere[noms[ligne[1]]] = ligne[0];
            r.dernierChangement = temps;
            if (noms[ligne[1]] == "VCC") {
                r.changementVcc = temps;
            }
        }
    }
    r.valide = definitions && temps >= 0;
    return r;
}

class InterruptionCli : public ::testing::Test {
  protected:
    void SetUp() override {
        dossier = fs::path(::testing::TempDir()) /
                  ("interruption_" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                   "_" + std::to_string(::getpid()));
        fs::remove_all(dossier);
        fs::create_directories(dossier);
        ::setenv("XDG_DATA_HOME", (dossier / "donnees").c_str(), 1);
    }
    void TearDown() override { fs::remove_all(dossier); }
    fs::path dossier;
};

TEST_F(InterruptionCli, SigintPendantLEcritureAttendLaFinDuCycleEtDitCeQuiEstEcrit) {
    // The chip holds the opposite of the image: every byte is old, new or neither.
    std::vector<unsigned char> nouveau(8192), ancien(8192);
    for (std::size_t i = 0; i < nouveau.size(); ++i) {
        nouveau[i] = static_cast<unsigned char>(i * 7 + (i >> 8));
        ancien[i] = static_cast<unsigned char>(~nouveau[i]);
    }
    Ecrire(dossier / "puce.bin", ancien);
    Ecrire(dossier / "nouveau.bin", nouveau);
    Execution ecriture(
        {"-t", "24C64", "--simulation", "--real-time", "--image", (dossier / "puce.bin").string(),
         "--trace", (dossier / "bus.vcd").string(), "write", (dossier / "nouveau.bin").string()},
        dossier / "sortie.txt");
    ASSERT_GT(ecriture.pid, 0);
    // The backup read takes half a second, the 256 pages 2.4 s: stop in between.
    ASSERT_TRUE(ecriture.Attendre("backup: ", std::chrono::seconds(20)))
        << LireTexte(ecriture.sortie);
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    const auto [code, duree] = ecriture.Interrompre(SIGINT);

    const std::string texte = LireTexte(ecriture.sortie);
    EXPECT_EQ(code, 130) << texte;
    EXPECT_LT(duree, 1.0) << texte;
    const auto debut = texte.find("write: interrupted after ");
    ASSERT_NE(debut, std::string::npos) << texte;
    const int faits = [&] {
        std::string nombre = texte.substr(debut + 25, texte.find(' ', debut + 25) - debut - 25);
        nombre.erase(std::remove(nombre.begin(), nombre.end(), ','), nombre.end());
        return std::stoi(nombre);
    }();
    EXPECT_NE(texte.find(" of 8,192 bytes; the new content is in ", debut), std::string::npos)
        << texte;
    // The write under way was let finish: no page is left neither old nor new.
    EXPECT_EQ(texte.find("may hold neither"), std::string::npos) << texte;
    // Its old content is in the backup the message names, which is the old content.
    const auto chemin = texte.find("its old content is in ", debut);
    ASSERT_NE(chemin, std::string::npos) << texte;
    const std::string sauvegarde =
        texte.substr(chemin + 22, texte.find('\n', chemin) - chemin - 22);
    EXPECT_EQ(LireTexte(sauvegarde), std::string(ancien.begin(), ancien.end()));

    // The image as the message tells it: the bytes programmed hold the new
    // content, the rest the old.
    EXPECT_GT(faits, 0);
    EXPECT_LT(faits, 8192);
    const std::string image = LireTexte(dossier / "puce.bin");
    ASSERT_EQ(image.size(), 8192u);
    for (int a = 0; a < 8192; ++a) {
        const auto o = static_cast<unsigned char>(image[static_cast<std::size_t>(a)]);
        const auto i = static_cast<std::size_t>(a);
        ASSERT_EQ(o, a < faits ? nouveau[i] : ancien[i]) << "address " << a;
    }

    // A whole trace, that ends with the supply going off.
    const FinVcd vcd = LireVcd(dossier / "bus.vcd");
    EXPECT_TRUE(vcd.valide) << vcd.erreur;
    EXPECT_EQ(vcd.derniere.at("VCC"), '0');
    EXPECT_EQ(vcd.changementVcc, vcd.dernierChangement);
    EXPECT_EQ(vcd.derniere.at("SCL"), '0');
    if (std::system("command -v sigrok-cli >/dev/null 2>&1") == 0) {
        const std::string commande = "sigrok-cli -I vcd:downsample=50 -i '" +
                                     (dossier / "bus.vcd").string() +
                                     "' -P i2c:scl=SCL:sda=SDA -A i2c=stop > /dev/null 2>&1";
        EXPECT_EQ(std::system(commande.c_str()), 0) << "sigrok-cli does not take the trace";
    }
}

TEST_F(InterruptionCli, SigtermPendantLaLectureNeLaissePasDeFichier) {
    Execution lecture({"-t", "24C512", "--simulation", "--real-time", "--trace",
                       (dossier / "bus.vcd").string(), "read", (dossier / "sortie.bin").string()},
                      dossier / "sortie.txt");
    ASSERT_GT(lecture.pid, 0);
    // 65,536 bytes take 3.7 s at this pace.
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    const auto [code, duree] = lecture.Interrompre(SIGTERM);
    const std::string texte = LireTexte(lecture.sortie);
    EXPECT_EQ(code, 143) << texte;
    EXPECT_LT(duree, 1.0);
    EXPECT_NE(texte.find("read: interrupted; "), std::string::npos) << texte;
    EXPECT_FALSE(fs::exists(dossier / "sortie.bin"));
    std::vector<std::string> restes;
    for (const auto& e : fs::directory_iterator(dossier)) {
        restes.push_back(e.path().filename().string());
    }
    std::sort(restes.begin(), restes.end());
    // "donnees" is the data folder, where the simulated chip lives.
    EXPECT_EQ(restes, (std::vector<std::string>{"bus.vcd", "donnees", "sortie.txt"}));
    const FinVcd vcd = LireVcd(dossier / "bus.vcd");
    EXPECT_TRUE(vcd.valide) << vcd.erreur;
    EXPECT_EQ(vcd.derniere.at("VCC"), '0');
    EXPECT_EQ(vcd.changementVcc, vcd.dernierChangement);
}

// Stopped during the backup read that opens a write (in the type check's
// session): the chip untouched, no backup, and the program says so.
TEST_F(InterruptionCli, SighupPendantLaSauvegardeDitQueRienNEstEcrit) {
    const std::vector<unsigned char> ancien(65536, 0x3C), nouveau(65536, 0xC3);
    Ecrire(dossier / "puce.bin", ancien);
    Ecrire(dossier / "nouveau.bin", nouveau);
    Execution ecriture(
        {"--simulation=24C512", "--real-time", "--image", (dossier / "puce.bin").string(), "write",
         (dossier / "nouveau.bin").string()},
        dossier / "sortie.txt");
    ASSERT_GT(ecriture.pid, 0);
    // The type check is over in a few ms; the whole chip's read takes 3.7 s.
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    const auto [code, duree] = ecriture.Interrompre(SIGHUP);
    const std::string texte = LireTexte(ecriture.sortie);
    EXPECT_EQ(code, 129) << texte;
    EXPECT_LT(duree, 1.0) << texte;
    EXPECT_NE(texte.find("write: interrupted while reading the backup; nothing was written"),
              std::string::npos)
        << texte;
    EXPECT_EQ(texte.find("backup: "), std::string::npos) << texte;
    EXPECT_EQ(LireTexte(dossier / "puce.bin"), std::string(ancien.begin(), ancien.end()));
}

// Waiting for standard input is no shelter from a signal: the program ends at
// once, with nothing written, whichever of the three comes.
TEST_F(InterruptionCli, UnSignalArreteLAttenteDeLEntreeStandard) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        int tube[2];
        ASSERT_EQ(::pipe2(tube, O_CLOEXEC), 0);
        const fs::path image = dossier / "puce.bin";
        Execution ecriture({"--simulation=24C64", "--image", image.string(), "write", "-"},
                           dossier / "sortie.txt", tube[0]);
        ::close(tube[0]);
        ASSERT_GT(ecriture.pid, 0);
        // Part of an image, then nothing more: once the pipe is empty again the
        // program has read it, its handlers in place, and waits for the rest.
        const std::string debut(100, '\x5A');
        ASSERT_EQ(::write(tube[1], debut.data(), debut.size()), 100);
        int reste = 1;
        for (int i = 0; i < 2000 && reste > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ASSERT_EQ(::ioctl(tube[1], FIONREAD, &reste), 0);
        }
        ASSERT_EQ(reste, 0) << "the program never read its input";
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const auto [code, duree] = ecriture.Interrompre(signal, tube[1]);

        const std::string texte = LireTexte(ecriture.sortie);
        EXPECT_EQ(code, 128 + signal) << texte;
        EXPECT_LT(duree, 1.0) << texte;
        EXPECT_NE(texte.find("standard input: interrupted while waiting for data; nothing was "
                             "written"),
                  std::string::npos)
            << texte;
        EXPECT_FALSE(fs::exists(image)) << "the simulated chip was not even made";
    }
}

}  // namespace
