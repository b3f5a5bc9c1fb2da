// SPDX-License-Identifier: GPL-3.0-or-later
// Editing the buffer in the real window: the fill commands from their
// shortcuts, buttons and menu items, and the byte editor driven by key and
// mouse events sent where the user would send them.
#include "app/edition_buffer.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <set>

#include "app/boite_lecture_seule.h"
#include "app/fenetre_principale.h"
#include "buffer/disposition_grille.h"
#include "fenetre_fixture.h"
#include "repondeur_boites.h"
#include "support/ecran_enregistreur.h"

namespace valdorne::test {
namespace {

using D = DispositionGrille;
using S = Evenement::Sorte;

// Drives a simulated window with key and mouse events, then checks the buffer's bytes, the two
// edit boxes, the legends, the grid cells and the focus. The Edition fixture gives the tests a new
// window each and the helpers to select a byte, type and choose a memory size. Expected results
// sit mostly in tables: fills as functions of the index, the old byte and the selected byte, and
// editor key sequences with the state they leave. Order matters throughout: a byte is selected
// first, a value is typed into a box, and then Enter, a click or a command commits it, while
// Escape, Tab or undo drops it.
constexpr int Index = 0x123;  // row 19; hexadecimal cell column 5, character cell column 22

// A pattern no command produces by accident, so that a byte the command should
// not have touched shows it.
std::uint8_t Motif(int i) {
    // As 7 is odd, the pattern runs through 256 different values before it repeats. Byte 0 holds
    // 0x03, byte 1 holds 0x0A, and byte 37 gives 262, cut to 0x06.
    return static_cast<std::uint8_t>(i * 7 + 3);
}

// Bit reversal by other means than the program's.
std::uint8_t Inverse(std::uint8_t b) {
    int r = 0;
    for (int k = 0; k < 8; ++k) {
        // Bit k goes to bit 7 - k: 0x2D is 00101101 and comes out as 10110100, which is 0xB4.
        if (b & (1 << k)) {
            r |= 1 << (7 - k);
        }
    }
    return static_cast<std::uint8_t>(r);
}

const char* TypeDeTaille(int taille) {
    switch (taille) {
        case 16:
            return "Option24C00";
        case 256:
            return "Option24C02";
        case 2048:
            return "Option24C16";
        case 4096:
            return "Option24C32";
        // Meant for 65536. A size without a case of its own ends up here as well, and the size
        // check in ChoisirTaille then fails.
        default:
            return "Option24C512";
    }
}

// The key a character comes from on a keyboard: Qt names printable keys by
// their capital; control codes other than these four come with Ctrl.
Qt::Key ToucheDe(char16_t c) {
    switch (c) {
        case u'\r':
            return Qt::Key_Return;
        case u'\x1b':
            return Qt::Key_Escape;
        case u'\b':
            return Qt::Key_Backspace;
        case u'\t':
            return Qt::Key_Tab;
        default:
            // Other control codes get no key, only their text, so the box has to refuse them by
            // the text. Letters go to their capital: b gives Key_B, and U+00E9 gives the key at
            // U+00C9.
            return c < 0x20 ? Qt::Key_unknown : Qt::Key(QChar::toUpper(char32_t{c}));
    }
}

struct Edition : ::testing::Test, FenetreSimulee {
    Edition() {
        // Taper and Raccourci send to the widget that has the focus, so one must have it before
        // the first key.
        Grille().setFocus();
        // Fills follow one another here: each lets the last one's bytes go.
        repondeur.reponseQuestion = QMessageBox::No;
    }
    RepondeurBoites repondeur;

    QWidget* Focus() { return QApplication::focusWidget(); }
    std::string Texte(const char* nom) { return Controle<QLabel>(nom)->text().toStdString(); }
    // Reads the buffer itself, not what the grid shows, so a test can tell a stored byte from a
    // displayed one.
    std::uint8_t Octet(int index) const { return etat.Buffer[static_cast<std::size_t>(index)]; }
    std::pair<int, int> Courante() { return {Grille().Colonne(), Grille().Ligne()}; }

    // Each character as a key pressed, then released, where the focus is.
    void Taper(std::u16string_view touches) {
        for (char16_t c : touches) {
            const QString texte(QChar{c});
            // The focus is asked for again at the release, because the press may move it: when
            // Enter opens a box from the grid, its release goes to that box, as it would from a
            // real keyboard.
            QTest::sendKeyEvent(QTest::Press, Focus(), ToucheDe(c), texte, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, Focus(), ToucheDe(c), texte, Qt::NoModifier);
        }
    }
    void Raccourci(Qt::Key touche) { QTest::keyClick(Focus(), touche, Qt::ControlModifier); }

