// SPDX-License-Identifier: GPL-3.0-or-later
// Stopping a device command from the window: Escape and the stop button end
// it at its next byte, the adapter off, with a box saying what it left; every
// other key and click waits for its end; the window works on afterwards.
#include <gtest/gtest.h>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <thread>

#include "buffer/disposition_grille.h"
#include "commun/interruption.h"
#include "poste_fenetre.h"

namespace valdorne::test {
namespace {

struct Arret : ::testing::Test, PosteFenetre {
    QPushButton* Bouton() {
        return fenetre.findChild<QPushButton*>(QStringLiteral("BoutonArreter"));
    }
    // Once the command has shown `position` on its bar (with `statut` on the
    // status line, when given): `action`, once.
    void Pendant(int position, std::function<void()> action, std::string statut = {}) {
        espion.apres = [this, position, action, statut, fait = false](const Evenement& e) mutable {
            if (!fait && e.sorte == Evenement::Sorte::ProgressionPosition && e.valeur >= position &&
                (statut.empty() || espion.StatutAffiche().texte == statut)) {
                fait = true;
                vuPendant = {Bouton()->isVisible(), Bouton()->isEnabled(),
                             Barre()->text().toStdString()};
                action();
            }
        };
    }
    struct Vu {
        bool boutonVisible = false;
        bool boutonActif = false;
        std::string texteBarre;
    } vuPendant;
};

TEST_F(Arret, EchapOuLeBoutonArreteChaqueCommandeAuOctetSuivant) {
    for (auto& c : banc.Puce().Contenu()) {
        c = 0x11;
    }
    struct Cas {
        const char* nom;
        Qt::Key touche;
        const char* debutBoite;
        const char* statut;  // the part stopped, when the command has several
    };
    const Cas commandes[] = {
        {"lecture", Qt::Key_L, "Lecture arrêtée avant la fin", ""},
        {"programmation, its read", Qt::Key_M,
         "Programmation arrêtée avant la première écriture :\nla mémoire est inchangée.",
         "Lecture avant écriture..."},
        {"programmation", Qt::Key_M, "Programmation arrêtée après ", "Programmation en cours"},
        {"comparaison", Qt::Key_C, "Comparaison arrêtée avant la fin", ""},
    };
    for (const bool parBouton : {false, true}) {
        for (const Cas& c : commandes) {
            SCOPED_TRACE(std::string(c.nom) + (parBouton ? ", Arrêter" : ", Échap"));
            RemplirBuffer([](int) { return 0x22; });
            const auto puceAvant = banc.Puce().Contenu();
            Oublier();
            Pendant(
                256,
                [&] {
                    if (parBouton) {
                        QTest::mouseClick(Bouton(), Qt::LeftButton);
                    } else {
                        QTest::keyClick(&Grille(), Qt::Key_Escape);
                    }
                },
                c.statut);

            Touche(c.touche);
            espion.apres = nullptr;

            EXPECT_TRUE(vuPendant.boutonVisible);
            EXPECT_TRUE(vuPendant.boutonActif);
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+ %( — \\d+ s restantes?)?$"))
                            .match(QString::fromStdString(vuPendant.texteBarre))
                            .hasMatch())
                << vuPendant.texteBarre;
            ASSERT_EQ(repondeur.boites.size(), 1u);
            EXPECT_EQ(repondeur.boites[0].texte.rfind(c.debutBoite, 0), 0u)
                << repondeur.boites[0].texte;
            EXPECT_EQ(repondeur.boites[0].icone, QMessageBox::Warning);
            ASSERT_EQ(ouvertures.size(), 1u);
            EXPECT_TRUE(ouvertures[0].auRepos);  // powered down before the box
            EXPECT_EQ(ouvertures[0].statut, (StatutVu{"Commande arrêtée", true}));
            // Stopped early: at most the page under way beyond what the bar showed.
            int changes = 0;
            for (std::size_t i = 0; i < puceAvant.size(); ++i) {
                changes += banc.Puce().Contenu()[i] != puceAvant[i];
            }
            EXPECT_LE(changes, 256 + 16);
            // The window stays, ready: the stop is forgotten, the bar and the button gone.
            EXPECT_EQ(interruption::Signal(), 0);
            EXPECT_FALSE(interruption::Demandee());
            EXPECT_FALSE(Bouton()->isVisible());
            EXPECT_TRUE(Barre()->text().isEmpty());
            EXPECT_EQ(Barre()->value(), 0);
            EXPECT_TRUE(fenetre.isVisible());
            EXPECT_TRUE(banc.AuRepos());
            EXPECT_EQ(QApplication::focusWidget(), &Grille());
        }
    }
    // And the next command runs to its end.
    RemplirBuffer([](int) { return 0x11; });
    Oublier();
    Touche(Qt::Key_M);
    ASSERT_EQ(repondeur.boites.size(), 1u);
    EXPECT_EQ(repondeur.boites[0].texte, "La programmation s'est correctement déroulée...");
    EXPECT_EQ(banc.Puce().Contenu()[2047], 0x11);
}

TEST_F(Arret, LaProgrammationArreteeDitJusquOuElleEstAllee) {
    RemplirBuffer([](int i) { return i & 0xFF; });
    Oublier();
    Pendant(
        512, [&] { QTest::keyClick(&Grille(), Qt::Key_Escape); }, "Programmation en cours");
    Touche(Qt::Key_M);
    espion.apres = nullptr;
    ASSERT_EQ(repondeur.boites.size(), 1u);
    const std::string& texte = repondeur.boites[0].texte;
    EXPECT_NE(texte.find(" sur 2\u202f048 :\nla mémoire est en partie écrite"), std::string::npos)
        << texte;
    EXPECT_EQ(repondeur.boites[0].titre, "Programmation de la mémoire :");
    // What the chip holds is the buffer's up to the bytes said written, its old bytes after.
    const auto& puce = banc.Puce().Contenu();
    int ecrits = 0;
    while (ecrits < 2048 && puce[static_cast<std::size_t>(ecrits)] == (ecrits & 0xFF)) {
        ++ecrits;
    }
    EXPECT_GE(ecrits, 512);
    EXPECT_LT(ecrits, 2048);
}

TEST_F(Arret, LaLectureArreteeGardeLesOctetsLusQueCtrlZRetire) {
    auto& puce = banc.Puce().Contenu();
    for (std::size_t i = 0; i < puce.size(); ++i) {
        puce[i] = static_cast<std::uint8_t>(i * 3);
    }
    RemplirBuffer([](int) { return 0xEE; });
    const auto avant = etat.Buffer;
    Oublier();
    Pendant(512, [&] { QTest::keyClick(&Grille(), Qt::Key_Escape); });
    // While the box is open, the selected byte's boxes and the caption say
    // what the grid shows.
    std::string edit1Pendant;
    QString titrePendant;
    repondeur.pendant = [&](const BoiteVue&) {
        edit1Pendant = fenetre.TexteEdit1();
        titrePendant = fenetre.windowTitle();
    };
    Touche(Qt::Key_L);
    espion.apres = nullptr;
    ASSERT_EQ(repondeur.boites.size(), 1u);
    EXPECT_EQ(repondeur.boites[0].titre, "Lecture de la mémoire :");
    ASSERT_LT(etat.IndexSelection, 512);
    EXPECT_EQ(edit1Pendant,
              QStringLiteral("%1")
                  .arg(puce[static_cast<std::size_t>(etat.IndexSelection)], 2, 16, QChar('0'))
                  .toUpper()
                  .toStdString());
    EXPECT_TRUE(titrePendant.endsWith(QStringLiteral(" *"))) << titrePendant.toStdString();
    // The start from the chip, the rest as it was.
    EXPECT_EQ(etat.Buffer[0x100], puce[0x100]);
    EXPECT_EQ(etat.Buffer[2047], 0xEE);
    EXPECT_TRUE(etat.Buffer.Modifie());  // not the chip's whole image
    Touche(Qt::Key_Z);
    EXPECT_EQ(etat.Buffer, avant);
}

TEST_F(Arret, PendantLaCommandeLesAutresTouchesEtClicsAttendent) {
    RemplirBuffer([](int) { return 0x33; });
    const auto avant = etat.Buffer;
    Oublier();
    bool ouverte = true;
    Pendant(256, [&] {
        QTest::keyClick(&Grille(), Qt::Key_F1, Qt::ControlModifier);  // a fill
        QTest::keyClick(&Grille(), Qt::Key_Q, Qt::ControlModifier);   // quit
        QTest::keyClick(&Grille(), Qt::Key_Right);
        QTest::mouseClick(fenetre.findChild<QWidget*>(QStringLiteral("BoutonLire")),
                          Qt::LeftButton);
        fenetre.close();  // the close box
        ouverte = fenetre.isVisible();
    });
    const int selection = etat.IndexSelection;

    Touche(Qt::Key_C);
    espion.apres = nullptr;

    EXPECT_TRUE(ouverte);
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_EQ(etat.IndexSelection, selection);
    EXPECT_EQ(etat.Buffer, avant);
    ASSERT_EQ(repondeur.boites.size(), 1u);  // the comparison's own, to its end
    EXPECT_EQ(repondeur.boites[0].titre, "Comparaison Buffer / Mémoire :");
    EXPECT_EQ(espion.Compte(Evenement::Sorte::ProgressionMaximum), 1);  // no read followed
}

// A key the user presses while the command runs comes through the window
// system's queue: the progress lets it in between two steps.
TEST_F(Arret, UneToucheEnFileEstEntendueEntreDeuxPas) {
    RemplirBuffer([](int) { return 0x00; });
    Oublier();
    Pendant(0, [&] {
        QCoreApplication::postEvent(
            &Grille(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        // A step as slow as a real chip's page: the queue turns at the next one.
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    });
    Touche(Qt::Key_M);
    espion.apres = nullptr;
    ASSERT_EQ(repondeur.boites.size(), 1u);
    EXPECT_EQ(repondeur.boites[0].texte.rfind("Programmation arrêtée", 0), 0u)
        << repondeur.boites[0].texte;
    EXPECT_LT(std::count(banc.Puce().Contenu().begin(), banc.Puce().Contenu().end(), 0x00), 2048);
}

}  // namespace
}  // namespace valdorne::test
