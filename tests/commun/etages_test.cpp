// SPDX-License-Identifier: GPL-3.0-or-later
// The folders of src/ are floors: a file includes only its own folder and the
// floors below, the libraries link the same way, and Qt stays in the ui/
// folders and the window program; below the texts, no literal speaks French.
// Walked from the sources themselves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace valdorne {
namespace {

namespace fs = std::filesystem;

// Folders on one floor may include one another as long as no cycle forms.
const std::map<std::string, int> Etages = {
    {"commun", 0}, {"bus", 1},   {"simulation", 1}, {"eeprom", 2},
    {"buffer", 2}, {"files", 2}, {"textes", 3},     {"app", 4},
};

const fs::path Sources = fs::path(VALDORNE_DOSSIER_TESTS) / ".." / "src";

struct Inclusion {
    std::string fichier;  // relative to src/, "bus/autodetection.h"
    std::string cible;    // as written, "commun/ecran.h"
    int ligne;
};

std::string Dossier(const std::string& chemin) {
    return chemin.substr(0, chemin.find('/'));
}

std::vector<std::string> FichiersSources() {
    std::vector<std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(Sources)) {
        const auto ext = e.path().extension();
        if (e.is_regular_file() && (ext == ".h" || ext == ".cpp")) {
            r.push_back(fs::relative(e.path(), Sources).generic_string());
        }
    }
    return r;
}

// What a line includes between `ouvre` and `ferme` ("..." or <...>), or "".
std::string Cible(const std::string& ligne, char ouvre, char ferme) {
    std::size_t i = ligne.find_first_not_of(" \t");
    if (i == std::string::npos || ligne[i] != '#') {
        return {};
    }
    i = ligne.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || ligne.compare(i, 7, "include") != 0) {
        return {};
    }
    i = ligne.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || ligne[i] != ouvre) {
        return {};
    }
    const std::size_t fin = ligne.find(ferme, i + 1);
    return fin == std::string::npos ? std::string() : ligne.substr(i + 1, fin - i - 1);
}

// Every #include of the given kind, in every file of src/.
std::vector<Inclusion> Inclusions(char ouvre, char ferme) {
    std::vector<Inclusion> r;
    for (const auto& f : FichiersSources()) {
        std::ifstream entree(Sources / f);
        std::string ligne;
        for (int n = 1; std::getline(entree, ligne); ++n) {
            if (std::string cible = Cible(ligne, ouvre, ferme); !cible.empty()) {
                r.push_back({f, cible, n});
            }
        }
    }
    return r;
}

// The project's own headers ("folder/name.h").
std::vector<Inclusion> InclusionsDuProjet() {
    return Inclusions('"', '"');
}

TEST(Etages, ChaqueDossierADonneUnEtage) {
    ASSERT_TRUE(fs::is_directory(Sources)) << Sources;
    for (const auto& e : fs::directory_iterator(Sources)) {
        if (e.is_directory()) {
            EXPECT_TRUE(Etages.count(e.path().filename().string()))
                << e.path().filename() << " needs a floor in this test and in CMakeLists.txt";
        }
    }
}

TEST(Etages, AucunIncludeNeMonteNiNeSortDuProjet) {
    const auto inclusions = InclusionsDuProjet();
    ASSERT_GT(inclusions.size(), 100u);
    for (const auto& i : inclusions) {
        SCOPED_TRACE(i.fichier + ":" + std::to_string(i.ligne) + " includes " + i.cible);
        EXPECT_TRUE(fs::is_regular_file(Sources / i.cible)) << "not a file under src/";
        const auto de = Etages.find(Dossier(i.fichier));
        const auto vers = Etages.find(Dossier(i.cible));
        ASSERT_NE(de, Etages.end());
        ASSERT_NE(vers, Etages.end());
        EXPECT_LE(vers->second, de->second) << "an upward include";
    }
}

