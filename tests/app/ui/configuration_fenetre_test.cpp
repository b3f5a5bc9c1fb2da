// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file as the program lives with it: read when the main window is
// created, written when it closes, in the working folder.
#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "files/outils_fichiers.h"
#include "session_fixture.h"

namespace valdorne::test {
namespace {

using Octets = std::vector<std::uint8_t>;

// The 12 bytes: four codes, then Left and Top little-endian.
Octets Fichier(const char codes[5], std::int32_t gauche, std::int32_t haut) {
    // The array parameter holds four codes and the closing NUL of the literal; only the four codes
    // are copied, or the file would be 13 bytes long.
    Octets o(codes, codes + 4);
    for (const std::int32_t v : {gauche, haut}) {
        for (int i = 0; i < 4; ++i) {
            // The cast to unsigned keeps the shift plain for a negative position too. The lowest
            // byte goes first: 100 gives 64 00 00 00 in hexadecimal.
            o.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        }
    }
    return o;
}

struct ConfigurationFenetre : ::testing::Test, ProgrammeSimule {
    ConfigurationFenetre() : ProgrammeSimule(false) {}

    std::string Chemin() { return travail.Chemin("D2A-DAR.CFG"); }
    bool Coche(const char* item) { return Action(Fenetre(), item)->isChecked(); }
    QComboBox* Combo() { return Controle<QComboBox>("ComboBox"); }
    // Asks the grid's model for the displayed text, so a test sees the effect of the character set
    // and not just the state's value.
    QString CaractereVu(int colonne, int ligne) {
        const auto& m = Grille().Modele();
        return m.data(m.IndexCellule(colonne, ligne), Qt::DisplayRole).toString();
    }

