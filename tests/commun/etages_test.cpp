// SPDX-License-Identifier: GPL-3.0-or-later
// The folders of src/ are floors: a file includes only its own folder and the
// floors below, the libraries link the same way, and Qt stays in the ui/
// folders and the window program. Walked from the sources themselves.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace valdorne {
namespace {

namespace fs = std::filesystem;

// Folders on one floor may include one another as long as no cycle forms.
const std::map<std::string, int> Etages = {
    {"commun", 0}, {"bus", 1},   {"simulation", 1}, {"eeprom", 2},
    {"buffer", 2}, {"files", 2}, {"textes", 3}, {"app", 4},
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