// Depth-first search; returns a cycle as "a -> b -> a", or "" when there is none.
std::string Cycle(const std::map<std::string, std::set<std::string>>& aretes) {
    std::map<std::string, int> etat;  // 1 on the path, 2 done
    std::vector<std::string> chemin;
    std::string trouve;
    std::function<void(const std::string&)> visiter = [&](const std::string& n) {
        etat[n] = 1;
        chemin.push_back(n);
        if (const auto it = aretes.find(n); it != aretes.end()) {
            for (const auto& s : it->second) {
                if (!trouve.empty()) {
                    return;
                }
                if (etat[s] == 1) {
                    for (auto p = std::find(chemin.begin(), chemin.end(), s); p != chemin.end();
                         ++p) {
                        trouve += *p + " -> ";
                    }
                    trouve += s;
                } else if (etat[s] == 0) {
                    visiter(s);
                }
            }
        }
        chemin.pop_back();
        etat[n] = 2;
    };
    for (const auto& [n, _] : aretes) {
        if (etat[n] == 0 && trouve.empty()) {
            visiter(n);
        }
    }
    return trouve;
}

TEST(Etages, NiLesFichiersNiLesDossiersNeFormentDeCycle) {
    std::map<std::string, std::set<std::string>> fichiers, dossiers;
    for (const auto& i : InclusionsDuProjet()) {
        fichiers[i.fichier].insert(i.cible);
        if (Dossier(i.fichier) != Dossier(i.cible)) {
            dossiers[Dossier(i.fichier)].insert(Dossier(i.cible));
        }
    }
    EXPECT_EQ(Cycle(fichiers), "");
    EXPECT_EQ(Cycle(dossiers), "");

    // The search itself finds a cycle where there is one.
    EXPECT_EQ(Cycle({{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}}), "a -> b -> c -> a");
    EXPECT_EQ(Cycle({{"a", {"b", "c"}}, {"b", {"c"}}}), "");
}

TEST(Etages, LesBibliothequesNeLientQueVersLeBas) {
    std::ifstream entree(Sources / ".." / "CMakeLists.txt");
    std::stringstream texte;
    texte << entree.rdbuf();
    const std::string cmake = texte.str();
    int vues = 0;
    std::map<std::string, std::set<std::string>> liensDe;
    const std::string appel = "valdorne_couche(";
    for (std::size_t i = cmake.find(appel); i != std::string::npos; i = cmake.find(appel, i + 1)) {
        const std::size_t fin = cmake.find(')', i);
        ASSERT_NE(fin, std::string::npos);
        std::istringstream mots(cmake.substr(i + appel.size(), fin - i - appel.size()));
        std::string nom;
        mots >> nom;
        if (nom == "nom") {
            continue;  // the function's own definition
        }
        ++vues;
        ASSERT_TRUE(Etages.count(nom)) << nom;
        std::istringstream& liens = mots;
        for (std::string lien; liens >> lien;) {
            ASSERT_EQ(lien.rfind("valdorne_", 0), 0u) << nom << " links " << lien;
            const std::string vers = lien.substr(9);
            ASSERT_TRUE(Etages.count(vers)) << nom << " links " << lien;
            EXPECT_LE(Etages.at(vers), Etages.at(nom)) << nom << " links " << lien;
            liensDe[nom].insert(vers);
        }
    }
    EXPECT_EQ(Cycle(liensDe), "");
    EXPECT_EQ(vues, 7);  // every floor but app, which is built from its own list
}

// The string literals of a C++ source, comments, character literals and raw
// strings understood: each literal's content and the line it starts on.
std::vector<std::pair<std::string, int>> Litteraux(const std::string& texte) {
    std::vector<std::pair<std::string, int>> r;
    int ligne = 1;
    const auto avancer = [&](std::size_t de, std::size_t a) {
        for (std::size_t k = de; k < a && k < texte.size(); ++k) {
            ligne += texte[k] == '\n' ? 1 : 0;
        }
    };
    for (std::size_t i = 0; i < texte.size();) {
        const char c = texte[i];
        if (texte.compare(i, 2, "//") == 0) {
            const std::size_t fin = std::min(texte.find('\n', i), texte.size());
            i = fin;
        } else if (texte.compare(i, 2, "/*") == 0) {
            const std::size_t fin = std::min(texte.find("*/", i + 2), texte.size());
            avancer(i, fin);
            i = std::min(fin + 2, texte.size());
        } else if (c == 'R' && texte.compare(i + 1, 1, "\"") == 0 &&
                   (i == 0 || !(std::isalnum(static_cast<unsigned char>(texte[i - 1])) ||
                                texte[i - 1] == '_'))) {
            const std::size_t parenthese = texte.find('(', i + 2);
            if (parenthese == std::string::npos) {
                break;
            }
            const std::string fin = ")" + texte.substr(i + 2, parenthese - i - 2) + "\"";
            const std::size_t bout = std::min(texte.find(fin, parenthese), texte.size());
            r.emplace_back(texte.substr(parenthese + 1, bout - parenthese - 1), ligne);
            avancer(i, bout);
            i = std::min(bout + fin.size(), texte.size());
        } else if (c == '"' || c == '\'') {
            std::string contenu;
            std::size_t j = i + 1;
            for (; j < texte.size() && texte[j] != c && texte[j] != '\n'; ++j) {
                if (texte[j] == '\\' && j + 1 < texte.size()) {
                    contenu += texte[j++];
                }
                contenu += texte[j];
            }
            if (c == '"') {
                r.emplace_back(contenu, ligne);
            }
            avancer(i, j);
            i = j + 1;
        } else {
            ligne += c == '\n' ? 1 : 0;
            ++i;
        }
    }
    return r;
}

