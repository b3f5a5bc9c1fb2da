// SPDX-License-Identifier: GPL-3.0-or-later
// The window program stopped by SIGTERM in the middle of a programming on the
// simulated adapter at the pace of a real one, and by SIGHUP at rest: it ends
// within a second with 128 + the signal, its settings file written, the chip's
// image saved with the page it was writing scrambled. No box waits, nor the
// one a failed start-up shows instead of the window.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Horloge = std::chrono::steady_clock;

std::string LireTout(const fs::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string Commande(const std::string& commande) {
    std::unique_ptr<FILE, int (*)(FILE*)> tube(popen(commande.c_str(), "r"), pclose);
    std::string texte;
    std::array<char, 256> tampon{};
    while (tube && std::fgets(tampon.data(), tampon.size(), tube.get())) {
        texte += tampon.data();
    }
    return texte;
}

class SignauxFenetre : public ::testing::Test {
  protected:
    void SetUp() override {
        dossier = fs::path(::testing::TempDir()) /
                  ("signaux_" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                   "_" + std::to_string(::getpid()));
        fs::remove_all(dossier);
        fs::create_directories(dossier);
        // The settings of an earlier run: LPT1, a 24C256, page mode, ANSI, at (40, 40),
        // dated long ago so that a new write shows.
        const unsigned char reglages[12] = {'1', 'K', '1', '1', 40, 0, 0, 0, 40, 0, 0, 0};
        std::ofstream(dossier / "D2A-DAR.CFG", std::ios::binary)
            .write(reinterpret_cast<const char*>(reglages), sizeof reglages);
        const utimbuf autrefois{1000, 1000};
        ::utime((dossier / "D2A-DAR.CFG").c_str(), &autrefois);
    }
    void TearDown() override {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        fs::remove_all(dossier);
    }

    // Until a window of that title shows: the main window, or the box of a
    // failed start-up.
    void Demarrer(const std::vector<std::string>& options,
                  const std::string& titre = "^ Valdorne$") {
        std::string programme = VALDORNE_FENETRE;
        std::vector<std::string> arguments{programme};
        arguments.insert(arguments.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (auto& a : arguments) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ::setenv("XDG_DATA_HOME", (dossier / "donnees").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (dossier / "config").c_str(), 1);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, dossier.c_str());
        posix_spawn_file_actions_addopen(&actions, 2, (dossier / "erreurs.txt").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_EQ(posix_spawn(&pid, programme.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        fenetre = Commande("timeout 20 xdotool search --sync --onlyvisible --all --pid " +
                           std::to_string(pid) + " --name '" + titre + "'");
        while (!fenetre.empty() && (fenetre.back() == '\n' || fenetre.back() == '\r')) {
            fenetre.pop_back();
        }
        fenetre = fenetre.substr(0, fenetre.find('\n'));
        ASSERT_FALSE(fenetre.empty()) << titre << " did not show";
    }

    std::pair<int, double> Interrompre(int signal) {
        const auto avant = Horloge::now();
        ::kill(pid, signal);
        int statut = 0;
        // A program that does not end is left to TearDown, not waited for.
        while (::waitpid(pid, &statut, WNOHANG) == 0) {
            if (Horloge::now() - avant > std::chrono::seconds(10)) {
                return {-1, std::chrono::duration<double>(Horloge::now() - avant).count()};
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        pid = -1;
        return {WIFEXITED(statut) ? WEXITSTATUS(statut) : -1,
                std::chrono::duration<double>(Horloge::now() - avant).count()};
    }

    bool ReglagesEcrits() const {
        struct stat etat {};
        return ::stat((dossier / "D2A-DAR.CFG").c_str(), &etat) == 0 && etat.st_mtime > 1000 &&
               etat.st_size == 12;
    }

    fs::path dossier;
    pid_t pid = -1;
    std::string fenetre;
};

TEST_F(SignauxFenetre, SigtermPendantLaProgrammationLaisseFinirLaPageEtEnregistre) {
    // The chip holds no 0xFF, and the Buffer is all 0xFF at start: every byte
    // of the image is then old, new or neither.
    std::vector<char> ancien(32768);
    for (std::size_t i = 0; i < ancien.size(); ++i) {
        ancien[i] = static_cast<char>(i % 251);
    }
    std::ofstream(dossier / "puce.bin", std::ios::binary).write(ancien.data(), 32768);
    Demarrer({"--simulation=24C256", "--real-time", "--image", (dossier / "puce.bin").string()});
    // The chip is read first (about 2 s at this pace), then 512 pages of 64
    // bytes take about 7 s: stop after 4 s, however late the key was taken.
    Commande("xdotool windowfocus --sync " + fenetre + " key --clearmodifiers ctrl+m");
    std::this_thread::sleep_for(std::chrono::milliseconds(4000));
    const auto [code, duree] = Interrompre(SIGTERM);
    EXPECT_EQ(code, 143) << LireTout(dossier / "erreurs.txt");
    EXPECT_LT(duree, 1.0);
    EXPECT_TRUE(ReglagesEcrits());

    // The write under way finished its cycle before the supply went: the new
    // bytes up to where the programming stopped, the old ones after, and
    // nothing neither old nor new.
    const std::string image = LireTout(dossier / "puce.bin");
    ASSERT_EQ(image.size(), 32768u);
    std::size_t a = 0;
    while (a < image.size() && image[a] == '\xFF') {
        ++a;
    }
    ASSERT_GT(a, 0u) << "the programming did not start";
    ASSERT_LT(a, 32768u - 64) << "the programming was not interrupted";
    EXPECT_TRUE(std::equal(image.begin() + static_cast<long>(a), image.end(),
                           ancien.begin() + static_cast<long>(a)))
        << "a byte after " << a << " is neither old nor new";
}

TEST_F(SignauxFenetre, SighupAuReposFermeProprement) {
    Demarrer({"--simulation", "--image", (dossier / "puce.bin").string()});
    const auto [code, duree] = Interrompre(SIGHUP);
    EXPECT_EQ(code, 129) << LireTout(dossier / "erreurs.txt");
    EXPECT_LT(duree, 1.0);
    EXPECT_TRUE(ReglagesEcrits());
    EXPECT_TRUE(fs::exists(dossier / "puce.bin"));
}

// A start-up that fails shows its reason in a box instead of the window: a
// signal ends it too, nothing written.
TEST_F(SignauxFenetre, UnSignalFermeLaBoiteDUnDemarrageManque) {
    fs::create_directories(dossier / "dossier.bin");
    for (const auto& [numero, attendu] : {std::pair{SIGINT, 130}, {SIGTERM, 143}, {SIGHUP, 129}}) {
        Demarrer({"--simulation", "--image", (dossier / "dossier.bin").string()},
                 "^Lecteur / Valdorne\\.\\.\\.$");
        const auto [code, duree] = Interrompre(numero);
        ASSERT_EQ(code, attendu) << "signal " << numero << "; "
                                 << LireTout(dossier / "erreurs.txt");
        EXPECT_LT(duree, 1.0) << "signal " << numero;
        EXPECT_NE(LireTout(dossier / "erreurs.txt").find("is a directory"), std::string::npos);
    }
    EXPECT_FALSE(ReglagesEcrits());
}

}  // namespace
