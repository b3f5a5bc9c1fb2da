// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on the simulated adapter: start-up state, layout, selection,
// the refresh sequence, memory types and character sets.
#include "app/fenetre_principale.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "app/glyphes.h"
#include "attendu.h"
#include "buffer/disposition_grille.h"
#include "disposition.h"
#include "eeprom/catalogue.h"
#include "fenetre_fixture.h"
#include "repondeur_boites.h"
#include "support/ecran_enregistreur.h"

namespace valdorne::test {
namespace {

using D = DispositionGrille;
using S = Evenement::Sorte;

struct Principale : ::testing::Test, FenetreSimulee {
    QLabel* Label(const char* nom) { return Controle<QLabel>(nom); }
    std::string Texte(const char* nom) { return Label(nom)->text().toStdString(); }
    QComboBox* Combo() { return Controle<QComboBox>("ComboBox"); }
    QAction* A(const char* nom) { return Action(fenetre, nom); }
    std::pair<int, int> Courante() { return {Grille().Colonne(), Grille().Ligne()}; }
    void Cliquer(int colonne, int ligne) {
        const QRect r = Grille().visualRect(Grille().Modele().IndexCellule(colonne, ligne));
        ASSERT_TRUE(r.isValid());
        QTest::mouseClick(Grille().viewport(), Qt::LeftButton, {}, r.center());
    }
    void Choisir(const char* nomMenu) { A(nomMenu)->trigger(); }
    QColor FondStatut() { return Label("StaticTextInfo")->palette().color(QPalette::Window); }
    QColor FaceBouton() { return fenetre.palette().color(QPalette::Button); }
};

TEST_F(Principale, EtatAuDemarrage) {
    EXPECT_EQ(fenetre.windowTitle(), " Valdorne");
    EXPECT_EQ(fenetre.pos(), QPoint(5, 5));
    EXPECT_EQ(etat.TypeMemoire, 6);
    EXPECT_EQ(etat.TailleMemoire(), 2048);
    EXPECT_EQ(etat.AdressePort, AdresseLPT1);
    EXPECT_TRUE(etat.ModePage);
    EXPECT_EQ(etat.JeuCaracteres, JeuCarac::Ansi);
    EXPECT_EQ(Combo()->currentIndex(), 6);
    EXPECT_EQ(Combo()->currentText(), "24C16 (2 ko)");
    for (const char* coche : {"OptionLPT1", "Option24C16", "OptionModePageOui", "OptionCaracWin"}) {
        EXPECT_TRUE(A(coche)->isChecked()) << coche;
    }
    EXPECT_TRUE(A("OptionModePageNon")->isEnabled());
    EXPECT_TRUE(Controle<QRadioButton>("BoutonRadioWin")->isChecked());
    EXPECT_FALSE(Controle<QRadioButton>("BoutonRadioDos")->isChecked());

    EXPECT_EQ(Grille().Modele().NombreLignes(), 129);
    EXPECT_TRUE(
        std::all_of(etat.Buffer.begin(), etat.Buffer.end(), [](auto o) { return o == 0xFF; }));
    for (int ligne : {1, 64, 128}) {
        for (int colonne = 2; colonne <= 17; ++colonne) {
            ASSERT_EQ(fenetre.TexteCellule(colonne, ligne), "FF");
            ASSERT_EQ(fenetre.TexteCellule(colonne + 17, ligne), "\xFF");
        }
    }
    EXPECT_EQ(fenetre.TexteCellule(0, 0), "Adr:");
    EXPECT_EQ(fenetre.TexteCellule(0, 128), "07F0");
    EXPECT_EQ(Courante(), std::make_pair(2, 1));
    EXPECT_EQ(etat.IndexSelection, 0);
    EXPECT_TRUE(fenetre.ColonneHexa());
    EXPECT_EQ(Texte("StaticText2"), "$0000");
    EXPECT_EQ(Texte("StaticText1"), "$FF = 255");
    EXPECT_EQ(fenetre.BoiteHexa()->text(), "FF");
    EXPECT_EQ(fenetre.TexteEdit2(), "\xFF");
    EXPECT_EQ(fenetre.BoiteCaractere()->text(), QString::fromUtf8("\u00FF"));
    EXPECT_EQ(fenetre.focusWidget(), &Grille());
    EXPECT_EQ(QApplication::focusWidget(), &Grille());

    EXPECT_EQ(Texte("StaticTextInfo"), "");
    EXPECT_EQ(FondStatut(), FaceBouton());
    EXPECT_EQ(Grille().Fond(), QApplication::palette(&Grille()).color(QPalette::Base));
    EXPECT_EQ(Controle<QProgressBar>("ProgressBar")->value(), 0);
    EXPECT_TRUE(banc.AuRepos());  // adapter powered down
}

TEST_F(Principale, DispositionTextesBullesPolices) {
    // At its design size, which is also its smallest; it may grow.
    EXPECT_EQ(fenetre.centralWidget()->size(), QSize(617, 403));
    EXPECT_EQ(fenetre.centralWidget()->minimumSize(), QSize(617, 403));
    EXPECT_GT(fenetre.maximumSize().height(), fenetre.size().height());
    EXPECT_TRUE(fenetre.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(fenetre.windowFlags() & Qt::WindowMinimizeButtonHint);

    // Every control in its place with its text and hint, as the reference has them.
    EXPECT_TRUE(CommeAttendu("fenetre_principale.txt", Disposition(*fenetre.centralWidget())));
    // One item per type, in the catalogue's order: "24C16 (2 ko)", "24C01 (128 o)".
    ASSERT_EQ(Combo()->count(), NombreTypesMemoire);
    for (const auto& m : CatalogueMemoires) {
        const std::string taille = m.Taille < 1024 ? std::to_string(m.Taille) + " o"
                                                   : std::to_string(m.Taille / 1024) + " ko";
        EXPECT_EQ(Combo()->itemText(static_cast<int>(&m - CatalogueMemoires.data())).toStdString(),
                  std::string(m.Type) + " (" + taille + ")");
    }
    EXPECT_EQ(Combo()->itemText(0), "PCF8582 (256 o)");
    EXPECT_TRUE(fenetre.BoiteHexa()->isReadOnly());
    EXPECT_TRUE(fenetre.BoiteCaractere()->isReadOnly());
    EXPECT_EQ(fenetre.BoiteCaractere()->maxLength(), 1);

    // Faces asked for by name, resolved to their metric twins where missing.
    struct Police {
        QWidget* w;
        const char* famille;
        int pixels;
        bool gras;
        const char* resolue;
    };
    const Police polices[] = {
        {&fenetre, "MS Sans Serif", 13, false, "Liberation Sans"},
        {&Grille(), "Courier New", 13, true, "Liberation Mono"},
        {fenetre.BoiteHexa(), "Courier New", 17, false, "Liberation Mono"},
        {fenetre.BoiteCaractere(), "Courier New", 17, false, "Liberation Mono"},
        {Label("StaticTextInfo"), "MS Sans Serif", 17, false, "Liberation Sans"},
        {Label("StaticText1"), "MS Sans Serif", 13, false, "Liberation Sans"},
    };
    for (const Police& p : polices) {
        const QFont f = p.w->font();
        EXPECT_EQ(f.family(), p.famille) << p.w->objectName().toStdString();
        EXPECT_EQ(f.pixelSize(), p.pixels) << p.w->objectName().toStdString();
        EXPECT_EQ(f.bold(), p.gras) << p.w->objectName().toStdString();
        EXPECT_EQ(QFontInfo(f).family(), p.resolue) << p.w->objectName().toStdString();
    }
    EXPECT_EQ(Label("StaticTextInfo")->palette().color(QPalette::WindowText), QColor(Qt::yellow));

    // Grid geometry: widths (each cell plus its grid line), rows of 17.
    for (int c = 1; c < D::NombreColonnes; ++c) {
        EXPECT_EQ(Grille().columnWidth(c - 1), D::LargeurColonne(c) + 1) << c;
    }
    EXPECT_EQ(Grille().verticalHeader()->width(), 37);
    EXPECT_EQ(Grille().horizontalHeader()->height(), 18);
    EXPECT_EQ(Grille().rowHeight(0), 18);
    EXPECT_FALSE(Grille().tabKeyNavigation());
}

TEST_F(Principale, GlyphesDesBoutons) {
    for (const char* nom :
         {"BoutonOuvrir", "BoutonSauver", "BoutonLire", "BoutonProgOctet", "BoutonProgMem",
          "BoutonComparer", "BoutonBuffer1", "BoutonBuffer2", "BoutonBuffer3", "BoutonBuffer4",
          "BoutonBuffer5", "BoutonBuffer6", "BoutonBuffer7", "BoutonBuffer8", "BoutonSchema",
          "BoutonInfos", "BoutonVersion", "BitBtn1"}) {
        const QImage image = DessinerGlyphe(nom).toImage();
        EXPECT_EQ(image.size(), TailleGlyphe(nom)) << nom;
        std::set<QRgb> couleurs;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                couleurs.insert(image.pixel(x, y));
            }
        }
        EXPECT_GE(couleurs.size(), 2u) << nom << ": a picture, not a plain block";
        EXPECT_LE(couleurs.size(), 17u) << nom << ": the basic palette only";
    }
    EXPECT_EQ(TailleGlyphe("BoutonOuvrir"), QSize(35, 30));
    EXPECT_EQ(TailleGlyphe("BoutonLire"), QSize(47, 30));
    EXPECT_EQ(TailleGlyphe("BoutonBuffer8"), QSize(25, 17));
    EXPECT_EQ(TailleGlyphe("BoutonSchema"), QSize(29, 30));
    EXPECT_EQ(TailleGlyphe("BoutonInfos"), QSize(31, 10));
    EXPECT_EQ(TailleGlyphe("BitBtn1"), QSize(25, 19));
    EXPECT_TRUE(TailleGlyphe("BoutonBuffer9").isEmpty());
}

TEST_F(Principale, OrdreDeTabulation) {
    const char* ordre[] = {"StringGrid1", "Edit1",   "Edit2",
                           "ComboBox",    "BitBtn1", "BoutonRadioWin"};
    // Static texts and the progress bar take no focus; of the radio pair only the
    // checked one is reached.
    for (std::size_t i = 0; i + 1 < std::size(ordre); ++i) {
        QWidget* depuis = Controle<QWidget>(ordre[i]);
        depuis->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), depuis) << ordre[i];
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), ordre[i + 1])
            << "after " << ordre[i];
    }
}

