/*
 * Drives the byte editor through a simulated window and checks the buffer, the two boxes, the
 * captions, the focus and the grid cells after each action. Taper sends a key to whichever control
 * has the focus, and the window then applies the reaction the editor returns. A typed value stays
 * in the boxes until Enter, or Space on the hexadecimal side, writes it to the buffer; Escape, a
 * fill, a new selection or a change of type drops it. Tests that write etat.Buffer directly must
 * call Afficher before the window can show the new byte.
 */
#include "buffer/editeur_octet.h"

#include <gtest/gtest.h>

#include "buffer/generateur_aleatoire.h"
#include "buffer/modifier_buffer.h"
#include "buffer/textes_grille.h"
#include "fenetre_simulee.h"

namespace valdorne {
namespace {

using test::EcranFenetre;
using test::FenetreSimulee;

// 0x123 is 291 = 18 * 16 + 3: row 18 + 1, then columns 2 + 3 and 19 + 3.
constexpr int Index = 0x123;  // row 19; hexadecimal cell column 5, character cell column 22

// The state and the window showing it are rebuilt for each test, so no selection, focus or typed
// value carries over from one test to the next.
class EditeurOctetTest : public ::testing::Test {
  protected:
    // Selects the first catalogue type of the given size, then refreshes, which also pulls the
    // current row back inside a smaller memory. FAIL only returns from this helper, so a test that
    // asks for an unknown size records a failure and carries on with the old type.
    void ChoisirTaille(int taille) {
        for (int t = 0; t < NombreTypesMemoire; ++t) {
            if (CatalogueMemoires[static_cast<std::size_t>(t)].Taille == taille) {
                etat.TypeMemoire = t;
                etat.TailleMemoire = taille;
                fenetre.Afficher();
                return;
            }
        }
        FAIL() << "no type of " << taille << " bytes";
    }

    std::uint8_t Octet(int index) const { return etat.Buffer[static_cast<std::size_t>(index)]; }

