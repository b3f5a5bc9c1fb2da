// SPDX-License-Identifier: GPL-3.0-or-later
// The command line, and the session it builds: backend, chip image, windows.
#include "app/options.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <random>

#include "acces_fenetre.h"
#include "app/conduite_peripherique.h"
#include "app/fenetre_aide.h"
#include "app/fenetre_apropos.h"
#include "app/fenetre_principale.h"
#include "app/fenetre_schema.h"
#include "app/session.h"
#include "buffer/disposition_grille.h"
#include "buffer/ui/grille_octets.h"
#include "bus/ui/fenetre_test_port.h"
#include "dossier_travail.h"
#include "eeprom/catalogue.h"
#include "eeprom/commandes.h"
#include "repondeur_boites.h"
#include "simulation/eeprom_simulee.h"
#include "simulation/simulation.h"

namespace valdorne {
namespace {

// A refused --i2c names what was given, printable, and nothing when nothing was.
TEST(Options, UnBusI2cRefuseEstDitTelQuIlAEteDonne) {
    const std::string debut = "--i2c needs an I2C bus, such as /dev/i2c-1 or i2c-1";
    EXPECT_EQ(LireOptions({"--i2c"}).Erreur, debut);
    EXPECT_EQ(LireOptions({"--i2c", "bus\x1b[2J"}).Erreur, debut + ", not 'bus\\x1b[2J'");
}

TEST(Options, LignesDeCommande) {
    struct Cas {
        std::vector<std::string> arguments;
        bool simulation;
        std::string type, image, fichier;
        bool erreur;
    };
    const Cas cas[] = {
        {{}, false, "24C16", "", "", false},
        {{"--simulation"}, true, "24C16", "", "", false},
        {{"--simulation=24c512"}, true, "24C512", "", "", false},
        {{"--simulation=PCF8582", "--image", "/tmp/x.bin"},
         true,
         "PCF8582",
         "/tmp/x.bin",
         "",
         false},
        {{"--image=/tmp/y.bin", "--simulation"}, true, "24C16", "/tmp/y.bin", "", false},
        {{"--simulation=24C99"}, false, "", "", "", true},
        {{"--simulation="}, false, "", "", "", true},
        {{"--image", "/tmp/x.bin"}, false, "", "", "", true},  // only with the simulator
        {{"--simulation", "--image"}, false, "", "", "", true},
        {{"--simulation", "--image="}, false, "", "", "", true},
        {{"--bogus"}, false, "", "", "", true},
        // One file to open, anywhere on the line; after --, even one named like an option.
        {{"fichier.bin"}, false, "24C16", "", "fichier.bin", false},
        {{"--simulation", "m.hex", "--data-folder"}, true, "24C16", "", "m.hex", false},
        {{"--", "--help"}, false, "24C16", "", "--help", false},
        {{"-x.bin"}, false, "", "", "", true},
        {{"a.bin", "b.bin"}, false, "", "", "", true},
        {{""}, false, "", "", "", true},
    };
    for (const Cas& c : cas) {
        const LectureOptions l = LireOptions(c.arguments);
        std::string ligne;
        for (const auto& a : c.arguments) {
            ligne += "'" + a + "' ";
        }
        EXPECT_EQ(!l.Erreur.empty(), c.erreur) << ligne << ": " << l.Erreur;
        if (!c.erreur) {
            EXPECT_EQ(l.Options.Simulation, c.simulation) << ligne;
            EXPECT_EQ(l.Options.TypeSimulation, c.type) << ligne;
            EXPECT_EQ(l.Options.Image, c.image) << ligne;
            EXPECT_EQ(l.Options.Fichier, c.fichier) << ligne;
        }
    }
    // Numbers of the bus options: whole, in range, and only where they apply.
    struct CasNombre {
        std::vector<std::string> arguments;
        long long tempsAcces;  // -1: refused
        long long lenteur = 1;
    };
    const CasNombre nombres[] = {
        {{"--simulation", "--access-time", "150"}, 150},
        {{"--access-time=1000000", "--simulation"}, 1000000},
        {{"--simulation", "--access-time=0"}, -1},
        {{"--simulation", "--access-time", "1000001"}, -1},
        {{"--simulation", "--access-time", "15O"}, -1},
        {{"--simulation", "--access-time", "-5"}, -1},
        {{"--simulation", "--access-time"}, -1},
        {{"--access-time", "150"}, -1},  // a real port's speed is measured, not set
        {{"--slow", "4"}, 0, 4},
        {{"--simulation", "--slow=100"}, 0, 100},
        {{"--slow", "0"}, -1},
        {{"--slow", "101"}, -1},
        {{"--slow", "2x"}, -1},
        {{"--slow"}, -1},
        {{"--i2c", "i2c-1", "--slow", "2"}, -1},  // the kernel sets that bus's clock
        {{"--i2c", "i2c-1", "--fast-bus"}, -1},
    };
    for (const CasNombre& c : nombres) {
        const LectureOptions l = LireOptions(c.arguments);
        const std::string ligne = c.arguments[0] + " " + c.arguments.back();
        EXPECT_EQ(!l.Erreur.empty(), c.tempsAcces < 0) << ligne << ": " << l.Erreur;
        if (c.tempsAcces >= 0) {
            EXPECT_EQ(l.Options.TempsAccesNs, c.tempsAcces) << ligne;
            EXPECT_EQ(l.Options.Lenteur, c.lenteur) << ligne;
        }
    }

    EXPECT_TRUE(LireOptions({"--simulation", "--fast-bus"}).Options.BusRapide);
    EXPECT_FALSE(LireOptions({"--simulation"}).Options.BusRapide);
    EXPECT_TRUE(LireOptions({"--data-folder"}).Options.DossierDonnees);
    EXPECT_FALSE(LireOptions({}).Options.DossierDonnees);

    // Looked for before Qt reads the line, so that neither needs a display.
    EXPECT_TRUE(DemandeAide({"--simulation", "--help"}));
    EXPECT_TRUE(DemandeAide({"-h"}));
    EXPECT_FALSE(DemandeAide({"--simulation"}));
    EXPECT_FALSE(DemandeAide({"--", "--help"}));
    EXPECT_TRUE(DemandeVersion({"f.bin", "--version"}));
    EXPECT_FALSE(DemandeVersion({"--", "--version"}));
    const std::string aide = TexteAide("valdorne");
    for (const char* mot :
         {"--simulation[=TYPE]", "--image IMAGE", "--access-time NS", "--slow N", "--fast-bus",
          "24C512", "0xFF", "--help", "--version", "--data-folder", "[FILE]", ".ihx"}) {
        EXPECT_NE(aide.find(mot), std::string::npos) << mot;
    }
    // --simulation's types are the catalogue's, the last ones added included.
    const std::size_t debut = aide.find("--simulation[=TYPE]  ");
    const std::string simulation = aide.substr(debut, aide.find("--image IMAGE") - debut);
    for (const EntreeMemoire& e : CatalogueMemoires) {
        EXPECT_NE(simulation.find(std::string(e.Type)), std::string::npos) << e.Type;
    }
}

struct Dossier : ::testing::Test {
    Dossier() {
        QApplication::setQuitOnLastWindowClosed(false);
        qputenv("XDG_DATA_HOME", dossier.path().toLocal8Bit());
    }
    ~Dossier() override { qputenv("XDG_DATA_HOME", avant); }
    std::string Chemin(const char* nom) const { return dossier.filePath(nom).toStdString(); }
    const QByteArray avant = qgetenv("XDG_DATA_HOME");
    QTemporaryDir dossier;
    test::DossierTravail travail;  // where the window looks for its settings
};

std::vector<std::uint8_t> Lire(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

TEST_F(Dossier, ImageChargeeEtRendueALaFin) {
    const std::string image = Chemin("puce.bin");
    {
        std::ofstream f(image, std::ios::binary);
        f << "ABC";  // a short file fills the start
    }
    OptionsValdorne o;
    o.Simulation = true;
    o.TypeSimulation = "24C02";
    o.Image = image;
    {
        SessionValdorne session(o);
        ASSERT_NE(session.PuceSimulee(), nullptr);
        const auto& contenu = session.PuceSimulee()->Contenu();
        ASSERT_EQ(contenu.size(), 256u);
        EXPECT_EQ(contenu[0], 'A');
        EXPECT_EQ(contenu[2], 'C');
        EXPECT_EQ(contenu[3], 0xFF);
        session.PuceSimulee()->Contenu()[10] = 0x42;
        // The type not given on the line: the window keeps its own.
        EXPECT_EQ(session.Etat().TypeMemoire, TypeMemoireParDefaut);
    }
    const auto relu = Lire(image);
    ASSERT_EQ(relu.size(), 256u);
    EXPECT_EQ(relu[0], 'A');
    EXPECT_EQ(relu[10], 0x42);
}

// --simulation=TYPE selects TYPE over the settings file, as the command line
// does; plain --simulation leaves the settings' type. A read of the 24C16 in
// the socket as a 24C64 says on the status line that it wrapped round.
TEST_F(Dossier, LeTypeSimuleEstChoisiEtUneLectureRepeteeLeDit) {
    const auto lu = [](const char* ligne) {
        const LectureOptions l = LireOptions({ligne});
        EXPECT_TRUE(l.Erreur.empty()) << l.Erreur;
        return std::make_pair(l.Options.TypeSimulation, l.Options.TypeSimulationDonne);
    };
    EXPECT_EQ(lu("--simulation=24c64"), std::make_pair(std::string("24C64"), true));
    EXPECT_EQ(lu("--simulation"), std::make_pair(std::string("24C16"), false));

    {
        std::ofstream cfg("D2A-DAR.CFG", std::ios::binary);
        cfg.write("1D11\x05\0\0\0\x05\0\0\0", 12);  // LPT1, 24C02 (index 3)
    }
    OptionsValdorne o;
    o.Simulation = true;
    o.Image = Chemin("puce64.bin");
    o.TypeSimulation = "24C64";
    o.TypeSimulationDonne = true;
    {
        SessionValdorne session(o);
        EXPECT_EQ(session.Etat().TypeMemoire, IndexTypeMemoire("24C64"));
        EXPECT_EQ(session.Etat().TailleMemoire(), 8192);
        EXPECT_EQ(session.Principale().findChild<QComboBox*>("ComboBox")->currentText(),
                  "24C64 (8 ko)");
        EXPECT_TRUE(test::Action(session.Principale(), "Option24C64")->isChecked());
        EXPECT_EQ(session.Principale().Grille()->Modele().NombreLignes(), 8192 / 16 + 1);
    }
    o.TypeSimulationDonne = false;
    {
        SessionValdorne session(o);
        EXPECT_EQ(session.Etat().TypeMemoire, IndexTypeMemoire("24C02")) << "the settings' type";
    }

    o.TypeSimulation = "24C16";
    o.Image = Chemin("puce16.bin");
    SessionValdorne session(o);
    test::RepondeurBoites repondeur;
    std::mt19937 hasard(7);
    for (auto& octet : session.PuceSimulee()->Contenu()) {
        octet = static_cast<std::uint8_t>(hasard());
    }
    FenetrePrincipale& f = session.Principale();
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    auto* statut = f.findChild<QLabel*>("StaticTextInfo");
    f.ChoixMemoire(IndexTypeMemoire("24C64"), false);
    QTest::keyClick(f.Grille(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(repondeur.boites.empty()) << "said without a box";
    EXPECT_EQ(statut->text(), QString::fromUtf8("Répété tous les 2 ko"));
    EXPECT_EQ(statut->palette().color(QPalette::WindowText),
              f.palette().color(QPalette::WindowText))
        << "a note at rest reads dark on grey, not yellow";
    EXPECT_EQ(statut->toolTip(),
              QString::fromUtf8("Les données lues se répètent tous les 2048 octets, moins que "
                                "les 8192 d'une 24C64 : la puce est peut-être plus petite (une "
                                "24C16 ?)."));
    // The right type: nothing to say, the note and its hint gone.
    f.ChoixMemoire(IndexTypeMemoire("24C16"), false);
    QTest::keyClick(f.Grille(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(statut->text(), QString());
    EXPECT_EQ(statut->toolTip(), QString());
}

TEST_F(Dossier, LesReglagesDuBusArriventAuPortEtAuLien) {
    OptionsValdorne o;
    o.Simulation = true;
    o.Image = Chemin("rapide.bin");
    o.TempsAccesNs = 150;
    o.Lenteur = 2;
    o.BusRapide = true;
    SessionValdorne session(o);
    PortsSimules& ports = session.Simulee()->Ports();
    EXPECT_EQ(ports.TempsAccesNs, 150);
    EXPECT_EQ(session.Etat().Bus.Lenteur, 2);
    EXPECT_TRUE(session.Etat().Bus.Rapide);
    // A read as the window runs it: on a 150 ns port, on the fast bus, twice
    // the phases the 24C16 needs, and the chip sees its datasheet kept.
    session.PuceSimulee()->Contenu()[9] = 0x99;
    test::EcranEnregistreur ecran;
    conduite::LectureMemoire(session.Etat(), ports, ecran);
    EXPECT_TRUE(ecran.Messages().empty());
    EXPECT_EQ(session.Etat().Buffer[9], 0x99);
    EXPECT_EQ(session.PuceSimulee()->NombreViolations(), 0);
    EXPECT_GT(ports.NombreAcces(), 2 * 117088) << "a 24C16 read is 117088 accesses as counted";
}

// A start that fails (here a folder given as the chip's image) says why in
// the exception box and ends with a non-zero status.
TEST_F(Dossier, UnDemarrageRateSortEnErreur) {
    test::RepondeurBoites repondeur;
    OptionsValdorne o;
    o.Simulation = true;
    o.Image = dossier.path().toStdString();
    EXPECT_EQ(ExecuterSession(o), 1);
    ASSERT_EQ(repondeur.boites.size(), 1u);
    EXPECT_EQ(repondeur.boites[0].texte, o.Image + ": is a directory, not a file");
    EXPECT_EQ(repondeur.boites[0].icone, QMessageBox::Critical);
}

TEST_F(Dossier, FichierAbsentPuceVierge) {
    OptionsValdorne o;
    o.Simulation = true;
    o.Image = Chemin("neuve.bin");
    {
        SessionValdorne session(o);
        const auto& contenu = session.PuceSimulee()->Contenu();
        EXPECT_EQ(contenu.size(), 2048u);
        EXPECT_TRUE(std::all_of(contenu.begin(), contenu.end(), [](auto b) { return b == 0xFF; }));
    }
    EXPECT_EQ(Lire(o.Image).size(), 2048u);
}

TEST_F(Dossier, SansImageUnFichierDeDemonstrationDansLeDossierDeLUtilisateur) {
    OptionsValdorne o;
    o.Simulation = true;
    std::string chemin;
    {
        SessionValdorne session(o);
        chemin = session.Image();
        EXPECT_EQ(chemin.rfind(dossier.path().toStdString(), 0), 0u) << chemin;
        const auto& contenu = session.PuceSimulee()->Contenu();
        EXPECT_EQ(std::string(contenu.begin(), contenu.begin() + 8), "Valdorne");
        session.PuceSimulee()->Contenu()[0] = 'v';
    }
    // Seeded once only: the next run finds what the last one left.
    SessionValdorne encore(o);
    EXPECT_EQ(encore.Image(), chemin);
    EXPECT_EQ(encore.PuceSimulee()->Contenu()[0], 'v');
}

TEST_F(Dossier, LesFenetresSeRemplacent) {
    OptionsValdorne o;
    o.Simulation = true;
    o.Image = Chemin("f.bin");
    SessionValdorne session(o);
    FenetrePrincipale& principale = session.Principale();
    // Created hidden, in their order.
    EXPECT_FALSE(session.Schema().isVisible());
    EXPECT_FALSE(session.APropos().isVisible());
    EXPECT_FALSE(session.Aide().isVisible());
    EXPECT_FALSE(session.TestPort().isVisible());
    EXPECT_EQ(session.TestPort().windowTitle(), QString::fromUtf8(" Test du port parallèle :"));
    principale.show();

    struct Cas {
        const char* item;
        QWidget* fenetre;
        const char* retour;
    };
    const Cas cas[] = {{"SchemaElectrique", &session.Schema(), "BoutonRetour"},
                       {"Aide", &session.Aide(), "BoutonRetour3"},
                       {"APropos", &session.APropos(), "BoutonRetour2"}};
    for (const Cas& c : cas) {
        test::Action(principale, c.item)->trigger();
        EXPECT_TRUE(c.fenetre->isVisible()) << c.item;
        EXPECT_FALSE(principale.isVisible()) << c.item;
        principale.Grille()->AllerA(5, 5);
        c.fenetre->findChild<QPushButton*>(c.retour)->click();
        EXPECT_TRUE(principale.isVisible()) << c.item;
        EXPECT_FALSE(c.fenetre->isVisible()) << c.item;
        EXPECT_EQ(principale.focusWidget(), principale.Grille()) << c.item;
    }
    // The toolbar buttons do the same.
    QTest::mouseClick(principale.findChild<QWidget*>("BoutonSchema"), Qt::LeftButton);
    EXPECT_TRUE(session.Schema().isVisible());
    // Its close box gives the main window back rather than leaving none.
    session.Schema().close();
    EXPECT_TRUE(principale.isVisible());
    EXPECT_FALSE(session.Schema().isVisible());
}

// --data-folder: the data folder is made and becomes the working folder; a
// relative FILE still names the file of the folder the program started in.
TEST_F(Dossier, DossierDonneesDevientLeDossierDeTravail) {
    const QString donnees = dossier.filePath("donnees");
    qputenv("XDG_DATA_HOME", donnees.toLocal8Bit());
    OptionsValdorne o;
    o.Fichier = "image.bin";
    o.DossierDonnees = true;
    EXPECT_EQ(PreparerDossierTravail(o), "");
    EXPECT_EQ(o.Fichier, travail.Chemin("image.bin"));
    EXPECT_EQ(QDir::currentPath(), QDir(donnees + "/valdorne").canonicalPath());

    // Without the option the working folder stays.
    QDir::setCurrent(travail.Dossier());
    OptionsValdorne sans;
    EXPECT_EQ(PreparerDossierTravail(sans), "");
    EXPECT_EQ(QDir::currentPath(), QDir(travail.Dossier()).canonicalPath());
}

TEST_F(Dossier, DossierDonneesImpossibleLeDossierCourantReste) {
    const std::string fichier = Chemin("pas-un-dossier");
    std::ofstream(fichier) << "x";
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(fichier));
    OptionsValdorne o;
    o.DossierDonnees = true;
    const std::string probleme = PreparerDossierTravail(o);
    EXPECT_NE(probleme.find(fichier + "/valdorne"), std::string::npos) << probleme;
    EXPECT_EQ(QDir::currentPath(), QDir(travail.Dossier()).canonicalPath());
}

// valdorne FILE: once the window is up, the open command's load and report box.
TEST_F(Dossier, FichierDeLaLigneOuvertAuDemarrage) {
    const std::string image = Chemin("tv.bin");
    std::ofstream(image, std::ios::binary) << std::string("T\x00", 2);
    OptionsValdorne o;
    o.Simulation = true;
    o.Image = Chemin("puce.bin");
    o.Fichier = image;
    SessionValdorne session(o);
    test::RepondeurBoites repondeur;
    bool fenetreVisible = false;
    repondeur.pendant = [&](const test::BoiteVue&) {
        fenetreVisible = session.Principale().isVisible();
    };
    session.Principale().show();
    for (int i = 0; i < 500 && repondeur.boites.empty(); ++i) {
        QTest::qWait(5);
    }
    ASSERT_EQ(repondeur.boites.size(), 1u);
    EXPECT_EQ(repondeur.boites[0].titre, "Ouverture du fichier :");
    EXPECT_EQ(repondeur.boites[0].texte.rfind("2 octets lus.", 0), 0u) << repondeur.boites[0].texte;
    EXPECT_TRUE(fenetreVisible);
    EXPECT_EQ(session.Etat().Buffer[0], 'T');
    EXPECT_EQ(session.Etat().Buffer[1], 0);
    EXPECT_EQ(session.Principale().TexteCellule(DispositionGrille::PremiereHexa, 1), "54");
    EXPECT_EQ(session.Principale().windowTitle().toStdString(), " Valdorne  /  Fichier \"tv.bin\"");
    EXPECT_EQ(session.Fichiers().NomFichier, image);
}

// An S-record given as FILE loads as its records, whatever its name, and the
// next save proposes the S-record filter.
TEST_F(Dossier, SRecordDeLaLigneChargeSesDonnees) {
    const std::string image = Chemin("reglages.txt");
    std::ofstream(image, std::ios::binary) << "S0030000FC\nS107001001020304DE\nS9030000FC\n";
    OptionsValdorne o;
    o.Simulation = true;
    o.Image = Chemin("puce.bin");
    o.Fichier = image;
    SessionValdorne session(o);
    test::RepondeurBoites repondeur;
    session.Principale().show();
    for (int i = 0; i < 500 && repondeur.boites.empty(); ++i) {
        QTest::qWait(5);
    }
    ASSERT_EQ(repondeur.boites.size(), 1u);
    EXPECT_EQ(repondeur.boites[0].texte, "L'analyse du fichier s'est terminée avec succés !");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(session.Etat().Buffer[static_cast<std::size_t>(0x10 + i)], i + 1);
    }
    EXPECT_EQ(session.Etat().Buffer[0], 0xFF);
    EXPECT_EQ(session.Principale().TexteCellule(DispositionGrille::PremiereHexa, 2), "01");
    EXPECT_EQ(session.Fichiers().FiltreSauver, 6);
}

}  // namespace
}  // namespace valdorne