// ---- selection -------------------------------------------------------------------

TEST_F(Principale, SelectionAuClavierEtALaSouris) {
    QTest::keyClick(&Grille(), Qt::Key_Right);
    EXPECT_EQ(etat.IndexSelection, 1);
    EXPECT_EQ(Texte("StaticText2"), "$0001");
    QTest::keyClick(&Grille(), Qt::Key_Left);
    QTest::keyClick(&Grille(), Qt::Key_Left);  // column 1 refused
    EXPECT_EQ(Courante(), std::make_pair(2, 1));
    QTest::keyClick(&Grille(), Qt::Key_End);
    EXPECT_EQ(Courante(), std::make_pair(34, 1));
    EXPECT_EQ(etat.IndexSelection, 15);
    EXPECT_FALSE(fenetre.ColonneHexa());
    QTest::keyClick(&Grille(), Qt::Key_Home);  // the row's first byte, on the hex side
    EXPECT_EQ(Courante(), std::make_pair(2, 1));
    EXPECT_TRUE(fenetre.ColonneHexa());
    QTest::keyClick(&Grille(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Courante(), std::make_pair(34, 128));
    EXPECT_EQ(Texte("StaticText2"), "$07FF");
    QTest::keyClick(&Grille(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Courante(), std::make_pair(2, 1));
    EXPECT_EQ(Texte("StaticText2"), "$0000");
    EXPECT_EQ(Grille().verticalScrollBar()->value(), 0) << "the first row in sight";
    QTest::keyClick(&Grille(), Qt::Key_End, Qt::ControlModifier);

    Cliquer(25, 3);
    EXPECT_EQ(etat.IndexSelection, 0x26);
    EXPECT_FALSE(fenetre.ColonneHexa());
    Cliquer(4, 3);
    EXPECT_EQ(etat.IndexSelection, 0x22);
    EXPECT_TRUE(fenetre.ColonneHexa());
    for (int interdite : {1, 18}) {
        Cliquer(interdite, 5);
        EXPECT_EQ(Courante(), std::make_pair(4, 3));
        EXPECT_EQ(Texte("StaticText2"), "$0022");
    }
}

TEST_F(Principale, SelectionDUnOctetNul) {
    etat.Buffer[5] = 0x00;
    etat.Buffer[6] = 0x0A;
    fenetre.AfficherBuffer();
    EXPECT_EQ(fenetre.TexteCellule(7, 1), "00");
    EXPECT_EQ(fenetre.TexteCellule(24, 1), "");
    Cliquer(24, 1);
    EXPECT_EQ(fenetre.BoiteHexa()->text(), "00");
    EXPECT_EQ(fenetre.BoiteCaractere()->text(), "");
    EXPECT_EQ(Texte("StaticText1"), "$00 = 0");
    Cliquer(8, 1);
    EXPECT_EQ(Texte("StaticText1"), "$0A = 10");
    EXPECT_EQ(Texte("StaticText2"), "$0006");
}

// ---- the refresh, step by step ---------------------------------------------------

// What the user would see each time the window speaks to its screen.
struct Vue {
    Evenement::Sorte sorte;
    int valeur;
    std::string statut;
    bool statutNoir;
    bool grilleSarcelle;
    int lignes;
    std::string edit1, edit2, legende;
};

class EspionVue : public EcranEnregistreur {
  public:
    explicit EspionVue(FenetrePrincipale& f) : f_(f) {}
    void Statut(std::string_view texte, FondStatut fond) override {
        EcranEnregistreur::Statut(texte, fond);
        Prendre();
    }
    void ProgressionMaximum(int maximum) override {
        EcranEnregistreur::ProgressionMaximum(maximum);
        Prendre();
    }
    void ProgressionPosition(int position) override {
        EcranEnregistreur::ProgressionPosition(position);
        Prendre();
    }
    std::vector<Vue> vues;

  private:
    void Prendre() {
        const auto* statut = f_.findChild<QLabel*>("StaticTextInfo");
        vues.push_back({evenements.back().sorte, evenements.back().valeur,
                        statut->text().toStdString(),
                        statut->palette().color(QPalette::Window) == Qt::black,
                        f_.Grille()->Fond() == FenetrePrincipale::CouleurRafraichissement,
                        f_.Grille()->Modele().NombreLignes(), f_.TexteEdit1(), f_.TexteEdit2(),
                        f_.findChild<QLabel*>("StaticText1")->text().toStdString()});
    }
    FenetrePrincipale& f_;
};

// Paints that really reached the screen, with the colours they used.
class Peintures : public QObject {
  public:
    Peintures(FenetrePrincipale& f) : f_(f) {
        f.Grille()->viewport()->installEventFilter(this);
        f.findChild<QLabel*>("StaticTextInfo")->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            if (o == f_.Grille()->viewport()) {
                grille.push_back(f_.Grille()->Fond() == FenetrePrincipale::CouleurRafraichissement);
            } else {
                statut.push_back(static_cast<QLabel*>(o)->text().toStdString());
            }
        }
        return false;
    }
    std::vector<bool> grille;  // teal or not
    std::vector<std::string> statut;

  private:
    FenetrePrincipale& f_;
};

TEST_F(Principale, AfficherBufferEtapeParEtape) {
    QApplication::processEvents();
    etat.Buffer[0] = 0x41;  // shown only once the refresh has written it
    EspionVue espion(fenetre);
    espion.Suivre(etat.Buffer);
    Espionner(fenetre, &espion);
    Peintures peintures(fenetre);

    Choisir("Option24C00");  // 16 bytes: 129 rows become 2
    Espionner(fenetre, nullptr);

    // Repainted at once, before the refresh ends: the teal grid and the text.
    ASSERT_FALSE(peintures.grille.empty());
    EXPECT_TRUE(peintures.grille.front());
    ASSERT_FALSE(peintures.statut.empty());
    EXPECT_EQ(peintures.statut.front(), "Mise à jour du buffer");

    const auto& v = espion.vues;
    ASSERT_GE(v.size(), 4u);
    // 1-2: teal grid, black status line with its text, rows not changed yet.
    EXPECT_EQ(v[0].sorte, S::Statut);
    EXPECT_EQ(v[0].statut, "Mise à jour du buffer");
    EXPECT_TRUE(v[0].statutNoir);
    EXPECT_TRUE(v[0].grilleSarcelle);
    EXPECT_EQ(v[0].lignes, 129);
    // 3-5: the new row count, then the progress bar over the 16 bytes.
    EXPECT_EQ(v[1].sorte, S::ProgressionMaximum);
    EXPECT_EQ(v[1].valeur, 16);
    EXPECT_EQ(v[1].lignes, 2);
    EXPECT_EQ(espion.Positions(),
              (std::vector<int>{0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0}));
    // Up to the last position the boxes still show the old byte.
    const Vue& dernierePosition = v[v.size() - 2];
    EXPECT_EQ(dernierePosition.sorte, S::ProgressionPosition);
    EXPECT_EQ(dernierePosition.edit1, "FF");
    EXPECT_TRUE(dernierePosition.grilleSarcelle);
    // 8-10: boxes, value caption, then the grid and the status line at rest.
    const Vue& fin = v.back();
    EXPECT_EQ(fin.sorte, S::Statut);
    EXPECT_EQ(fin.statut, "");
    EXPECT_FALSE(fin.statutNoir);
    EXPECT_FALSE(fin.grilleSarcelle);
    EXPECT_EQ(fin.edit1, "41");
    EXPECT_EQ(fin.edit2, "A");
    EXPECT_EQ(fin.legende, "$41 = 65");
    EXPECT_EQ(FondStatut(), FaceBouton());
    EXPECT_EQ(espion.Compte(S::FocusGrille), 1);  // chosen from the menu
    // A new size changes no byte; the one written in place behind the window's
    // back is published once the command ends.
    ASSERT_EQ(espion.Compte(S::BufferModifie), 1);
    EXPECT_EQ(espion.evenements.back().sorte, S::BufferModifie);

    // Once the loop runs again the grid is painted at rest.
    peintures.grille.clear();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !peintures.grille.empty(); }, 2000));
    ASSERT_FALSE(peintures.grille.empty());
    EXPECT_FALSE(peintures.grille.back());
}

