// SPDX-License-Identifier: GPL-3.0-or-later
// The window beyond its design size and its first menus: it grows, goes to
// an address, opens a dropped file and the recent ones, and keeps the port
// test window off its bottom row.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QUrl>
#include <fstream>

#include "app/dialogue_adresse.h"
#include "app/reglages_fenetre.h"
#include "app/zone_extensible.h"
#include "buffer/disposition_grille.h"
#include "bus/ui/fenetre_test_port.h"
#include "fenetre_fixture.h"
#include "repondeur_boites.h"
#include "session_fixture.h"

namespace valdorne::test {
namespace {

using D = DispositionGrille;

struct Extensible : ::testing::Test, FenetreSimulee {
    QWidget* W(const char* nom) { return Controle<QWidget>(nom); }
    std::pair<int, int> Courante() { return {Grille().Colonne(), Grille().Ligne()}; }
    // Rows of data the grid shows whole.
    int LignesVisibles() {
        return Grille().viewport()->height() / Grille().verticalHeader()->defaultSectionSize();
    }
    std::string Fichier(const char* nom, const std::string& contenu) {
        const std::string chemin = travail.Chemin(nom);
        std::ofstream(chemin, std::ios::binary) << contenu;
        return chemin;
    }
    QStringList NomsRecents() {
        QStringList noms;
        for (QAction* a : fenetre.ItemsRecents()) {
            noms.push_back(a->text());
        }
        return noms;
    }
    RepondeurBoites repondeur;
};

// ---- growing -------------------------------------------------------------------

TEST(ZoneExtensible, PlaceSelonLAncrage) {
    const QRect c(10, 20, 100, 30);
    const QSize gain(50, 200);
    EXPECT_EQ(PlaceAncree(c, Fixe, gain), c);
    EXPECT_EQ(PlaceAncree(c, SuitDroite, gain), QRect(60, 20, 100, 30));
    EXPECT_EQ(PlaceAncree(c, SuitBas, gain), QRect(10, 220, 100, 30));
    EXPECT_EQ(PlaceAncree(c, SuitBas | EtireLargeur, gain), QRect(10, 220, 150, 30));
    EXPECT_EQ(PlaceAncree(c, EtireLargeur | EtireHauteur, gain), QRect(10, 20, 150, 230));
}

TEST_F(Extensible, LaGrilleMontreDesLignesDePlusEtLaRangeeDuBasSuit) {
    const int avant = LignesVisibles();
    const QRect quitter = W("BitBtn1")->geometry();
    const QRect statut = W("StaticTextInfo")->geometry();
    const QRect lire = W("BoutonLire")->geometry();
    const QSize gain(200, 340);  // 20 rows of 17 pixels and their lines

    fenetre.resize(fenetre.size() + gain);
    QApplication::processEvents();

    EXPECT_EQ(fenetre.centralWidget()->size(), QSize(617, 403) + gain);
    EXPECT_GE(LignesVisibles(), avant + 18);
    EXPECT_EQ(W("StringGrid1")->geometry(), QRect(8, 48, 601 + 200, 310 + 340));
    EXPECT_EQ(W("BitBtn1")->geometry(), quitter.translated(200, 340));
    EXPECT_EQ(W("StaticTextInfo")->geometry(), statut.translated(0, 340).adjusted(0, 0, 200, 0));
    EXPECT_EQ(W("ComboBox")->geometry().topLeft(), QPoint(384 + 200, 376 + 340));
    EXPECT_EQ(W("ProgressBar")->geometry(), QRect(8, 361 + 340, 503 + 200, 12));
    EXPECT_EQ(W("BoutonLire")->geometry(), lire) << "the toolbar stays";
    EXPECT_EQ(W("BoutonArreter")->geometry().topLeft(), QPoint(433 + 200, 357 + 340));
    // A redraw of the whole buffer (a fill, another type) leaves the legends there.
    fenetre.AfficherBuffer();
    EXPECT_EQ(W("StaticText2")->geometry().topLeft(), QPoint(210 + 200, 380 + 340));
    EXPECT_EQ(W("StaticText1")->geometry().topLeft(), QPoint(253 + 200, 380 + 340));

    // Never below its design size.
    fenetre.resize(300, 200);
    QApplication::processEvents();
    EXPECT_EQ(fenetre.centralWidget()->size(), QSize(617, 403));
    EXPECT_EQ(W("BitBtn1")->geometry(), quitter);
}

TEST_F(Extensible, LaTailleEstGardeeDUneSessionALAutre) {
    EXPECT_FALSE(TailleEnregistree().has_value()) << "a first run: the design size";
    fenetre.resize(fenetre.size() + QSize(100, 170));
    const QSize taille = fenetre.size();
    fenetre.close();
    ASSERT_EQ(TailleEnregistree(), taille);

    EtatProgramme autreEtat;
    FenetrePrincipale suivante(autreEtat, banc.ports);
    EXPECT_EQ(suivante.size(), taille);
    suivante.show();
    QApplication::processEvents();
    EXPECT_EQ(suivante.centralWidget()->size(), QSize(717, 573));
}

// ---- Home, Ctrl+Home and going to an address -----------------------------------

TEST_F(Extensible, AllerALAdresseSurLeCoteDeLaSelection) {
    fenetre.ChoixMemoire(IndexTypeMemoire("24C64"), false);
    Grille().AllerA(D::ColonneCaracDe(0x25), D::LigneDe(0x25));  // the character side
    std::vector<std::string> vus;
    std::string saisie = "$1F03";
    repondeur.autreFenetre = [&](QWidget* w) {
        auto* d = qobject_cast<DialogueAdresse*>(w);
        ASSERT_NE(d, nullptr) << w->objectName().toStdString();
        vus.push_back(d->windowTitle().toStdString());
        vus.push_back(d->Saisie()->text().toStdString());  // the selection, proposed
        struct Cas {
            const char* texte;
            bool ok;
            const char* indication;  // part of it
        };
        const Cas cas[] = {
            {"2000", false, "Hors de la mémoire : ses adresses vont de $0000 à $1FFF."},
            {"1G", false, "Chiffres hexadécimaux seulement"},
            {"", false, "Une adresse hexadécimale de $0000 à $1FFF"},
            {"1fff", true, "$1FFF"},
        };
        for (const Cas& c : cas) {
            d->Saisie()->setText(QString::fromLatin1(c.texte));
            EXPECT_EQ(d->BoutonOK()->isEnabled(), c.ok) << c.texte;
            EXPECT_TRUE(d->Indication()->text().contains(QString::fromUtf8(c.indication)))
                << c.texte << ": " << d->Indication()->text().toStdString();
        }
        d->Saisie()->clear();
        QTest::keyClicks(d->Saisie(), QString::fromStdString(saisie));
        QTest::keyClick(d->Saisie(), Qt::Key_Return);
    };

    QTest::keyClick(&Grille(), Qt::Key_G, Qt::ControlModifier);
    ASSERT_EQ(vus, (std::vector<std::string>{" Aller à l'adresse...", "$0025"}));
    EXPECT_EQ(etat.IndexSelection, 0x1F03);
    EXPECT_EQ(Courante(), std::make_pair(D::ColonneCaracDe(3), D::LigneDe(0x1F00)));
    EXPECT_EQ(Controle<QLabel>("StaticText2")->text(), "$1F03");
    EXPECT_TRUE(
        Grille().viewport()->rect().contains(Grille().visualRect(Grille().currentIndex()).center()))
        << "the byte is in sight";
    EXPECT_EQ(fenetre.focusWidget(), &Grille());

    // From the menu, "0x" as a programmer types it, then Escape: nothing moves.
    saisie = "0x10";
    Action(fenetre, "OptionAllerAdresse")->trigger();
    EXPECT_EQ(etat.IndexSelection, 0x10);
    repondeur.autreFenetre = [](QWidget* w) {
        qobject_cast<DialogueAdresse*>(w)->Saisie()->setText(QStringLiteral("100"));
        QTest::keyClick(w, Qt::Key_Escape);
    };
    QTest::keyClick(&Grille(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(etat.IndexSelection, 0x10);
}

TEST_F(Extensible, HomeEtCtrlHomeSuiventLeDefilement) {
    fenetre.ChoixMemoire(IndexTypeMemoire("24C64"), false);
    QTest::keyClick(&Grille(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(etat.IndexSelection, 0x1FFF);
    EXPECT_GT(Grille().verticalScrollBar()->value(), 0);
    QTest::keyClick(&Grille(), Qt::Key_Home);
    EXPECT_EQ(etat.IndexSelection, 0x1FF0);
    EXPECT_TRUE(fenetre.ColonneHexa());
    QTest::keyClick(&Grille(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(etat.IndexSelection, 0);
    EXPECT_EQ(Grille().verticalScrollBar()->value(), 0);
}

// ---- files dropped and recent ---------------------------------------------------

TEST(FichiersRecents, LeDernierEnTeteSansDoublonHuitAuPlus) {
    QStringList l;
    for (int i = 1; i <= 9; ++i) {
        l = AvecFichierRecent(l, QStringLiteral("/f%1").arg(i));
    }
    EXPECT_EQ(l, QStringList({"/f9", "/f8", "/f7", "/f6", "/f5", "/f4", "/f3", "/f2"}));
    l = AvecFichierRecent(l, QStringLiteral("/f5"));
    EXPECT_EQ(l, QStringList({"/f5", "/f9", "/f8", "/f7", "/f6", "/f4", "/f3", "/f2"}));
}

TEST_F(Extensible, UnFichierDeposeSOuvreCommeParOuvrir) {
    const std::string chemin = Fichier("depose.bin", "\x11\x22\x33");
    QMimeData donnees;
    donnees.setUrls({QUrl::fromLocalFile(QString::fromStdString(chemin))});
    const QPoint ou = Grille().mapTo(&fenetre, Grille().rect().center());

    QDragEnterEvent entree(ou, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&fenetre, &entree);
    ASSERT_TRUE(entree.isAccepted());
    QDropEvent depot(QPointF(ou), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&fenetre, &depot);
    EXPECT_TRUE(depot.isAccepted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !repondeur.boites.empty(); }));

    EXPECT_EQ(repondeur.boites.front().titre, "Ouverture du fichier :");
    EXPECT_EQ(repondeur.boites.front().texte.rfind("3 octets lus.", 0), 0u);
    EXPECT_EQ(etat.Buffer[0], 0x11);
    EXPECT_EQ(etat.Buffer[2], 0x33);
    EXPECT_EQ(fenetre.windowTitle(), " Valdorne  /  Fichier \"depose.bin\"");
    EXPECT_EQ(fenetre.Fichiers().NomFichier, chemin);
    EXPECT_EQ(fenetre.FichiersRecents(), QStringList{QString::fromStdString(chemin)});

    // Two files, a folder, or something not a file: refused at the door.
    const std::string autre = Fichier("autre.bin", "x");
    QMimeData deux, dossier, distant;
    deux.setUrls({QUrl::fromLocalFile(QString::fromStdString(chemin)),
                  QUrl::fromLocalFile(QString::fromStdString(autre))});
    dossier.setUrls({QUrl::fromLocalFile(travail.Dossier())});
    distant.setUrls({QUrl(QStringLiteral("https://example.org/puce.bin"))});
    for (QMimeData* refuse : {&deux, &dossier, &distant}) {
        QDragEnterEvent e(ou, Qt::CopyAction, refuse, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&fenetre, &e);
        EXPECT_FALSE(e.isAccepted()) << refuse->urls().front().toString().toStdString();
    }
}

TEST_F(Extensible, LesFichiersRecentsAuDessusDeQuitter) {
    QMenu* menu = fenetre.findChild<QMenu*>(QStringLiteral("MenuFichier"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(fenetre.ItemsRecents().empty());
    const auto visibles = [menu] {
        QList<QAction*> v;
        for (QAction* a : menu->actions()) {
            if (a->isVisible()) {
                v.push_back(a);
            }
        }
        return v;
    };
    EXPECT_EQ(visibles().size(), 4) << "no section while there is none";

    // Binary bytes: a text would be refused as neither Intel HEX nor S-record.
    const std::string a = Fichier("a.bin", "\x01\xA0");
    const std::string b = Fichier("b&c.bin", "\x02\xB0");
    const std::string vide = Fichier("vide.bin", "");
    fenetre.OuvrirChemin(a);
    fenetre.OuvrirChemin(b);
    fenetre.OuvrirChemin(vide);  // refused ("aucun octet"): not the buffer's file
    EXPECT_EQ(NomsRecents(), QStringList({"&1 b&&c.bin", "&2 a.bin"}));
    const QList<QAction*> items = visibles();
    ASSERT_EQ(items.size(), 7);
    EXPECT_EQ(items[3]->objectName(), "FichierRecent1");
    EXPECT_EQ(items[3]->toolTip().toStdString(), b);
    EXPECT_EQ(items[4]->objectName(), "FichierRecent2");
    EXPECT_TRUE(items[5]->isSeparator());
    EXPECT_EQ(items[6]->objectName(), "OptionQuitter");

    // Picked again: it opens and comes first.
    repondeur.boites.clear();
    Action(fenetre, "FichierRecent2")->trigger();
    EXPECT_EQ(etat.Buffer[0], 0x01);
    ASSERT_EQ(repondeur.boites.size(), 1u);
    EXPECT_EQ(repondeur.boites[0].titre, "Ouverture du fichier :");
    EXPECT_EQ(NomsRecents(), QStringList({"&1 a.bin", "&2 b&&c.bin"}));

    // Over changes not saved, the question first: Annuler keeps them.
    Action(fenetre, "OptionBuffer00")->trigger();
    repondeur.boites.clear();
    repondeur.reponseQuestion = QMessageBox::Cancel;
    Action(fenetre, "FichierRecent2")->trigger();
    ASSERT_EQ(repondeur.boites.size(), 1u);
    EXPECT_EQ(repondeur.boites[0].boutons,
              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(etat.Buffer[0], 0x00);
    EXPECT_EQ(NomsRecents(), QStringList({"&1 a.bin", "&2 b&&c.bin"}));
    repondeur.reponseQuestion = QMessageBox::No;
    Action(fenetre, "FichierRecent1")->trigger();
    EXPECT_EQ(etat.Buffer[0], 0x01);

    // Gone since: said, taken off the list, the buffer left alone.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(b)));
    repondeur.boites.clear();
    Action(fenetre, "FichierRecent2")->trigger();
    ASSERT_EQ(repondeur.boites.size(), 1u);
    EXPECT_EQ(
        repondeur.boites[0].texte,
        "Le fichier " + b + " n'existe plus : il est retiré de la liste des fichiers récents.");
    EXPECT_EQ(etat.Buffer[0], 0x01);
    EXPECT_EQ(NomsRecents(), QStringList({"&1 a.bin"}));

    // The list is the next window's too.
    EtatProgramme autreEtat;
    FenetrePrincipale suivante(autreEtat, banc.ports);
    EXPECT_EQ(suivante.FichiersRecents(), QStringList{QString::fromStdString(a)});
    ASSERT_EQ(suivante.ItemsRecents().size(), 1u);
}

TEST_F(Extensible, UnFichierEnregistreRejointLaListe) {
    DialoguesScriptes dialogues;
    const std::string sortie = travail.Chemin("sortie.hex");
    dialogues.reponses.push_back(ChoixFichier{sortie, 3});
    fenetre.ChangerDialogues(&dialogues);
    QTest::keyClick(&Grille(), Qt::Key_S, Qt::ControlModifier);
    fenetre.ChangerDialogues(nullptr);
    EXPECT_EQ(fenetre.FichiersRecents(), QStringList{QString::fromStdString(sortie)});
}

// ---- the port test window -------------------------------------------------------

TEST(PlaceHorsDe, AuMilieuSaufSurLaZoneLibre) {
    const QRect ecran(0, 0, 1024, 768);
    const QSize cadre(505, 296);
    struct Cas {
        QRect libre;
        QPoint attendu;
    };
    const Cas cas[] = {
        {QRect(), QPoint(259, 236)},                            // the middle
        {QRect(10, 700, 600, 30), QPoint(259, 236)},            // not in the way
        {QRect(13, 430, 607, 28), QPoint(259, 430 - 8 - 296)},  // above it
        {QRect(13, 250, 607, 28), QPoint(259, 250 + 28 + 8)},   // no room above: below
        {QRect(0, 250, 1024, 300), QPoint(259, 0)},             // no room either side
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(PlaceHorsDe(ecran, cadre, c.libre), c.attendu)
            << c.libre.y() << "+" << c.libre.height();
    }
}

TEST_F(Extensible, LeTestDuPortLaisseVoirLaLigneDEtatEtQuitter) {
    FenetreTestPort test(banc.ports, etat, &fenetre);
    fenetre.DefinirFenetres(nullptr, nullptr, nullptr, &test);
    fenetre.move(5, 5);
    QApplication::processEvents();
    QRect rangee, ouverte;
    for (const char* nom : {"StaticTextInfo", "BitBtn1"}) {
        rangee |= QRect(W(nom)->mapToGlobal(QPoint(0, 0)), W(nom)->size());
    }
    repondeur.autreFenetre = [&](QWidget* w) {
        ouverte = w->frameGeometry();
        w->close();
    };
    QTest::keyClick(&Grille(), Qt::Key_T, Qt::ControlModifier);
    ASSERT_TRUE(ouverte.isValid());
    EXPECT_FALSE(ouverte.intersects(rangee))
        << ouverte.y() << "+" << ouverte.height() << " over " << rangee.y();
}

}  // namespace
}  // namespace valdorne::test