    void AttendreLesDefauts() {
        EXPECT_TRUE(Coche("OptionLPT1"));
        EXPECT_EQ(Etat().AdressePort, AdresseLPT1);
        EXPECT_EQ(Etat().TypeMemoire, 6);
        EXPECT_EQ(Etat().TailleMemoire(), 2048);
        EXPECT_EQ(Combo()->currentIndex(), 6);
        EXPECT_TRUE(Coche("Option24C16"));
        EXPECT_TRUE(Etat().ModePage);
        EXPECT_TRUE(Coche("OptionModePageOui"));
        EXPECT_TRUE(Action(Fenetre(), "OptionModePageNon")->isEnabled());
        EXPECT_EQ(Etat().JeuCaracteres, JeuCarac::Ansi);
        EXPECT_TRUE(Coche("OptionCaracWin"));
        EXPECT_EQ(Grille().Modele().NombreLignes(), 129);
        EXPECT_EQ(Fenetre().pos(), QPoint(5, 5));
    }
};

// Every normal way out writes the file once the adapter is down; after a run
// on the defaults it holds "1G11", then 5 and 5.
TEST_F(ConfigurationFenetre, SansFichierLesDefautsPuisLeFichierALaSortie) {
    struct Sortie {
        const char* nom;
        std::function<void(ConfigurationFenetre&)> fermer;
    };
    // Each way out goes through a different path: a key on the grid, a click on the button, and
    // the window's own close.
    const Sortie sorties[] = {
        {"Ctrl+Q",
         [](ConfigurationFenetre& t) {
             QTest::keyClick(&t.Grille(), Qt::Key_Q, Qt::ControlModifier);
         }},
        {"BitBtn1",
         [](ConfigurationFenetre& t) {
             QTest::mouseClick(t.Controle<QWidget>("BitBtn1"), Qt::LeftButton);
         }},
        {"close box", [](ConfigurationFenetre& t) { t.Fenetre().close(); }},
    };
    for (const Sortie& s : sorties) {
        // The pass before left a file at its exit; without this removal the next start would read
        // it and no longer show the defaults.
        std::remove(Chemin().c_str());
        Demarrer();
        AttendreLesDefauts();
        EXPECT_FALSE(std::filesystem::exists(Chemin())) << s.nom << ": written before the exit";
        s.fermer(*this);
        EXPECT_FALSE(Fenetre().isVisible()) << s.nom;
        EXPECT_EQ(LireOctets(Chemin()), Fichier("1G11", 5, 5)) << s.nom;
        // The run is ended only here, as the checks above still use its window after the close.
        // The next pass starts a new one.
        session.reset();
    }
}

TEST_F(ConfigurationFenetre, LesReglagesSontRetrouvesAuDemarrageSuivant) {
    EcrireFichier(Chemin(), Fichier("2L00", 100, 50));
    Demarrer();

    EXPECT_TRUE(Coche("OptionLPT2"));
    EXPECT_FALSE(Coche("OptionLPT1"));
    EXPECT_EQ(Etat().AdressePort, AdresseLPT2);
    EXPECT_EQ(Etat().TypeMemoire, 11);
    EXPECT_EQ(Etat().TailleMemoire(), 65536);
    EXPECT_EQ(Combo()->currentIndex(), 11);
    EXPECT_EQ(Combo()->currentText(), "24C512 (64 ko)");
    EXPECT_TRUE(Coche("Option24C512"));
    EXPECT_FALSE(Coche("Option24C16"));
    // The first display already has the stored size and character set.
    EXPECT_EQ(Grille().Modele().NombreLignes(), 65536 / 16 + 1);
    EXPECT_EQ(Fenetre().TexteCellule(0, 4096), "FFF0");
    EXPECT_EQ(Etat().JeuCaracteres, JeuCarac::Oem);
    EXPECT_TRUE(Coche("OptionCaracDos"));
    EXPECT_TRUE(Controle<QRadioButton>("BoutonRadioDos")->isChecked());
    EXPECT_FALSE(Controle<QRadioButton>("BoutonRadioWin")->isChecked());
    EXPECT_EQ(CaractereVu(19, 1), QString::fromUtf8("\u00A0"));  // $FF in OEM; ANSI shows ÿ
    EXPECT_EQ(Fenetre().BoiteCaractere()->text(), QString::fromUtf8("\u00A0"));
    EXPECT_FALSE(Grille().font().bold());
    // A 24C512 always writes pages; the stored byte mode waits for a smaller type.
    EXPECT_FALSE(Etat().ModePage);
    EXPECT_TRUE(Coche("OptionModePageOui"));
    EXPECT_FALSE(Action(Fenetre(), "OptionModePageNon")->isEnabled());
    EXPECT_EQ(Fenetre().pos(), QPoint(100, 50));
    EXPECT_EQ(QApplication::focusWidget(), &Grille());

    Action(Fenetre(), "Option24C16")->trigger();
    EXPECT_TRUE(Coche("OptionModePageNon"));
    EXPECT_TRUE(Action(Fenetre(), "OptionModePageNon")->isEnabled());
    QTest::mouseClick(Controle<QWidget>("BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(LireOctets(Chemin()), Fichier("2G00", 100, 50));
}

// The types past 64 KiB are stored as 'M' and 'N', the letters after the
// twelve's: started again, the window has the 24CM02 and its five-digit grid.
TEST_F(ConfigurationFenetre, LesGrandsTypesSontRetrouvesAuDemarrageSuivant) {
    EcrireFichier(Chemin(), Fichier("1N11", 100, 50));
    Demarrer();
    EXPECT_EQ(Etat().TypeMemoire, 13);
    EXPECT_EQ(Etat().TailleMemoire(), 262144);
    EXPECT_EQ(Combo()->currentText(), "24CM02 (256 ko)");
    EXPECT_TRUE(Coche("Option24CM02"));
    EXPECT_EQ(Grille().Modele().NombreLignes(), 262144 / 16 + 1);
    EXPECT_EQ(Fenetre().TexteCellule(0, 16384), "3FFF0");
    Action(Fenetre(), "Option24CM01")->trigger();
    QTest::mouseClick(Controle<QWidget>("BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(LireOctets(Chemin()), Fichier("1M11", 100, 50));
}

// Both contents begin with codes other than the defaults, so a program that read the part it
// understood would fail AttendreLesDefauts. One byte too many and one too few are both tried, as
// only the exact length of 12 is accepted.
TEST_F(ConfigurationFenetre, UnFichierDeLongueurFausseEstIgnore) {
    Octets treize = Fichier("2L00", 100, 50);
    treize.push_back('\n');  // an editor's line end
    Octets onze = Fichier("3A00", 100, 50);
    // Drops the high byte of Top, which is zero here: the codes and Left are still complete.
    onze.pop_back();
    for (const Octets& contenu : {treize, onze}) {
        EcrireFichier(Chemin(), contenu);
        Demarrer();
        AttendreLesDefauts();
        EXPECT_TRUE(CaractereVu(19, 1) == QString::fromUtf8("\u00FF"));
        Fenetre().close();
        // The rejected file does not block the save: closing replaces it with a full one holding
        // the defaults.
        EXPECT_EQ(LireOctets(Chemin()), Fichier("1G11", 5, 5)) << contenu.size() << " bytes";
        session.reset();
    }
}

}  // namespace
}  // namespace valdorne::test