TEST_F(Principale, AfficherBufferBougeLaBarreEnviron64Fois) {
    struct Cas {
        const char* type;
        int taille;
    };
    for (const Cas c :
         {Cas{"Option24C16", 2048}, Cas{"Option24C512", 65536}, Cas{"Option24C01", 128}}) {
        EspionVue espion(fenetre);
        Espionner(fenetre, &espion);
        Choisir(c.type);
        Espionner(fenetre, nullptr);
        const auto positions = espion.Positions();
        const int pas = D::PasProgression(c.taille);
        ASSERT_EQ(positions.size(), static_cast<std::size_t>(c.taille / pas + 2)) << c.type;
        EXPECT_EQ(positions.front(), 0);
        EXPECT_EQ(positions.back(), 0);
        for (std::size_t i = 1; i + 1 < positions.size(); ++i) {
            ASSERT_EQ(positions[i], static_cast<int>(i) * pas - 1) << c.type;
        }
        EXPECT_EQ(Grille().Modele().NombreLignes(), c.taille / 16 + 1);
        EXPECT_EQ(fenetre.TexteCellule(0, c.taille / 16), D::TexteAdresse(c.taille / 16));
    }
    Choisir("Option24C512");
    EXPECT_EQ(fenetre.TexteCellule(0, 4096), "FFF0");
    EXPECT_EQ(fenetre.TexteCellule(2, 4096), "FF");
}

