// The menus as the user sees them, walked against the command table as the
// window's layout lists it, and the one-line connection of handlers.
#include "app/table_commandes.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <map>

#include "fenetre_fixture.h"

namespace valdorne::test {
namespace {

struct Ligne {
    const char* nom;
    const char* libelle;  // "" for a separator
    const char* raccourci;
    int groupe;
    bool coche;  // at start-up
    const char* menu;
};

// clang-format off
const Ligne Attendu[] = {
    {"OptionOuvrirFichier", "&Ouvrir un fichier", "Ctrl+O", 0, false, "&Fichier"},
    {"OptionSauverFichier", "&Sauvegarder", "Ctrl+S", 0, false, "&Fichier"},
    {"N1", "", "", 0, false, "&Fichier"},
    {"OptionQuitter", "&Quitter", "Ctrl+Q", 0, false, "&Fichier"},
    {"OptionLire", "&Lecture", "Ctrl+L", 0, false, "&Action"},
    {"N4", "", "", 0, false, "&Action"},
    {"OptionProgramOctet", "&Programmer l'octet", "Ctrl+P", 0, false, "&Action"},
    {"OptionProgramMem", "Programmer la &Mémoire", "Ctrl+M", 0, false, "&Action"},
    {"N5", "", "", 0, false, "&Action"},
    {"Comparer1", "&Comparer", "Ctrl+C", 0, false, "&Action"},
    {"OptionBuffer00", "T&out à $00", "Ctrl+F1", 0, false, "&Buffer"},
    {"OptionBufferFF", "Tout à $&FF", "Ctrl+F2", 0, false, "&Buffer"},
    {"OptionBufferEspaces", "&Espaces", "Ctrl+F3", 0, false, "&Buffer"},
    {"OptionBufferRandom", "&Aléatoire", "Ctrl+F4", 0, false, "&Buffer"},
    {"OptionBufferIncremente", "&Incrémenté", "Ctrl+F5", 0, false, "&Buffer"},
    {"OptionBufferDecremente", "&Décrémenté", "Ctrl+F6", 0, false, "&Buffer"},
    {"OptionBufferOctet", "Octet &Sélectionné", "Ctrl+F7", 0, false, "&Buffer"},
    {"OptionBufferComplemente", "&Complémenté", "Ctrl+F8", 0, false, "&Buffer"},
    {"OptionBufferInvBits", "[&B7..B0]<->[B0..B7]", "Ctrl+F9", 0, false, "&Buffer"},
    {"N11", "", "", 0, false, "&Buffer"},
    {"OptionCaracWin", "Jeu de caractères ANSI (&Windows)", "Ctrl+W", 222, true, "&Buffer"},
    {"OptionCaracDos", "Jeu de caractères OEM (&Dos)", "Ctrl+D", 222, false, "&Buffer"},
    {"OptionPCF8582", "PCF8&582 - (256 octets)", "", 200, false, "&Mémoire"},
    {"Option24C00", "24C0&0 - (16 octets)", "", 200, false, "&Mémoire"},
    {"Option24C01", "24C0&1 - (128 octets)", "", 200, false, "&Mémoire"},
    {"Option24C02", "24C0&2 - (256 octets)", "", 200, false, "&Mémoire"},
    {"Option24C04", "24C0&4 - (512 octets)", "", 200, false, "&Mémoire"},
    {"Option24C08", "24C0&8 - (1024 octets)", "", 200, false, "&Mémoire"},
    {"Option24C16", "24C1&6 - (2048 octets)", "", 200, true, "&Mémoire"},
    {"Option24C32", "24C&32 - (4096 octets)", "", 200, false, "&Mémoire"},
    {"Option24C64", "24C64 - (81&92 octets)", "", 200, false, "&Mémoire"},
    {"N3", "", "", 0, false, "&Mémoire"},
    {"Option24C128", "24&C128 - (16384 octets)", "", 200, false, "&Mémoire"},
    {"Option24C256", "24C256 - (32&768 octets)", "", 200, false, "&Mémoire"},
    {"Option24C512", "24C512 - (65536 oc&tets)", "", 200, false, "&Mémoire"},
    {"N10", "", "", 0, false, "&Mémoire"},
    {"OptionModePageNon", "Ecriture &Octet par octet (lent !)", "", 201, false, "&Mémoire"},
    {"OptionModePageOui", "Ecriture en mode &Page (rapide !)", "", 201, true, "&Mémoire"},
    {"OptionLPT1", "LPT&1 (378h - 379h)", "Shift+F1", 100, true, "&Configuration"},
    {"OptionLPT2", "LPT&2 (278h - 279h)", "Shift+F2", 100, false, "&Configuration"},
    {"OptionLPT3", "LPT&3 (3BCh - 3BDh)", "Shift+F3", 100, false, "&Configuration"},
    {"N2", "", "", 0, false, "&Configuration"},
    {"Autodetection", "&Autodétection", "Ctrl+A", 0, false, "&Configuration"},
    {"N8", "", "", 0, false, "&Configuration"},
    {"Testduportparallele", "&Test du port parallèle", "Ctrl+T", 0, false, "&Configuration"},
    {"SchemaElectrique", "Schéma &Electrique", "Ctrl+E", 0, false, "&Informations"},
    {"Aide", "&Informations diverses", "Ctrl+I", 0, false, "&Informations"},
    {"N6", "", "", 0, false, "&Informations"},
    {"APropos", "A propos (&Version)", "Ctrl+V", 0, false, "&Informations"},
};
// clang-format on

TEST(TableCommandes, ChaqueLigneEstDansSonMenuAvecSonLibelleSonRaccourciEtSonGroupe) {
    FenetreSimulee f;
    const QMenuBar* barre = f.fenetre.menuBar();
    ASSERT_EQ(barre->objectName(), "MainMenu1");
    std::vector<std::string> titres;
    std::vector<const QAction*> vus;  // every action of every menu, in order
    std::map<const QAction*, std::string> menuDe;
    for (QAction* m : barre->actions()) {
        titres.push_back(m->text().toStdString());
        for (const QAction* a : m->menu()->actions()) {
            vus.push_back(a);
            menuDe[a] = m->text().toStdString();
        }
    }
    EXPECT_EQ(titres, (std::vector<std::string>{"&Fichier", "&Action", "&Buffer", "&Mémoire",
                                                "&Configuration", "&Informations"}));
    ASSERT_EQ(vus.size(), std::size(Attendu));
    ASSERT_EQ(TableCommandes().size(), std::size(Attendu));

    std::map<int, const QActionGroup*> groupes;
    for (std::size_t i = 0; i < vus.size(); ++i) {
        const Ligne& l = Attendu[i];
        const QAction* a = vus[i];
        SCOPED_TRACE(l.nom);
        EXPECT_EQ(a->objectName().toStdString(), l.nom);
        EXPECT_EQ(menuDe[a], l.menu);
        EXPECT_EQ(a->isSeparator(), std::string_view(l.libelle).empty());
        EXPECT_EQ(a->text().toStdString(), l.libelle);
        EXPECT_EQ(a->shortcut(), QKeySequence::fromString(QString::fromLatin1(l.raccourci)));
        EXPECT_EQ(a->shortcut().toString(QKeySequence::PortableText).toStdString(), l.raccourci);
        EXPECT_EQ(a->isCheckable(), l.groupe != 0);
        EXPECT_EQ(a->isChecked(), l.coche);
        if (l.groupe != 0) {
            ASSERT_NE(a->actionGroup(), nullptr);
            EXPECT_TRUE(a->actionGroup()->isExclusive());
            auto [it, nouveau] = groupes.emplace(l.groupe, a->actionGroup());
            EXPECT_EQ(it->second, a->actionGroup()) << "one group per number";
        } else {
            EXPECT_EQ(a->actionGroup(), nullptr);
        }
    }
    EXPECT_EQ(groupes.size(), 4u);
    std::set<const QActionGroup*> distincts;
    for (auto& [n, g] : groupes) {
        distincts.insert(g);
    }
    EXPECT_EQ(distincts.size(), 4u);
    EXPECT_EQ(groupes[200]->actions().size(), 12);
}

TEST(TableCommandes, ChaqueControleDeLaTableExisteEtPorteSaBulle) {
    FenetreSimulee f;
    for (const Commande& c : TableCommandes()) {
        if (c.Controle.empty()) {
            continue;
        }
        SCOPED_TRACE(std::string(c.NomObjet));
        const auto* w = f.fenetre.findChild<QWidget*>(
            QString::fromLatin1(c.Controle.data(), static_cast<qsizetype>(c.Controle.size())));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->toolTip().toStdString(), c.BulleControle);
    }
    EXPECT_EQ(TrouverCommande("Comparer1")->Controle, "BoutonComparer");
    EXPECT_EQ(TrouverCommande("NonExistant"), nullptr);
}

TEST(TableCommandes, UneLigneConnecteMenuEtBoutons) {
    FenetreSimulee f;
    std::vector<std::string> emetteurs;
    f.fenetre.ConnecterCommande(
        "ModifierBuffer", [&](QObject* e) { emetteurs.push_back(e->objectName().toStdString()); });
    f.fenetre.Action("OptionBufferInvBits")->trigger();
    QTest::mouseClick(f.Controle<QWidget>("BoutonBuffer1"), Qt::LeftButton);
    QTest::keyClick(&f.Grille(), Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(emetteurs,
              (std::vector<std::string>{"OptionBufferInvBits", "BoutonBuffer1", "OptionBuffer00"}));

    // A control shared by several items is connected once.
    int choix = 0;
    f.fenetre.ConnecterCommande("LectureMemoire", [&](QObject*) { ++choix; });
    QTest::mouseClick(f.Controle<QWidget>("BoutonLire"), Qt::LeftButton);
    QTest::keyClick(&f.Grille(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(choix, 2);

    EXPECT_THROW(f.fenetre.ConnecterCommande("GestionnaireInconnu", [](QObject*) {}),
                 std::invalid_argument);
    EXPECT_THROW(f.fenetre.ConnecterObjet("ObjetInconnu", [](QObject*) {}), std::invalid_argument);
}

TEST(TableCommandes, LesCommandesAVenirNeFontRienEncore) {
    FenetreSimulee f;
    for (const char* nom : {"OptionOuvrirFichier", "OptionLire", "OptionBufferRandom", "OptionLPT2",
                            "Autodetection"}) {
        ASSERT_NE(f.fenetre.Action(nom), nullptr) << nom;
        EXPECT_TRUE(f.fenetre.Action(nom)->isEnabled()) << nom;
    }
    EXPECT_TRUE(f.fenetre.isVisible());
}

}  // namespace
}  // namespace valdorne::test