// The first French letter of a UTF-8 text (accented letters, the ligatures,
// the guillemets French quotes with), "" when there is none.
std::string LettreFrancaise(const std::string& texte) {
    static const std::vector<std::string> Lettres = [] {
        std::vector<std::string> l;
        std::istringstream mots(
            "à â ä ç é è ê ë î ï ô ö ù û ü ÿ œ æ À Â Ä Ç É È Ê Ë Î Ï Ô Ö Ù Û Ü Ÿ "
            "Œ Æ « »");
        for (std::string m; mots >> m;) {
            l.push_back(m);
        }
        return l;
    }();
    for (const std::string& l : Lettres) {
        if (texte.find(l) != std::string::npos) {
            return l;
        }
    }
    return {};
}

TEST(Etages, LesLitterauxSontLusCommeLeCompilateur) {
    struct Cas {
        std::string source;
        std::vector<std::string> litteraux;
    };
    const std::vector<Cas> cas = {
        {"f(\"Fichier créé\");", {"Fichier créé"}},
        {"// \"Fichier créé\"\nf(\"a\");", {"a"}},
        {"/* \"créé\"\n */ f('\"', \"b\\\"é\");", {"b\\\"é"}},
        {"f(R\"x(une \"fenêtre\")x\");", {"une \"fenêtre\""}},
        {"int VAR\"\"; g(\"c\");", {"", "c"}},
    };
    for (const Cas& c : cas) {
        std::vector<std::string> vus;
        for (const auto& [contenu, ligne] : Litteraux(c.source)) {
            vus.push_back(contenu);
        }
        EXPECT_EQ(vus, c.litteraux) << c.source;
    }
    EXPECT_EQ(LettreFrancaise("Fichier créé"), "é");
    EXPECT_EQ(LettreFrancaise("« a »"), "«");
    EXPECT_EQ(LettreFrancaise("plain ASCII, and \xce\xbc (not French)"), "");
}

// The words are the texts floor's: the engine below it returns causes and
// results, and only the window's own ui/ code may hold its French.
TEST(Etages, AucunTexteFrancaisSousLesTextes) {
    int vus = 0;
    for (const auto& f : FichiersSources()) {
        if (Etages.at(Dossier(f)) >= Etages.at("textes") || f.find("/ui/") != std::string::npos) {
            continue;
        }
        std::ifstream entree(Sources / f, std::ios::binary);
        std::stringstream contenu;
        contenu << entree.rdbuf();
        ++vus;
        for (const auto& [litteral, ligne] : Litteraux(contenu.str())) {
            EXPECT_EQ(LettreFrancaise(litteral), "") << f << ":" << ligne << " holds \"" << litteral
                                                     << "\": its words belong in src/textes";
        }
    }
    EXPECT_GT(vus, 50) << "the walk found the engine's files";
}

TEST(Etages, QtSeulementDansLesDossiersUiEtLaFenetre) {
    for (const auto& i : Inclusions('<', '>')) {
        if (i.cible.empty() || i.cible[0] != 'Q') {
            continue;  // Qt's headers are <QName>
        }
        const bool fenetre = Dossier(i.fichier) == "app" && i.fichier.rfind("app/cli/", 0) != 0;
        const bool ui = i.fichier.find("/ui/") != std::string::npos;
        EXPECT_TRUE(fenetre || ui)
            << i.fichier << ":" << i.ligne << " includes <" << i.cible << ">";
    }
}

}  // namespace
}  // namespace valdorne