// ---- memory types ----------------------------------------------------------------

TEST_F(Principale, ChoixDuTypeParLeMenu) {
    Combo()->setFocus();
    Choisir("Option24C04");
    EXPECT_EQ(etat.TypeMemoire, 4);
    EXPECT_EQ(etat.TailleMemoire(), 512);
    EXPECT_EQ(Combo()->currentText(), "24C04 (512 o)");
    EXPECT_EQ(Grille().Modele().NombreLignes(), 33);
    EXPECT_TRUE(A("Option24C04")->isChecked());
    EXPECT_FALSE(A("Option24C16")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), &Grille());
}

TEST_F(Principale, ChoixDuTypeParLaListe) {
    Combo()->setFocus();
    QTest::keyClick(Combo(), Qt::Key_End);  // the user picks the last item: 24CM02
    EXPECT_EQ(etat.TypeMemoire, 13);
    EXPECT_EQ(etat.TailleMemoire(), 262144);
    EXPECT_TRUE(A("Option24CM02")->isChecked());
    EXPECT_FALSE(A("OptionModePageNon")->isEnabled());
    EXPECT_TRUE(A("OptionModePageOui")->isChecked());
    EXPECT_EQ(Grille().Modele().NombreLignes(), 16385);
    EXPECT_EQ(fenetre.TexteCellule(0, 1), "00000");  // five digits past 64 KiB
    EXPECT_EQ(fenetre.TexteCellule(0, 16384), "3FFF0");
    QTest::keyClick(Combo(), Qt::Key_Up, Qt::NoModifier);  // 24CM01
    QTest::keyClick(Combo(), Qt::Key_Up, Qt::NoModifier);  // 24C512: four digits again
    EXPECT_EQ(etat.TypeMemoire, 11);
    EXPECT_TRUE(A("Option24C512")->isChecked());
    EXPECT_EQ(Grille().Modele().NombreLignes(), 4097);
    EXPECT_EQ(fenetre.TexteCellule(0, 4096), "FFF0");
    EXPECT_EQ(QApplication::focusWidget(), Combo());  // focus stays on the list
}