    // Must stay declared before fenetre: members are built in declaration order, and the window's
    // constructor already selects a cell and draws the buffer from this state.
    EtatProgramme etat;
    FenetreSimulee fenetre{etat};
};

TEST_F(EditeurOctetTest, EtatDeDemarrage) {
    EXPECT_EQ(fenetre.colonne, 2);
    EXPECT_EQ(fenetre.ligne, 1);
    EXPECT_EQ(etat.IndexSelection, 0);
    EXPECT_TRUE(fenetre.editeur.ColonneHexa());
    EXPECT_EQ(fenetre.edit1, "FF");
    EXPECT_EQ(fenetre.edit2, std::uint8_t{0xFF});
    EXPECT_EQ(fenetre.staticText1, "$FF = 255");
    EXPECT_EQ(fenetre.staticText2, "$0000");
    // Cells are empty strings until drawn, so "FF" in the last one shows that the first refresh
    // covered all 2048 bytes.
    EXPECT_EQ(fenetre.CelluleHexaDe(2047), "FF");
}

// One key sequence and the full state expected after its last key. The boxes and the legend follow
// the value being typed while apres is what the buffer holds, so they differ when nothing was
// committed: "1" typed over 0xFF shows F1 but leaves 0xFF in the buffer.
struct CasTouches {
    // Also used as the suffix of the generated test name, so it must be unique and contain only
    // letters, digits and underscores.
    const char* nom;
    std::uint8_t avant;  // the selected byte before
    bool hexa;           // side the grid's Enter opens
    JeuCarac jeu;
    // Turned into a std::string at the first null character, so key code 0 cannot appear in a
    // sequence.
    const char* touches;  // typed into the box, in order
    std::uint8_t apres;   // the byte in the buffer afterwards
    const char* edit1;
    // Empty when the character box shows nothing, as it does for a 0x00 byte.
    std::optional<std::uint8_t> edit2;
    const char* legende;
    CibleFocus focus;
    bool valide;  // a commit wrote the byte and redrew its two cells
};

// Lets GoogleTest print a failing case by its name instead of dumping its raw bytes.
std::ostream& operator<<(std::ostream& os, const CasTouches& c) {
    return os << c.nom;
}

constexpr auto Ansi = JeuCarac::Ansi;
constexpr auto Oem = JeuCarac::Oem;
constexpr auto Grille = CibleFocus::Grille;
constexpr bool Hexa = true;
constexpr bool Carac = false;

// clang-format off
const CasTouches CasSequences[] = {
    {"UnChiffreGardeLeChiffrePrecedent", 0xFF, Hexa,  Ansi, "1",      0xFF, "F1", 0xF1,        "$F1 = 241", CibleFocus::Edit1, false},
    {"F1Puis12",                         0xFF, Hexa,  Ansi, "12\r",   0x12, "12", 0x12,        "$12 = 18",  Grille, true},
    {"Un5SurA7",                         0xA7, Hexa,  Ansi, "5\r",    0x75, "75", 0x75,        "$75 = 117", Grille, true},
    {"EntreeSansRienTaper",              0xA7, Hexa,  Ansi, "\r",     0xA7, "A7", 0xA7,        "$A7 = 167", Grille, true},
    {"Minuscules",                       0x00, Hexa,  Ansi, "be\r",   0xBE, "BE", 0xBE,        "$BE = 190", Grille, true},
    {"ToucheNonHexaIgnoree",             0xA7, Hexa,  Ansi, "1g2z-.\t\x08\xE9\r", 0x12, "12", 0x12, "$12 = 18", Grille, true},
    {"EspaceValideCoteHexa",             0xA7, Hexa,  Ansi, "3 ",     0x73, "73", 0x73,        "$73 = 115", Grille, true},
    {"EchapCoteHexa",                    0xA7, Hexa,  Ansi, "12\x1b", 0xA7, "A7", 0xA7,        "$A7 = 167", Grille, false},
    {"EchapPuisEntree",                  0xA7, Hexa,  Ansi, "1\x1b",  0xA7, "A7", 0xA7,        "$A7 = 167", Grille, false},
    {"ChiffresHexaEnOemSansConversion",  0x00, Hexa,  Oem,  "82\r",   0x82, "82", 0x82,        "$82 = 130", Grille, true},
    {"Caractere",                        0x00, Carac, Ansi, "A\r",    0x41, "41", 0x41,        "$41 = 65",  Grille, true},
    {"DernierCaractereTape",             0x00, Carac, Ansi, "ab\r",   0x62, "62", 0x62,        "$62 = 98",  Grille, true},
    {"ChiffreCommeCaractere",            0x00, Carac, Ansi, "7\r",    0x37, "37", 0x37,        "$37 = 55",  Grille, true},
    {"EspaceTapeUnEspace",               0x41, Carac, Ansi, " ",      0x41, "20", 0x20,        "$20 = 32",  CibleFocus::Edit2, false},
    {"EspacePuisEntree",                 0x41, Carac, Ansi, " \r",    0x20, "20", 0x20,        "$20 = 32",  Grille, true},
    {"EAiguAnsi",                        0x41, Carac, Ansi, "\xE9\r", 0xE9, "E9", 0xE9,        "$E9 = 233", Grille, true},
    {"EAiguOem",                         0x41, Carac, Oem,  "\xE9\r", 0x82, "82", 0x82,        "$82 = 130", Grille, true},
    {"EuroSansEquivalentOem",            0x41, Carac, Oem,  "\x80\r", 0x3F, "3F", 0x3F,        "$3F = 63",  Grille, true},
    {"EntreeSurOctetNul",                0x00, Carac, Ansi, "\r",     0x00, "00", std::nullopt, "$00 = 0",  Grille, true},
    {"CodesDeControleIgnores",           0x41, Carac, Ansi, "\x01\x08\x1f", 0x41, "41", 0x41,  "$41 = 65",  CibleFocus::Edit2, false},
    {"EchapCoteCaractere",               0x41, Carac, Ansi, "x\x1b",  0x41, "41", 0x41,        "$41 = 65",  Grille, false},
};
// clang-format on

class SequencesEditeur : public EditeurOctetTest,
                         public ::testing::WithParamInterface<CasTouches> {};

// On the hexadecimal side each digit pushes the value left by one digit and drops the high one:
// over 0xA7, "5" gives 0x75, and over 0xFF, "12" passes through 0xF1 to reach 0x12. On the
// character side the last character replaces the byte, converted first when the OEM set is active,
// so 0xE9 becomes 0x82.
TEST_P(SequencesEditeur, ToucheParTouche) {
    const CasTouches& c = GetParam();
    etat.JeuCaracteres = c.jeu;
    etat.Buffer[Index] = c.avant;
    // The byte was written behind the window's back, so it is redrawn before the selection loads
    // it into the boxes.
    fenetre.Afficher();
    const Cellule cellule = c.hexa ? CelluleHexa(Index) : CelluleCaractere(Index);
    ASSERT_TRUE(fenetre.Selectionner(cellule.Colonne, cellule.Ligne));
    // Taken after the set-up refresh, so the comparison below counts only refreshes caused by the
    // keys.
    const int rafraichissements = fenetre.rafraichissements;

    fenetre.Taper(13);  // Enter in the grid opens the box of the side
    ASSERT_EQ(fenetre.focus, c.hexa ? CibleFocus::Edit1 : CibleFocus::Edit2);
    fenetre.Taper(c.touches);

    EXPECT_EQ(Octet(Index), c.apres);
    EXPECT_EQ(fenetre.edit1, c.edit1);
    EXPECT_EQ(fenetre.edit2, c.edit2);
    EXPECT_EQ(fenetre.staticText1, c.legende);
    EXPECT_EQ(fenetre.focus, c.focus);
    // The grid shows the buffer, never a value still being typed.
    EXPECT_EQ(fenetre.CelluleHexaDe(Index), TexteHexa(c.apres));
    EXPECT_EQ(fenetre.CelluleCaractereDe(Index), TexteCaractere(c.apres));
    // Enter with nothing typed still counts as a commit and redraws the byte. Comparing whole
    // lists also catches a byte redrawn twice or a neighbour redrawn by mistake.
    EXPECT_EQ(fenetre.octetsRedessines, c.valide ? std::vector<int>{Index} : std::vector<int>{});
    EXPECT_EQ(fenetre.rafraichissements, rafraichissements);
    // The edited byte stays selected, and nothing else changed.
    EXPECT_EQ(etat.IndexSelection, Index);
    EXPECT_EQ(fenetre.staticText2, "$0123");
    EXPECT_EQ(fenetre.colonne, cellule.Colonne);
    // The neighbours still hold the start-up fill of 0xFF.
    EXPECT_EQ(Octet(Index - 1), 0xFF);
    EXPECT_EQ(Octet(Index + 1), 0xFF);
}

INSTANTIATE_TEST_SUITE_P(Cas, SequencesEditeur, ::testing::ValuesIn(CasSequences),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// Setting a text moves the caret to its end, after which the editor may ask for a position of its
// own. Both effects end at 2 for the two digits and at 1 for the single character.
TEST_F(EditeurOctetTest, CurseursApresChaqueTouche) {
    ASSERT_TRUE(fenetre.Selectionner(5, 19));
    fenetre.Taper(13);
    EXPECT_EQ(fenetre.curseurEdit1, 2);
    fenetre.Taper('4');
    EXPECT_EQ(fenetre.curseurEdit1, 2);
    EXPECT_EQ(fenetre.curseurEdit2, 1);
    // Escape hands the focus back to the grid. Without it the next Enter would go to Edit1 and
    // commit the typed digit instead of opening Edit2.
    fenetre.Taper(27);

    ASSERT_TRUE(fenetre.Selectionner(22, 19));
    fenetre.Taper(13);
    EXPECT_EQ(fenetre.focus, CibleFocus::Edit2);
    EXPECT_EQ(fenetre.curseurEdit2, 1);
}

// The two cells of a byte are 17 columns apart, so Space moves from 17 to 34 or from 19 to 2 while
// the row, the selected index and the address stay put. The pairs cover both ends of each side.
TEST_F(EditeurOctetTest, EspaceDansLaGrilleChangeDeCote) {
    struct Cas {
        int depart;
        int arrivee;
    };
    for (const Cas c : {Cas{17, 34}, Cas{2, 19}, Cas{19, 2}, Cas{34, 17}, Cas{22, 5}}) {
        ASSERT_TRUE(fenetre.Selectionner(c.depart, 19));
        const int index = etat.IndexSelection;
        const std::string adresse = fenetre.staticText2;
        fenetre.Taper(' ');
        EXPECT_EQ(fenetre.colonne, c.arrivee) << "from column " << c.depart;
        EXPECT_EQ(fenetre.ligne, 19);
        EXPECT_EQ(etat.IndexSelection, index);
        EXPECT_EQ(fenetre.staticText2, adresse);
        EXPECT_EQ(fenetre.editeur.ColonneHexa(), EstColonneHexa(c.arrivee));
        EXPECT_EQ(fenetre.focus, CibleFocus::Grille);
    }
    // Enter then opens the side the switch chose.
    ASSERT_TRUE(fenetre.Selectionner(5, 19));
    fenetre.Taper(' ');
    fenetre.Taper(13);
    EXPECT_EQ(fenetre.focus, CibleFocus::Edit2);
}

// The cases take the first and last cells of several sizes. For 2048 bytes, column 20 of row 100
// is (100 - 1) * 16 + 1 = 0x631; for 65536 bytes, row 4096 starts at 4095 * 16 = 0xFFF0.
TEST_F(EditeurOctetTest, DoubleClicSurUnOctetOuvreLEditeurSurCetOctet) {
    struct Cas {
        int taille;
        int colonne;
        int ligne;
        int index;
    };
    const Cas cas[] = {
        {16, 2, 1, 0},          {16, 34, 1, 15},          {2048, 20, 100, 0x631},
        {2048, 17, 128, 0x7FF}, {65536, 2, 4096, 0xFFF0}, {65536, 34, 4096, 0xFFFF},
    };
    for (const auto& c : cas) {
        ChoisirTaille(c.taille);
        etat.Buffer[static_cast<std::size_t>(c.index)] = 0x5C;
        fenetre.Afficher();
        fenetre.DoubleClic(c.colonne, c.ligne);
        SCOPED_TRACE(std::to_string(c.taille) + " bytes, column " + std::to_string(c.colonne));
        EXPECT_EQ(etat.IndexSelection, c.index);
        EXPECT_EQ(fenetre.focus, EstColonneHexa(c.colonne) ? CibleFocus::Edit1 : CibleFocus::Edit2);
        // Both sides must end at 0x3A by different routes: the digits turn 0x5C into 0xC3 and then
        // 0x3A, while the character box takes the single character 0x3A.
        fenetre.Taper(EstColonneHexa(c.colonne) ? "3a\r" : "\x3A\r");
        EXPECT_EQ(Octet(c.index), 0x3A);
    }
}

// A heading, address or separator cell refuses the selection, so the double-click acts on the cell
// that was already current. DoubleClic first gives the focus back to the grid, so a box left open
// by the previous pass cannot satisfy the focus check.
TEST_F(EditeurOctetTest, DoubleClicSurEnTeteOuvreSurLOctetDejaSelectionne) {
    for (bool hexa : {true, false}) {
        ASSERT_TRUE(fenetre.Selectionner(hexa ? 5 : 22, 19));
        for (const Cellule hors :
             {Cellule{0, 5}, Cellule{18, 7}, Cellule{1, 3}, Cellule{7, 0}, Cellule{0, 0}}) {
            fenetre.DoubleClic(hors.Colonne, hors.Ligne);
            EXPECT_EQ(etat.IndexSelection, Index);
            EXPECT_EQ(fenetre.focus, hexa ? CibleFocus::Edit1 : CibleFocus::Edit2)
                << "column " << hors.Colonne << ", row " << hors.Ligne;
        }
    }
}

// The box that receives the focus overrides the side of the selected cell. "Z" is therefore stored
// as a character although a hexadecimal cell is current, and "c4" is then read as digits: 0x5A
// becomes 0xAC, then 0xC4.
TEST_F(EditeurOctetTest, LeFocusDansUneBoiteChoisitLeCote) {
    ASSERT_TRUE(fenetre.Selectionner(5, 19));  // hexadecimal cell
    fenetre.DonnerFocus(CibleFocus::Edit2);    // Tab or click into Edit2
    EXPECT_FALSE(fenetre.editeur.ColonneHexa());
    fenetre.Taper("Z\r");
    EXPECT_EQ(Octet(Index), 'Z');

    ASSERT_TRUE(fenetre.Selectionner(22, 19));  // character cell
    fenetre.DonnerFocus(CibleFocus::Edit1);
    EXPECT_TRUE(fenetre.editeur.ColonneHexa());
    fenetre.Taper("c4 ");
    EXPECT_EQ(Octet(Index), 0xC4);
}

// A refresh reloads the boxes from the buffer, so an uncommitted value must neither survive it nor
// reach the buffer. The incrementing fill gives each byte the low 8 bits of its index, hence 0x23
// at 0x123.
TEST_F(EditeurOctetTest, UnRemplissageOuUnChangementDeTypeEffaceLaValeurTapee) {
    GenerateurAleatoire alea;
    EcranFenetre ecran(fenetre);
    ASSERT_TRUE(fenetre.Selectionner(5, 19));
    fenetre.Taper(13);
    fenetre.Taper("12");
    ASSERT_EQ(fenetre.edit1, "12");
    ModifierBuffer(CommandeBuffer::Incremente, etat, alea, ecran);
    EXPECT_EQ(Octet(Index), 0x23);
    EXPECT_EQ(fenetre.edit1, "23");
    EXPECT_EQ(fenetre.edit2, std::uint8_t{0x23});
    EXPECT_EQ(fenetre.staticText1, "$23 = 35");
    EXPECT_EQ(fenetre.focus, CibleFocus::Grille);

    // The selected-byte fill takes the buffer's byte, not the typed one.
    fenetre.Taper(13);
    fenetre.Taper("99");
    ModifierBuffer("BoutonBuffer7", etat, alea, ecran);
    // The fill spreads the selected byte, 0x23, to index 0; had it used the box, this would be
    // 0x99.
    EXPECT_EQ(Octet(0), 0x23);
    EXPECT_EQ(fenetre.edit1, "23");

    fenetre.Taper(13);
    fenetre.Taper("77");
    ChoisirTaille(4096);
    EXPECT_EQ(Octet(Index), 0x23);
    EXPECT_EQ(fenetre.edit1, "23");
    EXPECT_EQ(fenetre.staticText1, "$23 = 35");
}

// Moving away does not commit: "12" is dropped, the boxes load the 0x00 at 0x124, and coming back
// finds 0xFF untouched.
TEST_F(EditeurOctetTest, UnChangementDeSelectionEffaceLaValeurTapee) {
    etat.Buffer[Index + 1] = 0x00;
    fenetre.Afficher();
    ASSERT_TRUE(fenetre.Selectionner(5, 19));
    fenetre.Taper(13);
    fenetre.Taper("12");
    ASSERT_TRUE(fenetre.Selectionner(6, 19));  // a click into the grid
    EXPECT_EQ(fenetre.edit1, "00");
    EXPECT_EQ(fenetre.edit2, std::nullopt);
    EXPECT_EQ(fenetre.staticText1, "$00 = 0");
    EXPECT_EQ(fenetre.staticText2, "$0124");
    ASSERT_TRUE(fenetre.Selectionner(5, 19));
    EXPECT_EQ(fenetre.edit1, "FF");
    EXPECT_EQ(Octet(Index), 0xFF);
}

// With 2048 bytes the last byte row is 128 and the last column 34, so column 35 and rows 129 and
// -1 are outside the grid. A refusal must leave the index, the column and the chosen side as they
// were.
TEST_F(EditeurOctetTest, SeulesLesCellulesDOctetDeviennentCourantes) {
    ASSERT_TRUE(fenetre.Selectionner(22, 19));
    for (const Cellule c : {Cellule{0, 5}, Cellule{1, 5}, Cellule{18, 5}, Cellule{35, 5},
                            Cellule{5, 0}, Cellule{5, 129}, Cellule{5, -1}}) {
        EXPECT_FALSE(fenetre.Selectionner(c.Colonne, c.Ligne))
            << "column " << c.Colonne << ", row " << c.Ligne;
    }
    EXPECT_EQ(etat.IndexSelection, Index);
    EXPECT_FALSE(fenetre.editeur.ColonneHexa());
    EXPECT_EQ(fenetre.colonne, 22);

    ASSERT_TRUE(fenetre.Selectionner(17, 128));
    EXPECT_EQ(fenetre.staticText2, "$07FF");
    EXPECT_TRUE(fenetre.editeur.ColonneHexa());
}

// At 16 bytes only row 1 is left. The column is kept and row 100 becomes 1, so the index goes from
// 0x631 to 1. The 0x42 planted there proves that the boxes were reloaded from the new byte.
TEST_F(EditeurOctetTest, LaSelectionSuitLaDerniereLigneQuandLaZoneRetrecit) {
    ASSERT_TRUE(fenetre.Selectionner(20, 100));
    ASSERT_EQ(etat.IndexSelection, 0x631);
    etat.Buffer[1] = 0x42;
    ChoisirTaille(16);
    EXPECT_EQ(fenetre.colonne, 20);
    EXPECT_EQ(fenetre.ligne, 1);
    EXPECT_EQ(etat.IndexSelection, 1);
    EXPECT_EQ(fenetre.staticText2, "$0001");
    EXPECT_EQ(fenetre.edit1, "42");
}

TEST(EditeurOctetSeul, LaSelectionSuitLaZoneSansLaGrille) {
    // A window whose refresh does not move the current cell itself still
    // keeps the selection inside the working range.
    EtatProgramme etat;
    EditeurOctet editeur;
    etat.IndexSelection = 0x7F3;
    etat.TailleMemoire = 256;
    // 256 bytes end at row 16. Index 0x7F3 sits at offset 3 in its row, so it becomes 15 * 16 + 3
    // = 0xF3. The reaction carries the new row and asks for the address caption to be updated,
    // which is left to the window to carry out.
    const ReactionEditeur r = editeur.ActualiserSelection(etat);
    EXPECT_EQ(etat.IndexSelection, 0xF3);
    EXPECT_EQ(r.NouvelleLigne, 16);
    EXPECT_TRUE(r.Adresse);
}

}  // namespace
}  // namespace valdorne
