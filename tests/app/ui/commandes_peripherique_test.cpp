// SPDX-License-Identifier: GPL-3.0-or-later
// The device commands run from the real main window on the simulated adapter:
// keys and buttons, what the grid, the status line and the bar show, the boxes.
#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include "buffer/disposition_grille.h"
#include "eeprom/catalogue.h"
#include "poste_fenetre.h"

namespace valdorne::test {
namespace {

using D = DispositionGrille;

constexpr const char* Reussie = "La programmation s'est correctement déroulée...";
constexpr const char* Absente =
    "Programmation impossible ou erronée: \nla mémoire EEPROM est absente, défectueuse ou mal "
    "insérée...\n\nSi le problème surgit en cours de programmation, vérifiez que\nle type de "
    "mémoire sélectionné correspond bien à l'EEPROM\nprésente physiquement...";
constexpr const char* TitreMemoire = "Programmation de la mémoire :";
constexpr const char* TitreOctet = "Programmation d'un octet :";
constexpr const char* TitreComparaison = "Comparaison Buffer / Mémoire :";

const StatutVu Repos{"", false};

// Not periodic within a chip: a read of it says nothing of a wrap.
std::uint8_t Motif(int i) {
    return static_cast<std::uint8_t>((i * 7 + 3) ^ (i >> 8) * 29);
}

struct CommandesPeripherique : ::testing::Test, PosteFenetre {
    void RemplirPuce() {
        auto& c = banc.Puce().Contenu();
        for (std::size_t i = 0; i < c.size(); ++i) {
            c[i] = Motif(static_cast<int>(i));
        }
    }
    void VerifierFin(const StatutVu& statut = Repos) {
        Reactiver();
        EXPECT_TRUE(banc.AuRepos());
        EXPECT_EQ(Barre()->value(), 0);
        EXPECT_EQ(espion.StatutAffiche(), statut);
        EXPECT_EQ(QApplication::focusWidget(), &Grille());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
};

TEST_F(CommandesPeripherique, CtrlLLitLaPuceDansLaGrille) {
    RemplirPuce();
    etat.Buffer[3000] = 0x42;  // beyond the 24C16: untouched
    Grille().AllerA(D::ColonneHexaDe(0x15), D::LigneDe(0x15));
    fenetre.BoiteHexa()->setFocus();  // the read gives the focus back to the grid
    Oublier();

    QTest::keyClick(fenetre.BoiteHexa(), Qt::Key_L, Qt::ControlModifier);

    EXPECT_TRUE(repondeur.boites.empty());  // a good read shows no box
    EXPECT_TRUE(
        std::equal(etat.Buffer.begin(), etat.Buffer.begin() + 2048, banc.Puce().Contenu().begin()));
    EXPECT_EQ(etat.Buffer[3000], 0x42);
    for (int i : {0, 0x15, 0x7FF}) {
        char hexa[3];
        std::snprintf(hexa, sizeof hexa, "%02X", Motif(i));
        EXPECT_EQ(fenetre.TexteCellule(D::ColonneHexaDe(i), D::LigneDe(i)), hexa) << i;
        EXPECT_EQ(fenetre.TexteCellule(D::ColonneCaracDe(i), D::LigneDe(i)),
                  Motif(i) == 0 ? std::string() : std::string(1, static_cast<char>(Motif(i))))
            << i;
    }
    // The selected byte's boxes follow the new content.
    char hexa[3];
    std::snprintf(hexa, sizeof hexa, "%02X", Motif(0x15));
    EXPECT_EQ(fenetre.TexteEdit1(), hexa);

    EXPECT_EQ(
        espion.vus,
        (std::vector<StatutVu>{
            {"Lecture de la mémoire...", true}, {"Mise à jour du buffer", true}, Repos, Repos}));
    // The bar: 0, 31 steps, full just before the last byte; the grid refresh after.
    std::vector<int> attendu{0};
    for (int i = 63; i < 2047; i += 64) {
        attendu.push_back(i);
    }
    attendu.push_back(2048);
    const auto positions = espion.Positions();
    ASSERT_GE(positions.size(), attendu.size());
    EXPECT_EQ(std::vector<int>(positions.begin(), positions.begin() + attendu.size()), attendu);
    EXPECT_EQ(Barre()->maximum(), 2048);
    VerifierFin();
}

TEST_F(CommandesPeripherique, ChaqueLectureReussieLaisseUneCopieSansRienDire) {
    QTemporaryDir donnees;
    const QByteArray avant = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", donnees.path().toLocal8Bit());
    const QDir sauvegardes(donnees.filePath(QStringLiteral("valdorne/sauvegardes")));
    RemplirPuce();

    Touche(Qt::Key_L);
    EXPECT_TRUE(repondeur.boites.empty());
    auto copies = sauvegardes.entryInfoList(QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(copies[0].fileName().endsWith(QStringLiteral("_24C16.bin")));
    QFile copie(copies[0].filePath());
    ASSERT_TRUE(copie.open(QIODevice::ReadOnly));
    const QByteArray lu = copie.readAll();
    EXPECT_TRUE(lu.size() == 2048 && std::equal(lu.begin(), lu.end(), banc.Puce().Contenu().begin(),
                                                [](char a, std::uint8_t b) {
                                                    return static_cast<std::uint8_t>(a) == b;
                                                }));

    // A read that fails keeps nothing.
    banc.ports.InsererPuce(AdresseLPT1, nullptr);
    Touche(Qt::Key_L);
    EXPECT_EQ(repondeur.boites.size(), 1u);
    EXPECT_EQ(sauvegardes.entryInfoList(QDir::Files).size(), 1);
    qputenv("XDG_DATA_HOME", avant);
    VerifierFin();
}

// No box either when the copy is not kept or the pruning removed some: the
// status line says so, and stays until the next command.
TEST_F(CommandesPeripherique, LaLigneDEtatDitLElagageEtLeDossierRefuse) {
    QTemporaryDir donnees;
    const QByteArray avant = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", donnees.path().toLocal8Bit());
    qputenv("VALDORNE_BACKUP_LIMIT", "1");
    const QString dossier = donnees.filePath(QStringLiteral("valdorne/sauvegardes"));
    RemplirPuce();

    Touche(Qt::Key_L);
    EXPECT_EQ(espion.StatutAffiche(), Repos) << "nothing removed, nothing said";
    Touche(Qt::Key_L);
    EXPECT_TRUE(repondeur.boites.empty());
    EXPECT_EQ(espion.StatutAffiche(), (StatutVu{"1 sauvegarde retirée", false}));
    EXPECT_EQ(QDir(dossier).entryInfoList(QDir::Files).size(), 1);

    QFile::setPermissions(dossier, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                       QFileDevice::WriteOther | QFileDevice::ExeOther);
    Touche(Qt::Key_L);
    EXPECT_TRUE(repondeur.boites.empty());
    EXPECT_EQ(espion.StatutAffiche(), (StatutVu{"Copie : dossier non privé", false}));
    EXPECT_EQ(QDir(dossier).entryInfoList(QDir::Files).size(), 1);
    qunsetenv("VALDORNE_BACKUP_LIMIT");
    qputenv("XDG_DATA_HOME", avant);
}

TEST_F(CommandesPeripherique, CtrlMProgrammeLaMemoireEnModePageEtOctetParOctet) {
    struct Cas {
        const char* item;  // the write-mode item chosen first
        bool modePage;
        long long cycles;
    };
    for (const Cas& c :
         {Cas{"OptionModePageNon", false, 2048}, Cas{"OptionModePageOui", true, 128}}) {
        SCOPED_TRACE(c.item);
        Action(fenetre, c.item)->trigger();
        EXPECT_EQ(etat.ModePage, c.modePage);
        EXPECT_TRUE(Action(fenetre, c.item)->isChecked());
        RemplirBuffer([&](int i) { return i ^ (c.modePage ? 0x5A : 0xA5); });
        const long long avant = banc.Puce().Stats().CyclesEcriture;
        Oublier();

        Touche(Qt::Key_M);

        EXPECT_EQ(banc.Puce().Stats().CyclesEcriture - avant, c.cycles);
        EXPECT_TRUE(std::equal(etat.Buffer.begin(), etat.Buffer.begin() + 2048,
                               banc.Puce().Contenu().begin()));
        ASSERT_EQ(repondeur.boites.size(), 1u);
        const BoiteVue& b = repondeur.boites[0];
        EXPECT_EQ(b.texte, Reussie);
        EXPECT_EQ(b.titre, TitreMemoire);
        EXPECT_EQ(b.icone, QMessageBox::NoIcon);
        EXPECT_EQ(b.boutons, QMessageBox::Ok);
        EXPECT_EQ(b.parent, &fenetre);
        ASSERT_EQ(ouvertures.size(), 1u);
        EXPECT_TRUE(ouvertures[0].auRepos);
        EXPECT_EQ(ouvertures[0].statut, (StatutVu{"Programmation terminée", true}));
        EXPECT_EQ(ouvertures[0].barre, 2048);  // full while the box is open
        // The chip read first, then written, each named on black.
        ASSERT_GE(espion.vus.size(), 2u);
        EXPECT_EQ(espion.vus[0], (StatutVu{"Lecture avant écriture...", true}));
        EXPECT_EQ(espion.vus[1], (StatutVu{"Programmation en cours", true}));
        VerifierFin();
    }
}

TEST_F(CommandesPeripherique, CtrlCCompareEtDitCombienDOctetsDifferent) {
    RemplirPuce();
    RemplirBuffer(Motif);
    struct Cas {
        std::vector<int> differents;
        const char* texte;
        StatutVu apres;  // once the box is closed: the grid on the first difference
    };
    const Cas cas[] = {
        {{}, "Aucune différence entre le buffer et l'EEPROM...", Repos},
        {{0, 0x400, 0x7FF},
         "3 octet(s) différent(s) sur un total de 2048 !",
         {"Différence 1 / 3 : $0000", false}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        for (int i : c.differents) {
            etat.Buffer[static_cast<std::size_t>(i)] ^= 0xFF;
        }
        etat.Buffer[2048] ^= 0xFF;  // beyond the memory: plays no part
        etat.Buffer.Publier();
        const auto avant = etat.Buffer;
        Oublier();

        Touche(Qt::Key_C);

        ASSERT_EQ(repondeur.boites.size(), 1u);
        EXPECT_EQ(repondeur.boites[0].texte, c.texte);
        EXPECT_EQ(repondeur.boites[0].titre, TitreComparaison);
        EXPECT_EQ(repondeur.boites[0].icone, QMessageBox::NoIcon);
        ASSERT_EQ(ouvertures.size(), 1u);
        EXPECT_TRUE(ouvertures[0].auRepos);
        EXPECT_EQ(ouvertures[0].statut, (StatutVu{"Comparaison terminée", true}));
        EXPECT_EQ(espion.vus.front(), (StatutVu{"Comparaison en cours...", true}));
        EXPECT_EQ(etat.Buffer, avant);
        EXPECT_EQ(espion.Compte(Evenement::Sorte::BufferModifie), 0);
        VerifierFin(c.apres);
    }
}

TEST_F(CommandesPeripherique, CtrlPProgrammeLOctetSelectionneSeulement) {
    RemplirPuce();
    const auto puceAvant = banc.Puce().Contenu();
    RemplirBuffer([](int) { return 0x00; });
    etat.Buffer[0x23] = 0x5A;
    fenetre.AfficherBuffer();
    Grille().AllerA(D::ColonneCaracDe(0x23), D::LigneDe(0x23));  // the character side too
    ASSERT_EQ(etat.IndexSelection, 0x23);
    Oublier();

    Touche(Qt::Key_P);

    auto attendu = puceAvant;
    attendu[0x23] = 0x5A;
    EXPECT_EQ(banc.Puce().Contenu(), attendu);
    EXPECT_EQ(banc.Puce().Stats().CyclesEcriture, 1);
    ASSERT_EQ(repondeur.boites.size(), 1u);
    EXPECT_EQ(repondeur.boites[0].texte, Reussie);
    EXPECT_EQ(repondeur.boites[0].titre, TitreOctet);
    ASSERT_EQ(ouvertures.size(), 1u);
    EXPECT_TRUE(ouvertures[0].auRepos);
    EXPECT_EQ(ouvertures[0].statut, (StatutVu{"Programmation terminée", true}));
    VerifierFin();
}

// Every menu item, shortcut and toolbar button reaches its command.
TEST_F(CommandesPeripherique, ChaqueCommandeParSonMenuSonRaccourciEtSonBouton) {
    RemplirPuce();
    struct Cas {
        const char* nom;
        std::function<void(CommandesPeripherique&)> lancer;
        const char* statut;  // the first status text
        const char* titre;   // the box, or none
    };
    auto item = [](const char* n) {
        return [n](CommandesPeripherique& t) { Action(t.fenetre, n)->trigger(); };
    };
    auto bouton = [](const char* n) { return [n](CommandesPeripherique& t) { t.Cliquer(n); }; };
    auto touche = [](Qt::Key k) { return [k](CommandesPeripherique& t) { t.Touche(k); }; };
    const Cas cas[] = {
        {"OptionLire", item("OptionLire"), "Lecture de la mémoire...", nullptr},
        {"BoutonLire", bouton("BoutonLire"), "Lecture de la mémoire...", nullptr},
        {"OptionProgramMem", item("OptionProgramMem"), "Lecture avant écriture...", TitreMemoire},
        {"BoutonProgMem", bouton("BoutonProgMem"), "Lecture avant écriture...", TitreMemoire},
        {"OptionProgramOctet", item("OptionProgramOctet"), "Programmation en cours", TitreOctet},
        {"BoutonProgOctet", bouton("BoutonProgOctet"), "Programmation en cours", TitreOctet},
        {"Ctrl+P", touche(Qt::Key_P), "Programmation en cours", TitreOctet},
        {"Comparer1", item("Comparer1"), "Comparaison en cours...", TitreComparaison},
        {"BoutonComparer", bouton("BoutonComparer"), "Comparaison en cours...", TitreComparaison},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Oublier();
        c.lancer(*this);
        ASSERT_FALSE(espion.vus.empty());
        EXPECT_EQ(espion.vus.front().texte, c.statut);
        ASSERT_EQ(repondeur.boites.size(), c.titre ? 1u : 0u);
        if (c.titre) {
            EXPECT_EQ(repondeur.boites[0].titre, c.titre);
        }
        VerifierFin();
    }
}

// An empty socket: every command says so, with the adapter already off.
TEST(CommandesPeripheriqueSansPuce, ChaqueEchecAffichesonMessageAdaptateurCoupe) {
    PosteFenetre p(AdresseLPT1, "");
    p.RemplirBuffer([](int i) { return i; });
    struct Cas {
        Qt::Key touche;
        const char* statut;  // while the box is open
        const char* texte;
        const char* titre;
    };
    const Cas cas[] = {
        {Qt::Key_L, "Lecture de la mémoire...",
         "Lecture impossible :\nVérifiez que l'insertion de la mémoire est correcte.\n",
         "Attention, erreur de lecture !"},
        {Qt::Key_M, "Programmation terminée", Absente, TitreMemoire},
        {Qt::Key_P, "Programmation terminée", Absente, TitreOctet},
        {Qt::Key_C, "Comparaison terminée", "Erreur de communication avec la mémoire...",
         TitreComparaison},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.titre);
        const auto buffer = p.etat.Buffer;
        const std::string cellule = p.fenetre.TexteCellule(D::ColonneHexaDe(5), D::LigneDe(5));
        p.Oublier();

        p.Touche(c.touche);

        ASSERT_EQ(p.repondeur.boites.size(), 1u);
        EXPECT_EQ(p.repondeur.boites[0].texte, c.texte);
        EXPECT_EQ(p.repondeur.boites[0].titre, c.titre);
        EXPECT_EQ(p.repondeur.boites[0].icone, QMessageBox::NoIcon);
        ASSERT_EQ(p.ouvertures.size(), 1u);
        EXPECT_TRUE(p.ouvertures[0].auRepos);
        EXPECT_EQ(p.ouvertures[0].statut, (StatutVu{c.statut, true}));
        EXPECT_LT(p.ouvertures[0].barre, 2048);
        EXPECT_EQ(p.etat.Buffer, buffer);
        EXPECT_EQ(p.fenetre.TexteCellule(D::ColonneHexaDe(5), D::LigneDe(5)), cellule);
        EXPECT_EQ(p.espion.Compte(Evenement::Sorte::BufferModifie), 0);
        EXPECT_TRUE(p.banc.AuRepos());
        EXPECT_EQ(p.Barre()->value(), 0);
        EXPECT_EQ(p.espion.StatutAffiche(), Repos);
    }
}

}  // namespace
}  // namespace valdorne::test