TEST_F(Principale, ModeEcritureSuitLeTypeSansChangerModePage) {
    A("OptionModePageNon")->trigger();
    EXPECT_FALSE(etat.ModePage);
    EXPECT_TRUE(A("OptionModePageNon")->isChecked());
    Choisir("Option24C256");
    EXPECT_TRUE(A("OptionModePageOui")->isChecked());
    EXPECT_FALSE(A("OptionModePageNon")->isEnabled());
    EXPECT_FALSE(etat.ModePage);
    Choisir("Option24C02");
    EXPECT_TRUE(A("OptionModePageNon")->isEnabled());
    EXPECT_TRUE(A("OptionModePageNon")->isChecked());
    A("OptionModePageOui")->trigger();
    EXPECT_TRUE(etat.ModePage);
    EXPECT_TRUE(A("OptionModePageOui")->isChecked());
}

TEST_F(Principale, LeMemeTypeRedessineQuandMeme) {
    EspionVue espion(fenetre);
    Espionner(fenetre, &espion);
    Choisir("Option24C16");
    Espionner(fenetre, nullptr);
    EXPECT_EQ(espion.DernierStatut(), "");
    EXPECT_EQ(espion.vues.front().statut, "Mise à jour du buffer");
}

TEST_F(Principale, LesOctetsAuDelaDeLaTailleSontGardes) {
    for (int i = 0; i < 2048; ++i) {
        etat.Buffer[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 7);
    }
    Choisir("Option24C02");
    EXPECT_EQ(Grille().Modele().NombreLignes(), 17);
    Choisir("Option24C16");
    for (int i = 256; i < 2048; i += 37) {
        EXPECT_EQ(fenetre.TexteCellule(D::ColonneHexaDe(i), D::LigneDe(i)),
                  D::TexteHexa(static_cast<std::uint8_t>(i * 7)));
    }
}

