// SPDX-License-Identifier: GPL-3.0-or-later
// The bash completion, loaded in bash as bash-completion loads it: a few
// words completed, and its lists the same as the program's own.

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "lancer.h"

namespace {

using namespace valdorne::test;

class Completion : public Cli {
  protected:
    // What bash offers for the words, the last one being completed.
    std::string Completer(const std::vector<std::string>& mots) {
        std::string ligne = "COMP_WORDS=(";
        for (const auto& m : mots) {
            ligne += "'" + m + "' ";
        }
        ligne += "); COMP_CWORD=" + std::to_string(mots.size() - 1) +
                 "; _valdorne_cli; echo \"${COMPREPLY[*]}\"";
        std::ofstream(dossier / "completer.sh") << "source '" << VALDORNE_COMPLETION << "'\n"
                                                << "complete -p valdorne-cli >/dev/null || exit 1\n"
                                                << ligne << "\n";
        EXPECT_EQ(Shell("bash --norc --noprofile completer.sh > offert.txt 2>&1"), 0)
            << LireTexte(dossier / "offert.txt");
        std::string offert = LireTexte(dossier / "offert.txt");
        if (!offert.empty() && offert.back() == '\n') {
            offert.pop_back();
        }
        return offert;
    }

    static std::set<std::string> Mots(const std::string& texte) {
        std::istringstream flux(texte);
        return {std::istream_iterator<std::string>(flux), {}};
    }
};

TEST_F(Completion, CompleteCommandesOptionsTypesPortsEtFichiers) {
    Ecrire(dossier / "tv.bin", {1});
    Ecrire(dossier / "tv.hex", {1});
    struct Cas {
        std::vector<std::string> mots;
        std::string offert;
    };
    const std::vector<Cas> cas = {
        {{"valdorne-cli", "ve"}, "verify"},
        {{"valdorne-cli", "-t", "24c1"}, "24C16 24C128"},
        {{"valdorne-cli", "-t", "24cm"}, "24CM01 24CM02"},
        {{"valdorne-cli", "write", "tv.bin", "--serial-counter", "tv.h"}, "tv.hex"},
        {{"valdorne-cli", "--log", "tv.h"}, "tv.hex"},
        {{"valdorne-cli", "--serial", "0x10"}, ""},
        {{"valdorne-cli", "--serial-l"}, "--serial-last"},
        {{"valdorne-cli", "--serial-last", "10", "wr"}, "write"},
        {{"valdorne-cli", "--simulation", "=", "24C5"}, "24C512"},
        {{"valdorne-cli", "--simulation", "=", "n"}, "none"},
        {{"valdorne-cli", "--mode", ""}, "page byte"},
        {{"valdorne-cli", "-f", "s"}, "srec"},
        {{"valdorne-cli", "--no"}, "--no-verify --no-backup"},
        {{"valdorne-cli", "--simulation", "=", "24C02", "wr"}, "write"},
        {{"valdorne-cli", "--offset", "0x10", "--length", "16", "v"}, "verify"},
        {{"valdorne-cli", "types", ""}, ""},
        {{"valdorne-cli", "--speed", "4"}, "400"},
        {{"valdorne-cli", "-p", "ch3"}, "ch341a"},
        {{"valdorne-cli", "-p", "ch341a", "--speed", "100", "id"}, "identify"},
    };
    for (const Cas& c : cas) {
        std::string mots;
        for (const auto& m : c.mots) {
            mots += m + " ";
        }
        EXPECT_EQ(Completer(c.mots), c.offert) << mots;
    }
    EXPECT_EQ(Mots(Completer({"valdorne-cli", "-p", ""})).count("lpt3"), 1u);
    EXPECT_EQ(Mots(Completer({"valdorne-cli", "-q", "-t", "24C02", "read", "tv."})),
              (std::set<std::string>{"tv.bin", "tv.hex"}));
    EXPECT_EQ(Mots(Completer({"valdorne-cli", "convert", "tv.bin", ""})).count("-"), 1u);
}

// Its types are those the program knows, and its options those --help names.
TEST_F(Completion, SesListesSontCellesDuProgramme) {
    std::set<std::string> types;
    std::istringstream lignes(Lancer("types").texte);
    std::string ligne;
    std::getline(lignes, ligne);  // the header
    while (std::getline(lignes, ligne)) {
        types.insert(ligne.substr(0, ligne.find(' ')));
    }
    ASSERT_EQ(types.size(), 14u);
    EXPECT_EQ(Mots(Completer({"valdorne-cli", "-t", ""})), types);

    const std::string aide = Lancer("--help").texte;
    std::set<std::string> options;  // every "--word" of the help
    for (std::size_t i = aide.find("--"); i != std::string::npos; i = aide.find("--", i + 2)) {
        std::size_t fin = i + 2;
        while (fin < aide.size() && ((aide[fin] >= 'a' && aide[fin] <= 'z') || aide[fin] == '-')) {
            ++fin;
        }
        if (fin > i + 2) {
            options.insert(aide.substr(i, fin - i));
        }
    }
    std::set<std::string> offertes;
    for (auto o : Mots(Completer({"valdorne-cli", "--"}))) {
        offertes.insert(o.back() == '=' ? o.substr(0, o.size() - 1) : o);
    }
    EXPECT_EQ(offertes, options);
}

}  // namespace
