// SPDX-License-Identifier: GPL-3.0-or-later
// What each program's --help and man page list, against the options its
// parser knows: a row the documents forget, or a name they keep after the
// option went, shows here.

// GCC 12 built with the sanitizers finds an uninitialised std::function inside
// <regex>'s automaton, where there is none (its inliner's false positive).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/ligne/options_communes.h"

namespace valdorne::test {
namespace {

using Noms = std::set<std::string>;

std::string SortieDe(const std::string& commande) {
    std::unique_ptr<FILE, int (*)(FILE*)> tube(popen(commande.c_str(), "r"), pclose);
    std::string texte;
    std::array<char, 512> tampon{};
    while (tube && std::fgets(tampon.data(), tampon.size(), tube.get())) {
        texte += tampon.data();
    }
    return texte;
}

// "-x" and "--name" anywhere in a text.
Noms Mentions(const std::string& texte) {
    static const std::regex nom(R"((^|[^\w-])(--[a-z0-9][a-z0-9-]*|-[a-zA-Z])(?![\w]))");
    Noms noms;
    for (std::sregex_iterator i(texte.begin(), texte.end(), nom), fin; i != fin; ++i) {
        noms.insert((*i)[2]);
    }
    return noms;
}

struct Document {
    Noms Entrees;  // the names an entry of the list starts with
    Noms Mentions;
};

// --help: an entry is an indented line that starts with "-x, --name" or "--name".
Document Aide(const std::string& texte) {
    static const std::regex entree(R"(^ {2,}(?:(-[a-zA-Z]), )?(--[a-z0-9-]+))");
    Document d{{}, Mentions(texte)};
    std::istringstream lignes(texte);
    for (std::string l; std::getline(lignes, l);) {
        std::smatch m;
        if (std::regex_search(l, m, entree)) {
            d.Entrees.insert(m[2]);
            if (m[1].matched) {
                d.Entrees.insert(m[1]);
            }
        }
    }
    return d;
}

// The man page's OPTIONS section: an entry is the line after a .TP.
Document Manuel(const std::string& chemin) {
    std::ifstream f(chemin);
    std::stringstream tout;
    tout << f.rdbuf();
    std::string texte = tout.str();
    const std::size_t debut = texte.find("\n.SH OPTIONS");
    EXPECT_NE(debut, std::string::npos) << chemin;
    if (debut == std::string::npos) {
        return {};
    }
    const std::size_t fin = texte.find("\n.SH", debut + 1);
    texte = texte.substr(debut, fin == std::string::npos ? fin : fin - debut);
    texte = std::regex_replace(texte, std::regex(R"(\\-)"), "-");
    texte = std::regex_replace(texte, std::regex(R"(\\f[BIRP])"), "");
    Document d{{}, Mentions(texte)};
    std::istringstream lignes(texte);
    bool apresTP = false;
    for (std::string l; std::getline(lignes, l);) {
        if (apresTP) {
            const Noms noms = Mentions(l);
            d.Entrees.insert(noms.begin(), noms.end());
        }
        apresTP = l == ".TP";
    }
    return d;
}

// The parser's names for a program: each option's own entry, and its aliases,
// which the documents mention beside it.
struct Attendu {
    Noms Entrees;
    Noms Alias;
};

Attendu DuParseur(ligne::Programme programme) {
    Attendu a;
    for (const auto& r : ligne::ReglesOptions()) {
        if ((r.Programmes & programme) == 0) {
            continue;
        }
        const std::string longue = "--" + std::string(r.Longue);
        (r.Alias ? a.Alias : a.Entrees).insert(longue);
        if (r.Courte != 0) {
            a.Entrees.insert(std::string("-") + r.Courte);
        }
    }
    return a;
}

std::string Liste(const Noms& noms) {
    std::string t;
    for (const auto& n : noms) {
        t += (t.empty() ? "" : " ") + n;
    }
    return t;
}

Noms Moins(const Noms& a, const Noms& b) {
    Noms d;
    for (const auto& n : a) {
        if (!b.count(n)) {
            d.insert(n);
        }
    }
    return d;
}

TEST(Documentation, AideEtManuelListentLesOptionsDuParseur) {
    const struct {
        const char* programme;
        ligne::Programme quel;
        const char* manuel;
    } cas[] = {
        {VALDORNE_FENETRE, ligne::Fenetre, VALDORNE_SOURCES "/man/valdorne.1"},
        {VALDORNE_CLI, ligne::Commande, VALDORNE_SOURCES "/man/valdorne-cli.1"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.programme);
        const std::string texte =
            SortieDe(std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ") +
                     c.programme + " --help");
        const Document aide = Aide(texte);
        ASSERT_FALSE(aide.Entrees.empty());
        // Wrapped for a terminal as wide as the man page's text.
        for (std::size_t debut = 0, fin; debut < texte.size(); debut = fin + 1) {
            fin = std::min(texte.find('\n', debut), texte.size());
            EXPECT_LE(fin - debut, 88u) << texte.substr(debut, fin - debut);
        }
        const Document manuel = Manuel(c.manuel);
        const Attendu attendu = DuParseur(c.quel);
        for (const auto& [nom, document] : {std::pair{"--help", &aide}, {"man page", &manuel}}) {
            EXPECT_EQ(Liste(document->Entrees), Liste(attendu.Entrees)) << nom;
            EXPECT_EQ(Liste(Moins(attendu.Alias, document->Mentions)), "")
                << nom << " never mentions these aliases";
            // Any option it names in passing must exist too.
            Noms connus = attendu.Entrees;
            connus.insert(attendu.Alias.begin(), attendu.Alias.end());
            EXPECT_EQ(Liste(Moins(document->Mentions, connus)), "")
                << nom << " names options the program does not know";
        }
    }
}

}  // namespace
}  // namespace valdorne::test