    QPoint Centre(int colonne, int ligne) {
        const QModelIndex i = Grille().Modele().IndexCellule(colonne, ligne);
        // The cell must be scrolled into view first. For a row such as 4096, visualRect would
        // otherwise give a point outside the viewport and the click would miss. Columns and rows
        // count from 1 here.
        Grille().scrollTo(i);
        return Grille().visualRect(i).center();
    }
    void Cliquer(int colonne, int ligne) {
        // The click goes to the viewport and not to the grid widget, because visualRect gives its
        // positions relative to the viewport.
        QTest::mouseClick(Grille().viewport(), Qt::LeftButton, {}, Centre(colonne, ligne));
    }
    void DoubleCliquer(int colonne, int ligne) {
        QTest::mouseDClick(Grille().viewport(), Qt::LeftButton, {}, Centre(colonne, ligne));
    }
    void ChoisirTaille(int taille) {
        // Goes through the menu item, so the window follows the change as it does for the user;
        // the assertion then confirms that the name matched the size.
        Action(fenetre, TypeDeTaille(taille))->trigger();
        ASSERT_EQ(etat.TailleMemoire(), taille);
    }
    void RemplirDuMotif() {
        // Fills the whole buffer whatever the memory size, so that a test can also see that the
        // bytes past that size were left alone.
        for (int i = 0; i < TailleBuffer; ++i) {
            etat.Buffer[static_cast<std::size_t>(i)] = Motif(i);
        }
        etat.Buffer.MarquerReference();  // as a read would leave it: shown, not modified
    }
};

// ---- fill commands -----------------------------------------------------------------

struct CasRemplissage {
    const char* commande;
    Qt::Key touche;      // with Ctrl
    const char* bouton;  // nullptr: no toolbar button
    // Gives the byte expected at i. It is asked just for indexes inside the memory size, with the
    // selected byte as it stands once the typed value is committed.
    std::function<std::uint8_t(int i, std::uint8_t avant, std::uint8_t selection)> attendu;
};

// The random fill on F4 is not here, as its bytes cannot be written down in advance. For byte 300,
// Incremente expects 300 % 256 = 44 and Decremente 255 - 44 = 211.
const CasRemplissage CasRemplissages[] = {
    {"Tout00", Qt::Key_F1, "BoutonBuffer2", [](int, std::uint8_t, std::uint8_t) { return 0x00; }},
    {"ToutFF", Qt::Key_F2, "BoutonBuffer1", [](int, std::uint8_t, std::uint8_t) { return 0xFF; }},
    {"Espaces", Qt::Key_F3, "BoutonBuffer3", [](int, std::uint8_t, std::uint8_t) { return 0x20; }},
    {"Incremente", Qt::Key_F5, "BoutonBuffer5",
     [](int i, std::uint8_t, std::uint8_t) { return i % 256; }},
    {"Decremente", Qt::Key_F6, "BoutonBuffer6",
     [](int i, std::uint8_t, std::uint8_t) { return 255 - i % 256; }},
    {"OctetSelectionne", Qt::Key_F7, "BoutonBuffer7",
     [](int, std::uint8_t, std::uint8_t selection) { return selection; }},
    {"Complemente", Qt::Key_F8, "BoutonBuffer8",
     [](int, std::uint8_t b, std::uint8_t) { return 0xFF ^ b; }},
    {"InversionBits", Qt::Key_F9, nullptr,
     [](int, std::uint8_t b, std::uint8_t) { return Inverse(b); }},
};

TEST_F(Edition, ChaqueRemplissageParRaccourciEtParBouton) {
    EcranEnregistreur espion;
    espion.Suivre(etat.Buffer);
    Espionner(fenetre, &espion);
    for (int taille : {16, 2048, 65536}) {
        for (const CasRemplissage& c : CasRemplissages) {
            for (bool parBouton : {false, true}) {
                if (parBouton && c.bouton == nullptr) {
                    continue;
                }
                SCOPED_TRACE(std::to_string(taille) + " bytes, " + c.commande +
                             (parBouton ? " by its button" : " by Ctrl+F"));
                ChoisirTaille(taille);
                RemplirDuMotif();
                // Gives 5, 2037 and 65525 for the three sizes: in each case the sixth byte of the
                // last row, so the fill also has to redraw the end of the grid.
                const int selection = taille - 11;
                ASSERT_TRUE(Grille().AllerA(D::ColonneHexaDe(selection), D::LigneDe(selection)));
                // Chosen while the editor holds a typed value: the fill
                // works on it, committed first.
                Taper(u"\r04");
                ASSERT_EQ(Focus(), fenetre.BoiteHexa());
                // Forgets the events of the preparation, so that the two counted below come from
                // the command alone.
                espion.evenements.clear();

                if (parBouton) {
                    QTest::mouseClick(Controle<QWidget>(c.bouton), Qt::LeftButton);
                } else {
                    Raccourci(c.touche);
                }

                for (int i = 0; i < TailleBuffer; ++i) {
                    // The typed 0x04 replaces the pattern at the selection before the fill reads
                    // it. With Complemente that byte becomes 0xFB, not the complement of the
                    // pattern's value.
                    const std::uint8_t avant = i == selection ? 0x04 : Motif(i);
                    // Past the memory size the old byte is expected, which catches a fill that
                    // runs over the end.
                    const std::uint8_t attendu = i < taille ? c.attendu(i, avant, 0x04) : avant;
                    ASSERT_EQ(Octet(i), attendu) << "byte " << i;
                }
                EXPECT_EQ(espion.Compte(S::BufferModifie), 2) << "the typed byte, then the fill";
                EXPECT_EQ(Focus(), &Grille());
                const std::string hexa = D::TexteHexa(Octet(selection));
                EXPECT_EQ(fenetre.TexteEdit1(), hexa);
                EXPECT_EQ(Texte("StaticText1"), D::LegendeValeur(hexa));
                // The sizes are multiples of 16, so taille / 16 is the number of the last row:
                // 2048 / 16 = 128, the row of byte 2047.
                EXPECT_EQ(fenetre.TexteCellule(D::ColonneHexaDe(taille - 1), taille / 16),
                          D::TexteHexa(Octet(taille - 1)));
            }
        }
    }
    // The spy is a local and the window belongs to the fixture, which outlives it, so the window
    // must let go of it here.
    Espionner(fenetre, nullptr);
}

TEST_F(Edition, LesMenusFontCeQueDisentLeursLibellesEtRendentLeFocus) {
    // The first two menu items and the first two buttons are in opposite orders.
    struct Cas {
        const char* menu;
        std::uint8_t octet0, octet1;
    };
    // Two bytes are needed, as byte 0 alone cannot tell Incremente from the fill with 00. The last
    // values come from the pattern's 0x03 and 0x0A: complemented 0xFC and 0xF5, mirrored 0xC0 and
    // 0x50. No cell is clicked, so the selected byte is still byte 0.
    const Cas cas[] = {
        {"OptionBuffer00", 0x00, 0x00},          {"OptionBufferFF", 0xFF, 0xFF},
        {"OptionBufferEspaces", 0x20, 0x20},     {"OptionBufferIncremente", 0x00, 0x01},
        {"OptionBufferDecremente", 0xFF, 0xFE},  {"OptionBufferOctet", Motif(0), Motif(0)},
        {"OptionBufferComplemente", 0xFC, 0xF5}, {"OptionBufferInvBits", 0xC0, 0x50},
    };
    for (const Cas& c : cas) {
        // The fill of the turn before has overwritten the pattern that the expected values are
        // worked out from.
        RemplirDuMotif();
        // Puts the focus somewhere other than the grid, so the check at the end of the turn proves
        // that the command moved it.
        fenetre.BoiteCaractere()->setFocus();
        Action(fenetre, c.menu)->trigger();
        EXPECT_EQ(Octet(0), c.octet0) << c.menu;
        EXPECT_EQ(Octet(1), c.octet1) << c.menu;
        EXPECT_EQ(Focus(), &Grille()) << c.menu;
    }
}

TEST_F(Edition, ComplementEtInversionDeuxFoisRendentLeBuffer) {
    ChoisirTaille(65536);
    // Random content gives both commands varied bytes to work on, rather than one repeated value.
    Raccourci(Qt::Key_F4);
    const ImageMemoire avant = etat.Buffer;
    for (Qt::Key touche : {Qt::Key_F8, Qt::Key_F9}) {
        Raccourci(touche);
        // Without this check a command that does nothing would pass, since the buffer would also
        // be back as it was after the second stroke.
        EXPECT_NE(etat.Buffer, avant) << touche;
        Raccourci(touche);
        EXPECT_EQ(etat.Buffer, avant) << touche;
    }
    QTest::mouseClick(Controle<QWidget>("BoutonBuffer8"), Qt::LeftButton);
    QTest::mouseClick(Controle<QWidget>("BoutonBuffer8"), Qt::LeftButton);
    EXPECT_EQ(etat.Buffer, avant);
}

TEST_F(Edition, InversionDe2DDonneB4) {
    etat.Buffer[0x10] = 0x2D;
    // The byte was written straight into the buffer, so the window has to be told to show it.
    fenetre.AfficherBuffer();
    // Column 1 is a separator, so column 2 of row 2 is the first byte of the second group of 16,
    // address 0x10.
    Cliquer(2, 2);
    Raccourci(Qt::Key_F9);
    EXPECT_EQ(Octet(0x10), 0xB4);
    EXPECT_EQ(fenetre.TexteCellule(2, 2), "B4");
    EXPECT_EQ(fenetre.TexteEdit1(), "B4");
    EXPECT_EQ(Texte("StaticText1"), "$B4 = 180");
}

TEST_F(Edition, OctetSelectionneRemplitLaZoneAvecSaValeur) {
    ChoisirTaille(256);
    RemplirDuMotif();
    etat.Buffer[5] = 0x41;
    fenetre.AfficherBuffer();
    Cliquer(24, 1);  // its character cell
    ASSERT_EQ(etat.IndexSelection, 5);
    Raccourci(Qt::Key_F7);
    for (int i = 0; i < 256; ++i) {
        ASSERT_EQ(Octet(i), 0x41) << "byte " << i;
    }
    // The first byte outside the 256 chosen must keep the pattern, here 1795 cut to 0x03.
    EXPECT_EQ(Octet(256), Motif(256));
    // Column 34 of row 16 is the character cell of byte 255, the last one filled; 0x41 shows as A.
    EXPECT_EQ(fenetre.TexteCellule(34, 16), "A");
}

TEST_F(Edition, LesRemplissagesAleatoiresSeSuiventSansSeRessembler) {
    ChoisirTaille(2048);
    RemplirDuMotif();
    ChoisirTaille(16);
    Raccourci(Qt::Key_F4);
    const ImageMemoire premier = etat.Buffer;
    QTest::mouseClick(Controle<QWidget>("BoutonBuffer4"), Qt::LeftButton);
    const ImageMemoire second = etat.Buffer;
    // Compares the 16 bytes that were filled and no more. Two independent draws of 16 bytes agree
    // by chance once in 2 to the power 128.
    EXPECT_FALSE(std::equal(premier.begin(), premier.begin() + 16, second.begin()));
    // Neither of the two fills may have gone past the 16 bytes of the small memory.
    for (int i = 16; i < TailleBuffer; ++i) {
        ASSERT_EQ(Octet(i), Motif(i)) << "byte " << i;
    }
    // The same question again on a larger memory, with one fill from the menu and one from the
    // shortcut, so that both are seen to draw new bytes.
    ChoisirTaille(2048);
    Action(fenetre, "OptionBufferRandom")->trigger();
    const ImageMemoire troisieme = etat.Buffer;
    Raccourci(Qt::Key_F4);
    EXPECT_NE(etat.Buffer, troisieme);
}

TEST(EditionDemarrage, LeGenerateurEstSemeAvecLHorlogeAuDemarrage) {
    const auto avant = SecondesCalendrier();
    // Made by hand instead of by the Edition fixture, because the clock must be read before the
    // window is built.
    FenetreSimulee f;
    const auto apres = SecondesCalendrier();
    EXPECT_TRUE(f.fenetre.Edition().Generateur().Seme());

    Action(f.fenetre, "Option24C00")->trigger();
    // This must be the first draw after the start. An earlier one would shift the sequence, and
    // the byte-by-byte comparison below would find no match.
    QTest::keyClick(f.fenetre.Grille(), Qt::Key_F4, Qt::ControlModifier);
    bool trouve = false;
    // The seed was taken at some second between the two readings, so each second of that range is
    // tried. If the clock went from 100 to 101 while the window was built, both are tested.
    for (auto s = avant; s <= apres && !trouve; ++s) {
        GenerateurAleatoire temoin;
        temoin.Semer(static_cast<std::uint32_t>(s));
        trouve = true;
        for (int i = 0; i < 16; ++i) {
            // The fill takes one draw per byte from byte 0 upwards, reduced modulo 256; a single
            // mismatch rules this seed out.
            trouve = trouve && f.etat.Buffer[static_cast<std::size_t>(i)] == temoin.Tirer() % 256;
        }
    }
    EXPECT_TRUE(trouve);
}

// ---- byte editor -------------------------------------------------------------------

enum class Cible { Grille, Edit1, Edit2 };

// One row is one visit to the editor on the byte at Index. On the hexadecimal side a digit pushes
// the old low digit up: 0xFF then 1 shows F1, then 2 shows 12, and 0xA7 then 5 shows 75.
struct CasTouches {
    const char* nom;
    std::uint8_t avant;  // the selected byte before
    bool hexa;           // the side the grid's Enter opens
    JeuCarac jeu;
    const char16_t* touches;  // typed into the box, in order
    std::uint8_t apres;       // the byte in the buffer afterwards
    // What the boxes hold at the end. While nothing is committed this can differ from apres: after
    // a lone 1 the box shows F1 and the buffer still has 0xFF.
    const char* edit1;
    const char* edit2;  // the byte Edit2 holds, empty for none
    const char* legende;
    Cible focus;
    bool valide;  // a commit wrote the byte and redrew its two cells
};

// Google Test prints a failing parameter with this operator; without it the report would show the
// raw bytes of the structure.
std::ostream& operator<<(std::ostream& os, const CasTouches& c) {
    return os << c.nom;
}

// The set decides which byte a typed character becomes: U+00E9 is 0xE9 in Ansi and 0x82 in Oem,
// and the euro sign, which Oem lacks, becomes 0x3F, a question mark. Hexadecimal digits are not
// converted.
constexpr auto Ansi = JeuCarac::Ansi;
constexpr auto Oem = JeuCarac::Oem;
// The side also decides what the space bar does: it commits like Enter on the hexadecimal side,
// and types the byte 0x20 on the character side.
constexpr bool Hexa = true;
constexpr bool Carac = false;

// clang-format off
const CasTouches CasSequences[] = {
    {"UnChiffreGardeLeChiffrePrecedent", 0xFF, Hexa,  Ansi, u"1",      0xFF, "F1", "\xF1", "$F1 = 241", Cible::Edit1, false},
    {"F1Puis12",                         0xFF, Hexa,  Ansi, u"12\r",   0x12, "12", "\x12", "$12 = 18",  Cible::Grille, true},
    {"Un5SurA7",                         0xA7, Hexa,  Ansi, u"5\r",    0x75, "75", "\x75", "$75 = 117", Cible::Grille, true},
    {"EntreeSansRienTaper",              0xA7, Hexa,  Ansi, u"\r",     0xA7, "A7", "\xA7", "$A7 = 167", Cible::Grille, true},
    {"Minuscules",                       0x00, Hexa,  Ansi, u"be\r",   0xBE, "BE", "\xBE", "$BE = 190", Cible::Grille, true},
    {"ToucheNonHexaIgnoree",             0xA7, Hexa,  Ansi, u"1g2z-.\b\u00E9\x02\r", 0x12, "12", "\x12", "$12 = 18", Cible::Grille, true},
    {"EspaceValideCoteHexa",             0xA7, Hexa,  Ansi, u"3 ",     0x73, "73", "\x73", "$73 = 115", Cible::Grille, true},
    {"EchapCoteHexa",                    0xA7, Hexa,  Ansi, u"12\x1b", 0xA7, "A7", "\xA7", "$A7 = 167", Cible::Grille, false},
    {"ChiffresHexaEnOemSansConversion",  0x00, Hexa,  Oem,  u"82\r",   0x82, "82", "\x82", "$82 = 130", Cible::Grille, true},
    {"Caractere",                        0x00, Carac, Ansi, u"A\r",    0x41, "41", "A",    "$41 = 65",  Cible::Grille, true},
    {"DernierCaractereTape",             0x00, Carac, Ansi, u"ab\r",   0x62, "62", "b",    "$62 = 98",  Cible::Grille, true},
    {"ChiffreCommeCaractere",            0x00, Carac, Ansi, u"7\r",    0x37, "37", "7",    "$37 = 55",  Cible::Grille, true},
    {"EspaceTapeUnEspace",               0x41, Carac, Ansi, u" ",      0x41, "20", " ",    "$20 = 32",  Cible::Edit2, false},
    {"EspacePuisEntree",                 0x41, Carac, Ansi, u" \r",    0x20, "20", " ",    "$20 = 32",  Cible::Grille, true},
    {"EAiguAnsi",                        0x41, Carac, Ansi, u"\u00E9\r", 0xE9, "E9", "\xE9", "$E9 = 233", Cible::Grille, true},
    {"EAiguOem",                         0x41, Carac, Oem,  u"\u00E9\r", 0x82, "82", "\x82", "$82 = 130", Cible::Grille, true},
    {"EuroSansEquivalentOem",            0x41, Carac, Oem,  u"\u20AC\r", 0x3F, "3F", "?",    "$3F = 63",  Cible::Grille, true},
    {"EntreeSurOctetNul",                0x00, Carac, Ansi, u"\r",     0x00, "00", "",     "$00 = 0",   Cible::Grille, true},
    {"CodesDeControleIgnores",           0x41, Carac, Ansi, u"\x01\b\x1f", 0x41, "41", "A", "$41 = 65", Cible::Edit2, false},
    {"EchapCoteCaractere",               0x41, Carac, Ansi, u"x\x1b",  0x41, "41", "A",    "$41 = 65",  Cible::Grille, false},
};
// clang-format on

struct SequencesEditeur : Edition, ::testing::WithParamInterface<CasTouches> {
    // The table is built before there is a window, so its rows name the widget they expect and
    // this turns the name into the pointer.
    QWidget* Widget(Cible c) {
        switch (c) {
            case Cible::Edit1:
                return fenetre.BoiteHexa();
            case Cible::Edit2:
                return fenetre.BoiteCaractere();
            default:
                return &Grille();
        }
    }
};

TEST_P(SequencesEditeur, ToucheParTouche) {
    const CasTouches& c = GetParam();
    if (c.jeu == JeuCarac::Oem) {
        Action(fenetre, "OptionCaracDos")->trigger();
    }
    etat.Buffer[Index] = c.avant;
    fenetre.AfficherBuffer();
    const int colonne = c.hexa ? D::ColonneHexaDe(Index) : D::ColonneCaracDe(Index);
    Cliquer(colonne, D::LigneDe(Index));
    ASSERT_EQ(Focus(), &Grille());
    EcranEnregistreur espion;
    Espionner(fenetre, &espion);
    // Starts after the click and the first display, so that only redraws caused by the editing are
    // recorded.
    QSignalSpy redessins(&Grille().Modele(), &QAbstractItemModel::dataChanged);

    Taper(u"\r");  // Enter in the grid opens the box of the side
    ASSERT_EQ(Focus(), c.hexa ? fenetre.BoiteHexa() : fenetre.BoiteCaractere());
    Taper(c.touches);
    Espionner(fenetre, nullptr);

    EXPECT_EQ(Octet(Index), c.apres);
    EXPECT_EQ(fenetre.TexteEdit1(), c.edit1);
    // The window's own text and the text of the widget are checked separately, so neither can lag
    // behind the other.
    EXPECT_EQ(fenetre.BoiteHexa()->text().toStdString(), c.edit1);
    EXPECT_EQ(fenetre.TexteEdit2(), c.edit2);
    EXPECT_EQ(Texte("StaticText1"), c.legende);
    EXPECT_EQ(Focus(), Widget(c.focus));
    // The grid shows the buffer, never a value still being typed; a commit
    // redraws the byte's two cells only.
    EXPECT_EQ(fenetre.TexteCellule(D::ColonneHexaDe(Index), D::LigneDe(Index)),
              D::TexteHexa(c.apres));
    EXPECT_EQ(fenetre.TexteCellule(D::ColonneCaracDe(Index), D::LigneDe(Index)),
              D::TexteCaractere(c.apres));
    std::set<std::pair<int, int>> cellules;
    // Each signal must cover a single cell. The model's indexes count from 0 and DispositionGrille
    // from 1, hence the + 1. A set is used, so a cell redrawn twice does no harm.
    for (const auto& signal : redessins) {
        const auto debut = signal[0].value<QModelIndex>();
        const auto fin = signal[1].value<QModelIndex>();
        ASSERT_EQ(debut, fin);
        cellules.insert({debut.column() + 1, debut.row() + 1});
    }
    using Cellules = std::set<std::pair<int, int>>;
    const Cellules octet{{D::ColonneHexaDe(Index), D::LigneDe(Index)},
                         {D::ColonneCaracDe(Index), D::LigneDe(Index)}};
    // Without a commit no cell may be redrawn at all, even though the boxes have changed.
    EXPECT_EQ(cellules, c.valide ? octet : Cellules{});
    EXPECT_EQ(espion.Compte(S::Statut), 0) << "no full refresh";
    // The edited byte stays selected, and nothing else changed.
    EXPECT_EQ(etat.IndexSelection, Index);
    EXPECT_EQ(Texte("StaticText2"), "$0123");
    EXPECT_EQ(Grille().Colonne(), colonne);
    // The neighbours still hold the 0xFF they had at the start, so a write one place off would
    // show.
    EXPECT_EQ(Octet(Index - 1), 0xFF);
    EXPECT_EQ(Octet(Index + 1), 0xFF);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cas, SequencesEditeur, ::testing::ValuesIn(CasSequences),
                         [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(Edition, LaBoiteMontreLeGlypheDuJeuCourant) {
    Action(fenetre, "OptionCaracDos")->trigger();
    Cliquer(D::ColonneCaracDe(Index), D::LigneDe(Index));
    Taper(u"\r\u00E9");
    EXPECT_EQ(fenetre.BoiteCaractere()->text(),
              QString::fromUtf8("\u00E9"));  // 0x82 in the OEM page
    Taper(u"\r");
    ASSERT_EQ(Octet(Index), 0x82);
    const auto& m = Grille().Modele();
    // Asks for the display role, the glyph that the user sees, because the byte 0x82 alone does
    // not say which set it was drawn with.
    EXPECT_EQ(m.data(m.IndexCellule(D::ColonneCaracDe(Index), D::LigneDe(Index)), Qt::DisplayRole)
                  .toString(),
              QString::fromUtf8("\u00E9"));
    // Changing the set leaves the byte as it is and changes its glyph, in a box that no longer has
    // the focus.
    Action(fenetre, "OptionCaracWin")->trigger();
    EXPECT_EQ(fenetre.BoiteCaractere()->text(),
              QString::fromUtf8("\u201A"));  // 0x82 in Windows-1252
}

TEST_F(Edition, LesTouchesSansCaractereNeTapentRien) {
    Cliquer(D::ColonneCaracDe(Index), D::LigneDe(Index));
    Taper(u"\r");
    // Delete comes with the text "\x7f" from some keyboards.
    QTest::sendKeyEvent(QTest::Click, fenetre.BoiteCaractere(), Qt::Key_Delete,
                        QStringLiteral("\x7f"), Qt::NoModifier);
    for (Qt::Key touche : {Qt::Key_Left, Qt::Key_Home, Qt::Key_F5, Qt::Key_Insert}) {
        QTest::keyClick(fenetre.BoiteCaractere(), touche);
    }
    // X would be a character by itself; held with Alt it must type nothing, or the box would leave
    // 0xFF for 0x78.
    QTest::keyClick(fenetre.BoiteCaractere(), Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(fenetre.TexteEdit2(), "\xFF");
    EXPECT_EQ(fenetre.TexteEdit1(), "FF");
    EXPECT_EQ(Focus(), fenetre.BoiteCaractere());
    EXPECT_EQ(fenetre.BoiteCaractere()->cursorPosition(), 1);
}

TEST_F(Edition, CurseursApresChaqueTouche) {
    Cliquer(5, 19);
    Taper(u"\r");
    EXPECT_EQ(fenetre.BoiteHexa()->cursorPosition(), 2);
    EXPECT_FALSE(fenetre.BoiteHexa()->hasSelectedText());
    // Read-only, yet the box shows where the keys go.
    EXPECT_TRUE(qobject_cast<BoiteLectureSeule*>(fenetre.BoiteHexa())->CurseurAllume());
    // Puts the cursor at the wrong end on purpose, so the next digit has to bring it back behind
    // the two characters.
    fenetre.BoiteHexa()->setCursorPosition(0);
    Taper(u"4");
    EXPECT_EQ(fenetre.BoiteHexa()->cursorPosition(), 2);
    EXPECT_EQ(fenetre.BoiteCaractere()->cursorPosition(), 1);
    QTest::keyClick(fenetre.BoiteHexa(), Qt::Key_Left);  // the release puts it back
    EXPECT_EQ(fenetre.BoiteHexa()->cursorPosition(), 2);
    Taper(u"\x1b");

    EXPECT_FALSE(qobject_cast<BoiteLectureSeule*>(fenetre.BoiteHexa())->CurseurAllume());

    Cliquer(22, 19);
    Taper(u"\r");
    EXPECT_EQ(Focus(), fenetre.BoiteCaractere());
    EXPECT_EQ(fenetre.BoiteCaractere()->cursorPosition(), 1);
    EXPECT_TRUE(qobject_cast<BoiteLectureSeule*>(fenetre.BoiteCaractere())->CurseurAllume());
}

TEST_F(Edition, EspaceDansLaGrilleChangeDeCote) {
    struct Cas {
        int depart, arrivee;
    };
    // The two cells of a byte are 17 columns apart, 2 to 17 on one side and 19 to 34 on the other.
    // The pairs take both ends of each side and one cell in between.
    for (const Cas c : {Cas{17, 34}, Cas{2, 19}, Cas{19, 2}, Cas{34, 17}, Cas{22, 5}}) {
        Cliquer(c.depart, 19);
        const int index = etat.IndexSelection;
        const std::string adresse = Texte("StaticText2");
        Taper(u" ");
        EXPECT_EQ(Courante(), std::make_pair(c.arrivee, 19)) << "from column " << c.depart;
        // Changing sides must keep the byte, so the index and the address shown stay the same
        // while the column moves.
        EXPECT_EQ(etat.IndexSelection, index);
        EXPECT_EQ(Texte("StaticText2"), adresse);
        EXPECT_EQ(fenetre.ColonneHexa(), c.arrivee <= 17);
        EXPECT_EQ(Focus(), &Grille());
    }
    // Enter then opens the side the switch chose.
    Cliquer(5, 19);
    Taper(u" \r");
    EXPECT_EQ(Focus(), fenetre.BoiteCaractere());
}

TEST_F(Edition, DoubleClicSurUnOctetOuvreLEditeurSurCetOctet) {
    struct Cas {
        int taille, colonne, ligne, index;
    };
    // An index is (row - 1) * 16 plus the place in the row. Column 20 of row 100 gives 99 * 16 + 1
    // = 1585, or 0x631. The other rows are first and last bytes of a memory or of its last row.
    const Cas cas[] = {
        {16, 2, 1, 0},          {16, 34, 1, 15},          {2048, 20, 100, 0x631},
        {2048, 17, 128, 0x7FF}, {65536, 2, 4096, 0xFFF0}, {65536, 34, 4096, 0xFFFF},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.taille) + " bytes, column " + std::to_string(c.colonne));
        ChoisirTaille(c.taille);
        DoubleCliquer(c.colonne, c.ligne);
        EXPECT_EQ(etat.IndexSelection, c.index);
        const bool hexa = c.colonne <= 17;
        ASSERT_EQ(Focus(), hexa ? fenetre.BoiteHexa() : fenetre.BoiteCaractere());
        // Both ways of typing lead to the same byte, as the colon is 0x3A, so one expected value
        // serves both sides.
        Taper(hexa ? u"3a\r" : u":\r");
        EXPECT_EQ(Octet(c.index), 0x3A);
        EXPECT_EQ(Focus(), &Grille());
    }
}

TEST_F(Edition, DoubleClicHorsDesOctetsOuvreSurLOctetDejaSelectionne) {
    auto* entetes = Grille().horizontalHeader();
    auto* adresses = Grille().verticalHeader();
    // The corner button has no accessor in Qt, so it is looked up as the grid's child button.
    auto* coin = Grille().findChild<QAbstractButton*>();
    ASSERT_NE(coin, nullptr);
    const std::function<void()> ailleurs[] = {
        [&] { DoubleCliquer(1, 3); },  // separators
        [&] { DoubleCliquer(18, 7); },
        [&] {  // the header of column 7
            // Sections count from 0, so section 6 is column 7; the 5 and 8 pixels put the click
            // inside it.
            QTest::mouseDClick(entetes->viewport(), Qt::LeftButton, {},
                               {entetes->sectionViewportPosition(6) + 5, 8});
        },
        [&] {  // the address of row 5
            // The selection on row 19 may have scrolled the grid, so row 5 is brought back into
            // view before its position is asked for.
            Grille().scrollToTop();
            QTest::mouseDClick(adresses->viewport(), Qt::LeftButton, {},
                               {10, adresses->sectionViewportPosition(4) + 8});
        },
        [&] {
            QTest::mouseDClick(coin, Qt::LeftButton, {}, {5, 5});
        },
    };
    for (bool hexa : {true, false}) {
        for (std::size_t k = 0; k < std::size(ailleurs); ++k) {
            // The double click of the turn before left a box open, so the byte and the side are
            // chosen again each time.
            Cliquer(hexa ? 5 : 22, 19);
            ailleurs[k]();
            EXPECT_EQ(etat.IndexSelection, Index) << k;
            EXPECT_EQ(Focus(), hexa ? fenetre.BoiteHexa() : fenetre.BoiteCaractere()) << k;
        }
    }
}

TEST_F(Edition, LeFocusDansUneBoiteChoisitLeCote) {
    Cliquer(5, 19);  // hexadecimal cell
    QTest::mouseClick(fenetre.BoiteCaractere(), Qt::LeftButton);
    ASSERT_EQ(Focus(), fenetre.BoiteCaractere());
    // The side follows the box that has the focus, although the current cell of the grid is still
    // the hexadecimal one.
    EXPECT_FALSE(fenetre.ColonneHexa());
    Taper(u"Z\r");
    EXPECT_EQ(Octet(Index), 'Z');

    Cliquer(22, 19);  // character cell
    QTest::keyClick(&Grille(), Qt::Key_Tab);
    ASSERT_EQ(Focus(), fenetre.BoiteHexa());
    EXPECT_TRUE(fenetre.ColonneHexa());
    // The space commits here because the keys go to the hexadecimal box, even though the current
    // cell is a character cell.
    Taper(u"c4 ");
    EXPECT_EQ(Octet(Index), 0xC4);
    EXPECT_EQ(Courante(), std::make_pair(22, 19));  // the current cell did not move
}

// A command given while a value is typed and not committed (its shortcut, a
// toolbar button, a menu item) works on that value, committed as Enter would.
TEST_F(Edition, UneCommandeValideDAbordLaValeurTapee) {
    Cliquer(5, 19);
    Taper(u"\r12");
    ASSERT_EQ(fenetre.TexteEdit1(), "12");
    Raccourci(Qt::Key_F8);  // from Edit1: the complement of the typed byte
    // 0x12 complemented is 0xED. Had the fill worked on the old 0xFF, the result would be 0x00.
    EXPECT_EQ(Octet(Index), 0xED);
    EXPECT_EQ(fenetre.TexteEdit1(), "ED");
    EXPECT_EQ(fenetre.TexteEdit2(), "\xED");
    EXPECT_EQ(Texte("StaticText1"), "$ED = 237");
    EXPECT_EQ(Focus(), &Grille());

    // The selected-byte fill takes the typed byte; a lone digit is the byte
    // Enter would make of it.
    Taper(u"\r9");
    QTest::mouseClick(Controle<QWidget>("BoutonBuffer7"), Qt::LeftButton);
    // The byte was 0xED, so a lone 9 makes 0xD9. Byte 0 shows that the fill spread that value, and
    // not the one held before the typing.
    EXPECT_EQ(Octet(0), 0xD9);
    EXPECT_EQ(Octet(Index), 0xD9);
    EXPECT_EQ(fenetre.TexteEdit1(), "D9");
    EXPECT_EQ(Focus(), &Grille());

    // Leaving the box by the keyboard is no command: the value typed goes.
    Taper(u"\r77");
    Controle<QComboBox>("ComboBox")->setFocus();
    QTest::keyClick(Controle<QComboBox>("ComboBox"), Qt::Key_Down);  // 24C32
    ASSERT_EQ(etat.TailleMemoire(), 4096);
    EXPECT_EQ(Octet(Index), 0xD9);
    EXPECT_EQ(fenetre.TexteEdit1(), "D9");
    EXPECT_EQ(Texte("StaticText1"), "$D9 = 217");

    // A menu item, on the character side: kept, then the type shrinks.
    Cliquer(22, 19);
    Taper(u"\rq");
    Action(fenetre, "Option24C02")->trigger();
    EXPECT_EQ(Octet(Index), 'q');
    // 0x123 is the fourth byte of its row. With 256 bytes the last row starts at 0xF0, so the
    // selection moves up to 0xF0 + 3, in the same column.
    EXPECT_EQ(etat.IndexSelection, 0xF3);     // the row went away
    EXPECT_EQ(fenetre.TexteEdit2(), "\xD9");  // as the buffer holds it there
    EXPECT_EQ(Focus(), &Grille());

    // Undo is the one command that takes the typing back instead.
    Taper(u"\r");
    Taper(u"k");
    Raccourci(Qt::Key_Z);
    // The byte still has the 0xD9 of the earlier fill: undo took back the typed k and left that
    // fill in place.
    EXPECT_EQ(Octet(0xF3), 0xD9);
    EXPECT_EQ(fenetre.TexteEdit2(), "\xD9");
}

TEST_F(Edition, UnClicAilleursValideLaValeurTapee) {
    // A zero byte next door checks the move onto a byte whose character box is empty.
    etat.Buffer[Index + 1] = 0x00;
    etat.Buffer.MarquerReference();
    Cliquer(5, 19);
    Taper(u"\r12");
    Cliquer(6, 19);  // the next byte: what was typed is kept first
    EXPECT_EQ(Octet(Index), 0x12);
    EXPECT_EQ(fenetre.TexteCellule(5, 19), "12");
    EXPECT_EQ(fenetre.TexteEdit1(), "00");
    EXPECT_EQ(fenetre.TexteEdit2(), "");
    EXPECT_EQ(fenetre.BoiteCaractere()->text(), "");
    EXPECT_EQ(Texte("StaticText1"), "$00 = 0");
    EXPECT_EQ(Texte("StaticText2"), "$0124");
    // On the character side, a click on another box commits too.
    Taper(u" \r");
    ASSERT_EQ(Focus(), fenetre.BoiteCaractere());
    Taper(u"A");
    QTest::mouseClick(fenetre.BoiteHexa(), Qt::LeftButton);
    EXPECT_EQ(Octet(Index + 1), 'A');
    // A move by the keyboard is no click: Tab still drops the typed value,
    // and the boxes say so rather than show a byte the buffer does not hold.
    Taper(u"7");
    QTest::keyClick(Focus(), Qt::Key_Tab);
    EXPECT_EQ(Octet(Index + 1), 'A');
    // The buffer counts as modified because of the bytes committed by the clicks above, not
    // because of the 7 that was dropped.
    EXPECT_TRUE(etat.Buffer.Modifie());
    EXPECT_EQ(Focus(), fenetre.BoiteCaractere());
    EXPECT_EQ(fenetre.TexteEdit1(), "41");
    EXPECT_EQ(fenetre.TexteEdit2(), "A");
    EXPECT_EQ(Texte("StaticText1"), "$41 = 65");
    // Out of the editor, where no command takes the typing first.
    Taper(u"B");
    QTest::keyClick(Focus(), Qt::Key_Tab);
    EXPECT_EQ(Focus(), Controle<QComboBox>("ComboBox"));
    EXPECT_EQ(fenetre.TexteEdit2(), "A");
    EXPECT_EQ(Texte("StaticText1"), "$41 = 65");
    // Going back with Shift+Tab must drop the typing just as Tab did, in the character box this
    // time.
    QTest::keyClick(Focus(), Qt::Key_Backtab);
    Taper(u"C");
    QTest::keyClick(Focus(), Qt::Key_Backtab);
    EXPECT_EQ(Focus(), fenetre.BoiteHexa());
    EXPECT_EQ(fenetre.TexteEdit1(), "41");
    EXPECT_EQ(Octet(Index + 1), 'A');
    // A control's own key is its click: Alt+D keeps the value, then shows the
    // OEM set.
    Taper(u"34");
    QTest::keyClick(Focus(), Qt::Key_D, Qt::AltModifier);
    // The set need not have changed when the key call returns, so the test lets the event loop run
    // until it has, and then reads the results.
    EXPECT_TRUE(QTest::qWaitFor([&] { return etat.JeuCaracteres == JeuCarac::Oem; }));
    EXPECT_EQ(Octet(Index + 1), 0x34);
    EXPECT_EQ(fenetre.TexteEdit1(), "34");
}

TEST_F(Edition, LesRaccourcisMarchentDepuisLesBoites) {
    struct Cas {
        Qt::Key touche;
        std::uint8_t octet0;
    };
    for (QLineEdit* boite : {fenetre.BoiteHexa(), fenetre.BoiteCaractere()}) {
        for (const Cas c : {Cas{Qt::Key_F1, 0x00}, Cas{Qt::Key_F2, 0xFF}, Cas{Qt::Key_F3, 0x20}}) {
            // A fill sends the focus back to the grid, so the box has to take it again before the
            // next shortcut.
            boite->setFocus();
            Raccourci(c.touche);
            EXPECT_EQ(Octet(0), c.octet0) << boite->objectName().toStdString();
            EXPECT_EQ(Focus(), &Grille());
        }
        boite->setFocus();
        QTest::keyClick(boite, Qt::Key_D, Qt::ControlModifier);  // the character set
        EXPECT_EQ(etat.JeuCaracteres, JeuCarac::Oem);
        EXPECT_EQ(Focus(), boite);  // that one leaves the focus where it was
        // Leaves the Oem set again, or the Ctrl+D check on the second box would pass without the
        // key doing anything.
        QTest::keyClick(boite, Qt::Key_W, Qt::ControlModifier);
    }
}

}  // namespace
}  // namespace valdorne::test
