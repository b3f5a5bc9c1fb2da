// SPDX-License-Identifier: GPL-3.0-or-later
// The port test window driven with the mouse and the keyboard on the simulated
// ports, with the bus recorder watching every access it makes.

#include "bus/ui/fenetre_test_port.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "simulation/enregistreur_bus.h"
#include "simulation/ports_simules.h"

namespace valdorne {
namespace {

class TestPortOuvert : public ::testing::Test {
  protected:
    TestPortOuvert() : fenetre(ports, etat, nullptr), bips(&fenetre, &FenetreTestPort::BipEmis) {
        ports.Enregistrer(&trace);
    }

    template <typename T>
    T* Controle(const char* nom) {
        T* c = fenetre.findChild<T*>(nom);
        EXPECT_NE(c, nullptr) << nom;
        return c;
    }
    QCheckBox* Boite(int bit) { return Controle<QCheckBox>(qPrintable(QString("CCB%1").arg(bit))); }
    void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    // The byte the eight boxes show.
    int Boites() {
        int v = 0;
        for (int bit = 0; bit < 8; ++bit) {
            v |= Boite(bit)->isChecked() ? 1 << bit : 0;
        }
        return v;
    }
    std::vector<std::string> Textes() {
        std::vector<std::string> t;
        for (const char* nom : {"txtError", "txtSelected", "txtPE", "txtAcknowledge", "txtBusy"}) {
            t.push_back(Controle<QLabel>(nom)->text().toStdString());
        }
        return t;
    }
    std::vector<AccesPort> Ecritures() const {
        std::vector<AccesPort> e;
        for (const auto& a : trace.Acces()) {
            if (a.ecriture) {
                e.push_back(a);
            }
        }
        return e;
    }
    void Ouvrir() {
        fenetre.show();
        ASSERT_TRUE(fenetre.isVisible());
    }

