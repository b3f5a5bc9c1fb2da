// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// valdorne-cli as a user runs it: whole command lines in a folder of the
// test's own, with small files made by the tests.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace valdorne::test {

namespace fs = std::filesystem;

struct Sortie {
    int code;
    std::string texte;  // standard output and error together
};

// A whole run through the shell, its two outputs kept apart.
struct Sorties {
    int code = -1;
    std::string sortie;
    std::string erreur;
    std::string Tout() const { return sortie + erreur; }
};

inline int CodeDe(int statut) {
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

// Every run under a time limit: one that waits on a FIFO ends with 124 instead
// of holding the suite.
inline constexpr const char* Limite = "timeout -k 2 20 ";

inline Sortie Lancer(const std::string& arguments) {
    const std::string commande =
        std::string(Limite) + std::string(VALDORNE_CLI) + " " + arguments + " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> tube(popen(commande.c_str(), "r"), pclose);
    std::string texte;
    std::array<char, 512> tampon{};
    while (tube && std::fgets(tampon.data(), tampon.size(), tube.get())) {
        texte += tampon.data();
    }
    const int statut = pclose(tube.release());
    return {CodeDe(statut), texte};
}

inline std::vector<unsigned char> Lire(const fs::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

inline std::string LireTexte(const fs::path& chemin) {
    const auto octets = Lire(chemin);
    return {octets.begin(), octets.end()};
}

inline void Ecrire(const fs::path& chemin, const std::vector<unsigned char>& octets) {
    std::ofstream f(chemin, std::ios::binary);
    f.write(reinterpret_cast<const char*>(octets.data()),
            static_cast<std::streamsize>(octets.size()));
}

inline std::vector<unsigned char> Motif(std::size_t n, unsigned graine) {
    std::vector<unsigned char> v(n);
    for (std::size_t i = 0; i < n; ++i) {
        v[i] = static_cast<unsigned char>((i * 31 + graine) ^ (i >> 8));
    }
    return v;
}

inline std::vector<unsigned char> Hasard(std::size_t n, unsigned graine) {
    std::mt19937 gen(graine);
    std::vector<unsigned char> v(n);
    for (auto& o : v) {
        o = static_cast<unsigned char>(gen());
    }
    return v;
}

inline std::vector<unsigned char> Octets(const std::string& texte) {
    return {texte.begin(), texte.end()};
}

class Cli : public ::testing::Test {
  protected:
    void SetUp() override {
        dossier =
            fs::path(::testing::TempDir()) /
            // The process id too: another build's suite may run the same test at once.
            ("cli_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "_" + std::to_string(::getpid()));
        fs::remove_all(dossier);
        fs::create_directories(dossier);
        // The backups of the runs go here, never into the user's own folder.
        ::setenv("XDG_DATA_HOME", (dossier / "donnees").c_str(), 1);
    }
    void TearDown() override { fs::remove_all(dossier); }
    fs::path Sauvegardes() const { return dossier / "donnees" / "valdorne" / "sauvegardes"; }
    // Appended, not "'" + string: GCC 12 sees a false overlap there (its bug 105329).
    std::string P(const std::string& nom) const {
        return std::string(1, '\'').append((dossier / nom).string()).append(1, '\'');
    }

    // The program (VALDORNE_CLI unless named) run from the folder by the
    // shell, standard input from entree, after the environment assignments;
    // standard output kept, unless vers names where it goes (/dev/full).
    Sorties Executer(const std::string& arguments, const std::string& entree = "/dev/null",
                     const std::string& programme = VALDORNE_CLI,
                     const std::string& environnement = "", const std::string& vers = "") const {
        const std::string commande = "cd " + P("") + " && " + environnement + " " + Limite + "'" +
                                     programme + "' " + arguments + " <" + entree + " >" +
                                     (vers.empty() ? P("sortie.txt") : vers) + " 2>" +
                                     P("erreur.txt");
        Sorties s;
        s.code = CodeDe(std::system(commande.c_str()));
        s.sortie = vers.empty() ? LireTexte(dossier / "sortie.txt") : "";
        s.erreur = LireTexte(dossier / "erreur.txt");
        return s;
    }

    // A shell line of the test's own; its exit status.
    int Shell(const std::string& ligne) const {
        const std::string commande = std::string("cd ").append(P("")).append(" && ").append(ligne);
        return CodeDe(std::system(commande.c_str()));
    }

    fs::path dossier;
};

}  // namespace valdorne::test