TEST_F(Principale, RetrecirDeplaceLaSelection) {
    struct Cas {
        int colonne, ligne;
        const char* type;
        int colonneApres, ligneApres, index;
    };
    const Cas cas[] = {
        {7, 128, "Option24C02", 7, 16, 0xF5},  // byte 0x7F5 of a 24C16
        {20, 100, "Option24C00", 20, 1, 1},    // byte 0x631, character side
        {5, 3, "Option24C01", 5, 3, 0x23},     // row still there: unchanged
    };
    for (const Cas& c : cas) {
        Choisir("Option24C16");
        ASSERT_TRUE(Grille().AllerA(c.colonne, c.ligne));
        Choisir(c.type);
        EXPECT_EQ(Courante(), std::make_pair(c.colonneApres, c.ligneApres)) << c.type;
        EXPECT_EQ(etat.IndexSelection, c.index) << c.type;
        EXPECT_EQ(Texte("StaticText2"), D::LegendeAdresse(c.index)) << c.type;
        EXPECT_LT(etat.IndexSelection, etat.TailleMemoire());
    }
}

// ---- character sets --------------------------------------------------------------

TEST_F(Principale, AnsiEtOemNeChangentQueLeDessin) {
    const std::uint8_t debut[] = {0x82, 0x41, 0x01, 0x20, 0x00};
    std::copy(std::begin(debut), std::end(debut), etat.Buffer.begin());
    fenetre.AfficherBuffer();
    Cliquer(19, 1);
    const auto octets = etat.Buffer;
    auto vu = [&](int colonne) {
        const auto& m = Grille().Modele();
        return m.data(m.IndexCellule(colonne, 1), Qt::DisplayRole).toString();
    };
    EXPECT_EQ(vu(19), QString::fromUtf8("\u201A"));
    EXPECT_EQ(fenetre.BoiteCaractere()->text(), QString::fromUtf8("\u201A"));
    EXPECT_TRUE(Grille().font().bold());

    QTest::keyClick(&Grille(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(etat.JeuCaracteres, JeuCarac::Oem);
    EXPECT_FALSE(Grille().font().bold());
    EXPECT_FALSE(Grille().horizontalHeader()->font().bold());  // headers and addresses too
    EXPECT_EQ(vu(19), QString::fromUtf8("\u00E9"));
    EXPECT_EQ(vu(20), "A");
    EXPECT_EQ(vu(21), QString::fromUtf8("\u263A"));
    EXPECT_EQ(vu(22), " ");
    EXPECT_EQ(vu(23), "");
    EXPECT_EQ(vu(2), "82");
    EXPECT_EQ(fenetre.BoiteCaractere()->text(), QString::fromUtf8("\u00E9"));
    EXPECT_TRUE(A("OptionCaracDos")->isChecked());
    EXPECT_TRUE(Controle<QRadioButton>("BoutonRadioDos")->isChecked());
    EXPECT_FALSE(Controle<QRadioButton>("BoutonRadioWin")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), &Grille());  // a menu choice leaves the focus
    EXPECT_EQ(etat.IndexSelection, 0);
    EXPECT_EQ(etat.Buffer, octets);

    QTest::mouseClick(Controle<QRadioButton>("BoutonRadioWin"), Qt::LeftButton);
    EXPECT_EQ(etat.JeuCaracteres, JeuCarac::Ansi);
    EXPECT_TRUE(Grille().font().bold());
    EXPECT_EQ(vu(19), QString::fromUtf8("\u201A"));
    EXPECT_TRUE(A("OptionCaracWin")->isChecked());
    EXPECT_EQ(etat.Buffer, octets);
}

// ---- hooks and shortcuts ---------------------------------------------------------

struct SaisieEnregistree : EvenementsSaisie {
    bool CaracterePresse(QWidget* source, QKeyEvent& e) override {
        presses.push_back({source->objectName().toStdString(), e.text().toStdString()});
        return e.text() == " ";  // keeps the space, leaves the rest
    }
    void ToucheRelachee(QWidget* source, QKeyEvent&) override {
        relachees.push_back(source->objectName().toStdString());
    }
    void FocusRecu(QWidget* source) override {
        focus.push_back(source->objectName().toStdString());
    }
    void DoubleClicGrille() override { ++doubles; }
    std::vector<std::pair<std::string, std::string>> presses;
    std::vector<std::string> relachees, focus;
    int doubles = 0;
};

TEST_F(Principale, LEditeurRecoitTouchesEtFocusParUnePorte) {
    SaisieEnregistree saisie;
    fenetre.BrancherSaisie(&saisie);
    QTest::keyClick(&Grille(), Qt::Key_Return);
    QTest::keyClick(&Grille(), Qt::Key_Right);  // no character: the grid moves
    EXPECT_EQ(Courante(), std::make_pair(3, 1));
    fenetre.BoiteHexa()->setFocus();
    QTest::keyClick(fenetre.BoiteHexa(), Qt::Key_A);
    QTest::keyClick(fenetre.BoiteCaractere(), Qt::Key_Escape);
    QTest::keyClick(fenetre.BoiteHexa(), Qt::Key_Space);
    const auto r = QRect(Grille().visualRect(Grille().Modele().IndexCellule(6, 2)));
    QTest::mouseDClick(Grille().viewport(), Qt::LeftButton, {}, r.center());
    fenetre.BrancherSaisie(nullptr);

    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(
        saisie.presses,
        (std::vector<P>{{"StringGrid1", "\r"}, {"Edit1", "a"}, {"Edit2", "\x1b"}, {"Edit1", " "}}));
    EXPECT_EQ(saisie.relachees, (std::vector<std::string>{"Edit1", "Edit2", "Edit1"}));
    EXPECT_EQ(saisie.focus, (std::vector<std::string>{"Edit1"}));
    EXPECT_EQ(saisie.doubles, 1);
    EXPECT_EQ(Courante(), std::make_pair(6, 2));
    EXPECT_EQ(fenetre.BoiteHexa()->text(), "FF");  // read-only: typing changed nothing
}

TEST_F(Principale, LesRaccourcisDuMenuPassentAvantLesBoites) {
    RepondeurBoites repondeur;  // the comparison ends on its box
    EcranEnregistreur espion;
    Espionner(fenetre, &espion);
    fenetre.BoiteHexa()->setFocus();
    QTest::keyClick(fenetre.BoiteHexa(), Qt::Key_C, Qt::ControlModifier);  // not a copy
    fenetre.activateWindow();                                              // back from the box
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    Grille().setFocus();
    QTest::keyClick(&Grille(), Qt::Key_C, Qt::ControlModifier);
    Espionner(fenetre, nullptr);
    const auto boites = espion.Messages();
    ASSERT_EQ(boites.size(), 2u);
    for (const auto& b : boites) {
        EXPECT_EQ(b.titre, "Comparaison Buffer / Mémoire :");
    }
}

TEST_F(Principale, QuitterCoupeLAlimentation) {
    struct Cas {
        const char* nom;
        std::function<void(Principale&)> fermer;
    };
    const Cas cas[] = {
        {"Ctrl+Q",
         [](Principale& t) { QTest::keyClick(&t.Grille(), Qt::Key_Q, Qt::ControlModifier); }},
        {"BitBtn1",
         [](Principale& t) { QTest::mouseClick(t.Controle<QWidget>("BitBtn1"), Qt::LeftButton); }},
        {"close box", [](Principale& t) { t.fenetre.close(); }},
    };
    for (const Cas& c : cas) {
        fenetre.show();
        fenetre.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
        lien.AlimenterProgrammateur();
        ASSERT_FALSE(banc.AuRepos());
        c.fermer(*this);
        EXPECT_FALSE(fenetre.isVisible()) << c.nom;
        EXPECT_TRUE(banc.AuRepos()) << c.nom;
    }
}

}  // namespace
}  // namespace valdorne::test