    PortsSimules ports;
    EnregistreurBus trace;
    EtatProgramme etat;
    FenetreTestPort fenetre;
    QSignalSpy bips;
};

TEST_F(TestPortOuvert, CommeDessinee) {
    EXPECT_EQ(fenetre.windowTitle(), QString::fromUtf8(" Test du port parallèle :"));
    EXPECT_EQ(fenetre.size(), QSize(497, 264));
    EXPECT_EQ(fenetre.minimumSize(), fenetre.maximumSize());
    const auto drapeaux = fenetre.windowFlags();
    EXPECT_TRUE(drapeaux & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(drapeaux & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                             Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(fenetre.font().family(), "MS Sans Serif");

    const std::vector<std::pair<const char*, const char*>> legendes = {
        {"BRLPT1", "LPT1 ($378 / $379)"},
        {"BRLPT2", "LPT2 ($278 / $279)"},
        {"BRLPT3", "LPT3 ($3BC / 3BD)"},
    };
    for (auto [nom, texte] : legendes) {
        EXPECT_EQ(Controle<QRadioButton>(nom)->text(), QString::fromUtf8(texte));
    }
    EXPECT_EQ(Controle<QWidget>("GroupBox3")->property("title").toString(),
              QString::fromUtf8(" Port // concerné : "));
    EXPECT_EQ(Controle<QWidget>("GroupBox2")->property("title").toString(), " Sorties : ");
    EXPECT_EQ(Controle<QWidget>("GroupBox1")->property("title").toString(),
              QString::fromUtf8(" Entrées : "));
    EXPECT_EQ(Controle<QLabel>("StaticText8")->text(),
              QString::fromUtf8("Case cochée = sortie mise à '1'"));
    EXPECT_EQ(Controle<QPushButton>("BoutonLireEntrees")->text(),
              QString::fromUtf8("Lire les entrées"));
    EXPECT_EQ(Controle<QPushButton>("BoutonTestPortP")->text(), "&Retour au programme");

    // B7 to B0 left to right, each box under its bit name and pin number.
    for (int bit = 7; bit >= 0; --bit) {
        QCheckBox* boite = Boite(bit);
        EXPECT_EQ(boite->text(), QString("B%1").arg(bit));
        auto* nom = Controle<QLabel>(qPrintable(QString("EtiquetteB%1").arg(bit)));
        auto* broche = Controle<QLabel>(qPrintable(QString("EtiquetteBroche%1").arg(bit + 2)));
        EXPECT_EQ(broche->text(), QString("(%1)").arg(bit + 2));
        EXPECT_LT(nom->geometry().bottom(), boite->geometry().top());
        EXPECT_TRUE(nom->geometry().center().x() >= boite->geometry().left() &&
                    nom->geometry().center().x() <= boite->geometry().right())
            << bit;
        if (bit < 7) {
            EXPECT_GT(boite->x(), Boite(bit + 1)->geometry().right());
        }
        // The caption does not fit: the width hides it.
        EXPECT_LT(boite->width(), boite->sizeHint().width());
    }

    // The five inputs in a fixed-pitch face, one above the other, all 22 long.
    const auto textes = Textes();
    const std::vector<std::string> initiaux = {"Error (15)....... :[0]", "Selected (13).... :[0]",
                                               "Paper Error (12). :[0]", "Acknowledge (10). :[0]",
                                               "Busy (11)........ :[0]"};
    EXPECT_EQ(textes, initiaux);
    int x = -1;
    for (const char* nom : {"txtError", "txtSelected", "txtPE", "txtAcknowledge", "txtBusy"}) {
        auto* t = Controle<QLabel>(nom);
        EXPECT_EQ(t->font().family(), "Courier New");
        EXPECT_TRUE(QFontInfo(t->font()).fixedPitch())
            << QFontInfo(t->font()).family().toStdString();
        EXPECT_EQ(t->text().size(), 22);
        EXPECT_GE(t->width(), t->sizeHint().width()) << nom << " is cut";
        if (x >= 0) {
            EXPECT_EQ(t->x(), x);
        }
        x = t->x();
    }
    // Nothing sticks out of the client area.
    for (QWidget* w : fenetre.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_TRUE(fenetre.rect().contains(w->geometry())) << w->objectName().toStdString();
    }
}

TEST_F(TestPortOuvert, SOuvreSurLePortDeLaFenetrePrincipaleSansLEcrire) {
    etat.AdressePort = AdresseLPT2;
    ports.EcrirePort(0x278, 0xA9);
    ports.FixerStatut(0x278, 0x18);  // Error and Selected set, Busy bit clear
    ports.EcrirePort(0x378, 0x00);
    trace.Effacer();

    Ouvrir();
    EXPECT_EQ(fenetre.PortTest(), 0x278);
    EXPECT_TRUE(Controle<QRadioButton>("BRLPT2")->isChecked());
    EXPECT_FALSE(Controle<QRadioButton>("BRLPT1")->isChecked());
    EXPECT_FALSE(Controle<QRadioButton>("BRLPT3")->isChecked());
    EXPECT_EQ(Boites(), 0xA9);
    // Ack floats high with no adapter; Busy is shown inverted.
    EXPECT_EQ(Textes(),
              (std::vector<std::string>{"Error (15)....... :[1]", "Selected (13).... :[1]",
                                        "Paper Error (12). :[0]", "Acknowledge (10). :[1]",
                                        "Busy (11)........ :[1]"}));
    ASSERT_EQ(trace.Acces().size(), 2u);
    EXPECT_EQ(trace.Acces()[0].adresse, 0x278);
    EXPECT_EQ(trace.Acces()[1].adresse, 0x279);
    EXPECT_TRUE(Ecritures().empty()) << "setting the boxes wrote the port";
    EXPECT_EQ(fenetre.focusWidget(), Controle<QWidget>("BoutonTestPortP"));
    EXPECT_EQ(ports.Donnees(0x278), 0xA9);
}

TEST_F(TestPortOuvert, ChangerDePortIciLaisseCeluiDeLaFenetrePrincipale) {
    etat.AdressePort = AdresseLPT2;
    ports.EcrirePort(0x3BC, 0x3C);
    Ouvrir();
    trace.Effacer();

    Cliquer(Controle<QRadioButton>("BRLPT3"));
    EXPECT_EQ(fenetre.PortTest(), 0x3BC);
    EXPECT_TRUE(Controle<QRadioButton>("BRLPT3")->isChecked());
    EXPECT_FALSE(Controle<QRadioButton>("BRLPT2")->isChecked());
    EXPECT_EQ(Boites(), 0x3C);
    ASSERT_EQ(trace.Acces().size(), 2u);
    EXPECT_EQ(trace.Acces()[0].adresse, 0x3BC);
    EXPECT_EQ(trace.Acces()[1].adresse, 0x3BD);

    Cliquer(Boite(0));
    EXPECT_EQ(ports.Donnees(0x3BC), 0x3D);
    EXPECT_EQ(ports.Donnees(0x278), 0x00);
    fenetre.close();
    EXPECT_EQ(etat.AdressePort, 0x278);

    // The next opening follows the main window again.
    Ouvrir();
    EXPECT_EQ(fenetre.PortTest(), 0x278);
    EXPECT_TRUE(Controle<QRadioButton>("BRLPT2")->isChecked());
    EXPECT_FALSE(Controle<QRadioButton>("BRLPT3")->isChecked());
    etat.AdressePort = 0x1234;  // not a port: LPT1 stands in
    fenetre.close();
    Ouvrir();
    EXPECT_EQ(fenetre.PortTest(), 0x378);
    EXPECT_TRUE(Controle<QRadioButton>("BRLPT1")->isChecked());
}

TEST_F(TestPortOuvert, CocherB4aB7AlimenteLAdaptateurUneEcritureEntiereALaFois) {
    ports.BrancherAdaptateur(0x378);
    Ouvrir();
    trace.Effacer();
    std::vector<int> attendu;
    int v = 0;
    for (int bit : {4, 5, 6, 7}) {
        Cliquer(Boite(bit));
        v |= 1 << bit;
        attendu.push_back(v);
        EXPECT_EQ(ports.Donnees(0x378), v);
    }
    std::vector<int> ecrit;
    for (const auto& a : Ecritures()) {
        EXPECT_EQ(a.adresse, 0x378);
        ecrit.push_back(a.valeur);
    }
    EXPECT_EQ(ecrit, attendu);
    EXPECT_EQ(Boites(), 0xF0);
    EXPECT_EQ(bips.count(), 0);
    EXPECT_TRUE(ports.Alimente(0x378));
    EXPECT_FALSE(ports.Scl(0x378));
    EXPECT_TRUE(ports.Sda(0x378));
}

TEST_F(TestPortOuvert, AcknowledgeSuitB1SeulementQuandLesEntreesSontRelues) {
    ports.BrancherAdaptateur(0x378);
    Ouvrir();
    for (int bit : {4, 5, 6, 7, 1}) {
        Cliquer(Boite(bit));
    }
    auto* lire = Controle<QPushButton>("BoutonLireEntrees");
    auto* ack = Controle<QLabel>("txtAcknowledge");
    Cliquer(lire);
    EXPECT_EQ(ack->text(), "Acknowledge (10). :[0]");

    Cliquer(Boite(1));
    EXPECT_EQ(ack->text(), "Acknowledge (10). :[0]") << "a write does not refresh the inputs";
    Cliquer(lire);
    EXPECT_EQ(ack->text(), "Acknowledge (10). :[1]");
    EXPECT_EQ(bips.count(), 0);
}

TEST_F(TestPortOuvert, BitsDeStatutMontresCommeLesNiveauxDeLeursBroches) {
    struct Cas {
        std::uint8_t statut;
        std::vector<std::string> attendu;
    };
    const std::vector<Cas> cas = {
        {0x7F,
         {"Error (15)....... :[1]", "Selected (13).... :[1]", "Paper Error (12). :[1]",
          "Acknowledge (10). :[1]", "Busy (11)........ :[1]"}},
        {0x80,
         {"Error (15)....... :[0]", "Selected (13).... :[0]", "Paper Error (12). :[0]",
          "Acknowledge (10). :[0]", "Busy (11)........ :[0]"}},
        {0x27,  // bits 0-2 are not shown
         {"Error (15)....... :[0]", "Selected (13).... :[0]", "Paper Error (12). :[1]",
          "Acknowledge (10). :[0]", "Busy (11)........ :[1]"}},
    };
    Ouvrir();
    for (const Cas& c : cas) {
        ports.FixerStatut(0x378, c.statut);
        ports.BloquerBroche10(0x378, (c.statut & 0x40) != 0);
        ASSERT_EQ(ports.LirePort(0x379), c.statut);
        Cliquer(Controle<QPushButton>("BoutonLireEntrees"));
        EXPECT_EQ(Textes(), c.attendu) << int(c.statut);
    }
}

TEST_F(TestPortOuvert, UneEcritureQuiNeSeRelitPasBipeEtMontreLeRegistre) {
    ports.RetirerPort(0x378);  // an empty address: 0xFF whatever is written
    Ouvrir();
    EXPECT_EQ(Boites(), 0xFF);
    trace.Effacer();

    Cliquer(Boite(0));
    EXPECT_EQ(bips.count(), 1);
    EXPECT_EQ(Boites(), 0xFF) << "the boxes show what the register holds";
    ASSERT_EQ(Ecritures().size(), 1u) << "putting the boxes back wrote the port";
    EXPECT_EQ(Ecritures()[0].valeur, 0xFE);

    Cliquer(Boite(5));
    EXPECT_EQ(bips.count(), 2);
}

TEST_F(TestPortOuvert, EchapLeBoutonRetourEtLaFermetureLaissentLeRegistre) {
    ports.BrancherAdaptateur(0x378);
    struct Cas {
        const char* nom;
        std::function<void(FenetreTestPort&)> fermer;
        int resultat;
    };
    const std::vector<Cas> cas = {
        {"Escape", [](FenetreTestPort& f) { QTest::keyClick(&f, Qt::Key_Escape); }, 1},
        {"return button",
         [](FenetreTestPort& f) {
             QTest::mouseClick(f.findChild<QPushButton*>("BoutonTestPortP"), Qt::LeftButton);
         },
         1},
        {"Alt+R", [](FenetreTestPort& f) { QTest::keyClick(&f, Qt::Key_R, Qt::AltModifier); }, 1},
        {"close box", [](FenetreTestPort& f) { f.close(); }, 0},
    };
    for (const Cas& c : cas) {
        ports.EcrirePort(0x378, 0x00);
        int ecrituresALaFermeture = -1;
        QTimer::singleShot(0, &fenetre, [&] {
            // Shortcuts need the window active (it is at once offscreen, not
            // always on a bare X server).
            fenetre.activateWindow();
            (void)QTest::qWaitForWindowActive(&fenetre);
            Cliquer(Boite(7));
            Cliquer(Boite(0));
            ecrituresALaFermeture = static_cast<int>(Ecritures().size());
            c.fermer(fenetre);
        });
        QTimer gardien;  // never hang the run on a window that did not close
        gardien.setSingleShot(true);
        QObject::connect(&gardien, &QTimer::timeout, &fenetre, [&] { fenetre.done(-1); });
        gardien.start(5000);
        const int resultat = fenetre.exec();
        gardien.stop();
        EXPECT_EQ(resultat, c.resultat) << c.nom;
        EXPECT_FALSE(fenetre.isVisible()) << c.nom;
        EXPECT_EQ(static_cast<int>(Ecritures().size()), ecrituresALaFermeture)
            << c.nom << ": closing wrote the port";
        EXPECT_EQ(ports.Donnees(0x378), 0x81) << c.nom;
    }
}

}  // namespace
}  // namespace valdorne
