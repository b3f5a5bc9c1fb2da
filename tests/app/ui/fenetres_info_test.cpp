// SPDX-License-Identifier: GPL-3.0-or-later
// The schematic, about and help windows: opening in place of the main window,
// the ways back, the copy to the clipboard, and the help text.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

#include "app/fenetre_aide.h"
#include "app/fenetre_apropos.h"
#include "app/fenetre_schema.h"
#include "app/schema_cablage.h"
#include "attendu.h"
#include "disposition.h"

namespace {

using namespace valdorne;

// Stands in for FenetrePrincipale: a grid that takes the focus each time the window is
// shown, as its FormShow does.
class FenetrePrincipaleFactice : public QWidget {
  public:
    FenetrePrincipaleFactice() {
        grille = new QLineEdit(this);
        grille->setObjectName(QStringLiteral("StringGrid1"));
        auto* autre = new QLineEdit(this);
        autre->move(0, 40);
        resize(617, 403);
    }
    QLineEdit* grille;

  protected:
    void showEvent(QShowEvent* evenement) override {
        grille->setFocus();
        QWidget::showEvent(evenement);
    }
};

struct CasFenetre {
    const char* nom;
    std::function<QWidget*(QWidget*)> creer;
    const char* bouton;
    QString titre;
    QSize client;
    bool entreeRamene;  // Enter returns from anywhere in the window
};

std::ostream& operator<<(std::ostream& flux, const CasFenetre& cas) {
    return flux << cas.nom;
}

const CasFenetre CasFenetres[] = {
    {"schema",
     [](QWidget* p) -> QWidget* { return new FenetreSchema(p); },
     "BoutonRetour",
     QStringLiteral(" Schéma électrique du lecteur-programmateur d'EEPROMs I2C :"),
     {542, 339},
     false},
    {"apropos",
     [](QWidget* p) -> QWidget* { return new FenetreAPropos(p); },
     "BoutonRetour2",
     QStringLiteral(" A propos du lecteur programmateur..."),
     {521, 401},
     true},
    {"aide",
     [](QWidget* p) -> QWidget* { return new FenetreAide(p); },
     "BoutonRetour3",
     QStringLiteral(" Aide..."),
     {570, 426},
     true},
};

class FenetresInfo : public ::testing::TestWithParam<CasFenetre> {
  protected:
    void SetUp() override {
        principale = new FenetrePrincipaleFactice;
        principale->move(5, 5);
        principale->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(principale));
        fenetre = GetParam().creer(principale);
        retour = fenetre->findChild<QPushButton*>(QString::fromLatin1(GetParam().bouton));
        ASSERT_NE(retour, nullptr);
    }
    void TearDown() override { delete principale; }

    // What VoirSchema, AProposClick and AideClick do.
    void Ouvrir() {
        fenetre->show();
        principale->hide();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre));
    }

    void AttendreRetour() {
        EXPECT_FALSE(fenetre->isVisible());
        ASSERT_TRUE(principale->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowActive(principale));
        EXPECT_EQ(principale->pos(), QPoint(5, 5));
        EXPECT_EQ(QApplication::focusWidget(), principale->grille);
    }

    FenetrePrincipaleFactice* principale = nullptr;
    QWidget* fenetre = nullptr;
    QPushButton* retour = nullptr;
};

TEST_P(FenetresInfo, FenetreFixeSansCaseDeFermetureNiMenuSysteme) {
    EXPECT_FALSE(fenetre->isVisible());
    EXPECT_EQ(fenetre->windowTitle(), GetParam().titre);
    EXPECT_EQ(fenetre->size(), GetParam().client);
    EXPECT_EQ(fenetre->minimumSize(), GetParam().client);
    EXPECT_EQ(fenetre->maximumSize(), GetParam().client);
    // Qt adds the system-menu hint to any title-bar button; what counts is
    // that the window manager is offered no close function.
    const Qt::WindowFlags drapeaux = fenetre->windowFlags();
    EXPECT_TRUE(drapeaux & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(drapeaux & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(drapeaux & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(QFontInfo(fenetre->font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(fenetre->font().pixelSize(), 13);
}

TEST_P(FenetresInfo, SOuvreAuCentreLeBoutonRetourAyantLeFocus) {
    Ouvrir();
    const QRect ecran = fenetre->screen()->availableGeometry();
    EXPECT_LE((fenetre->frameGeometry().center() - ecran.center()).manhattanLength(), 2);
    EXPECT_EQ(QApplication::focusWidget(), retour);
    // Its own top-level, not a transient of the hidden main window, so that
    // it keeps a taskbar entry when minimised.
    EXPECT_EQ(fenetre->windowHandle()->transientParent(), nullptr);
}

TEST_P(FenetresInfo, LeBoutonRetourRendLaFenetrePrincipaleASaPlace) {
    Ouvrir();
    QTest::mouseClick(retour, Qt::LeftButton);
    AttendreRetour();
}

TEST_P(FenetresInfo, EchapRamene) {
    Ouvrir();
    QTest::keyClick(fenetre, Qt::Key_Escape);
    AttendreRetour();
}

TEST_P(FenetresInfo, EntreeRameneDepuisLeBoutonRetour) {
    Ouvrir();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    AttendreRetour();
}

TEST_P(FenetresInfo, UneDemandeDeFermetureVautRetour) {
    Ouvrir();
    // Alt+F4 from the window manager: the close is refused and the main
    // window comes back, instead of leaving the screen empty.
    EXPECT_FALSE(fenetre->close());
    AttendreRetour();
}

TEST_P(FenetresInfo, SeRouvreCommeLaPremiereFois) {
    Ouvrir();
    retour->clearFocus();
    ASSERT_NE(QApplication::focusWidget(), retour);
    fenetre->move(0, 0);
    QTest::keyClick(fenetre, Qt::Key_Escape);
    AttendreRetour();
    Ouvrir();
    EXPECT_EQ(QApplication::focusWidget(), retour);
    const QRect ecran = fenetre->screen()->availableGeometry();
    EXPECT_LE((fenetre->frameGeometry().center() - ecran.center()).manhattanLength(), 2);
}

TEST_P(FenetresInfo, DisparaitAvecLaFenetrePrincipale) {
    QPointer<QWidget> suivi(fenetre);
    delete principale;
    principale = nullptr;
    EXPECT_TRUE(suivi.isNull());
}

INSTANTIATE_TEST_SUITE_P(Fenetres, FenetresInfo, ::testing::ValuesIn(CasFenetres),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// ---- The schematic window and its picture ----

bool EstBlanc(const QImage& image, const QRect& zone) {
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        for (int x = zone.left(); x <= zone.right(); ++x) {
            if (image.pixelColor(x, y) != QColor(Qt::white)) {
                return false;
            }
        }
    }
    return true;
}

TEST(SchemaCablage, ImageNoirEtBlancDeLaBonneTaille) {
    const QImage schema = valdorne::DessinerSchemaCablage();
    EXPECT_EQ(schema.size(), QSize(541, 339));
    EXPECT_EQ(schema.format(), QImage::Format_Mono);
    int noirs = 0;
    for (int y = 0; y < schema.height(); ++y) {
        for (int x = 0; x < schema.width(); ++x) {
            noirs += schema.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
        }
    }
    // A drawing, not a blank or a black page.
    EXPECT_GT(noirs, 3000);
    EXPECT_LT(noirs, 541 * 339 / 4);
}

TEST(SchemaCablage, RienNEstCoupeEtLeCoinDesBoutonsResteVide) {
    const QImage schema = valdorne::DessinerSchemaCablage();
    EXPECT_TRUE(EstBlanc(schema, QRect(0, 0, 541, 1)));
    EXPECT_TRUE(EstBlanc(schema, QRect(0, 338, 541, 1)));
    EXPECT_TRUE(EstBlanc(schema, QRect(0, 0, 1, 339)));
    EXPECT_TRUE(EstBlanc(schema, QRect(540, 0, 1, 339)));
    // Under and around the two buttons (235..534 x 307..333).
    EXPECT_TRUE(EstBlanc(schema, QRect(232, 304, 309, 35)));
}

class SchemaOuvert : public ::testing::Test {
  protected:
    void SetUp() override {
        principale = new FenetrePrincipaleFactice;
        principale->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(principale));
        schema = new FenetreSchema(principale);
        schema->show();
        principale->hide();
        ASSERT_TRUE(QTest::qWaitForWindowActive(schema));
    }
    void TearDown() override { delete principale; }

    FenetrePrincipaleFactice* principale = nullptr;
    FenetreSchema* schema = nullptr;
};

TEST_F(SchemaOuvert, ControlesALeurPlace) {
    EXPECT_TRUE(test::CommeAttendu("fenetre_schema.txt", test::Disposition(*schema)));
    EXPECT_EQ(schema->Schema->pixmap().size(), schema->Schema->size());
}

TEST_F(SchemaOuvert, CopieLeSchemaPuisConfirmeEtRendLeFocusAuRetour) {
    QApplication::clipboard()->clear();
    QString texte, titre;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    bool vue = false;
    // The box is modal: answer it from inside its own event loop.
    QTimer guetteur;
    QObject::connect(&guetteur, &QTimer::timeout, [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (boite == nullptr) {
            return;
        }
        vue = true;
        texte = boite->text();
        titre = boite->windowTitle();
        icone = boite->icon();
        boite->button(QMessageBox::Ok)->click();
    });
    guetteur.start(10);
    QTest::mouseClick(schema->BoutonCopier, Qt::LeftButton);
    guetteur.stop();

    ASSERT_TRUE(vue);
    ASSERT_TRUE(QTest::qWaitForWindowActive(schema));
    EXPECT_EQ(texte,
              QStringLiteral("Le schéma de câblage a été copié dans le presse papier de\nWindows..."
                             "\n\nVous pouvez maintenant l'imprimer ou l'enregistrer à partir de\n"
                             "n'importe quel programme de retouche d'image, comme par\nexemple "
                             "Paint (Démarrer/Programmes/Accessoires)."));
    EXPECT_EQ(titre, QStringLiteral("Schéma électrique..."));
    EXPECT_EQ(icone, QMessageBox::Information);

    const QImage copie = QApplication::clipboard()->image();
    ASSERT_EQ(copie.size(), QSize(541, 339));
    EXPECT_EQ(copie.convertToFormat(QImage::Format_RGB32),
              valdorne::DessinerSchemaCablage().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(QApplication::focusWidget(), schema->BoutonRetour);
    EXPECT_TRUE(schema->isVisible());
    EXPECT_FALSE(principale->isVisible());
}

// ---- The about box ----

TEST(FenetreAPropos, TextesBlancsSurSarcelleQuiTiennentDansLeursCadres) {
    QWidget principale;
    FenetreAPropos apropos(&principale);
    EXPECT_EQ(apropos.palette().color(QPalette::Window), QColor(0, 128, 128));
    EXPECT_TRUE(apropos.autoFillBackground());
    EXPECT_EQ(apropos.Titre->text(), QStringLiteral("Lecteur / Valdorne"));
    EXPECT_TRUE(apropos.Version->text().contains(QStringLiteral(VALDORNE_VERSION)));

    // The version as the build gives it; the rest as the reference has it.
    std::string disposition = test::Disposition(apropos);
    const std::string version = VALDORNE_VERSION;
    disposition.replace(disposition.find(version), version.size(), "@VERSION@");
    EXPECT_TRUE(test::CommeAttendu("fenetre_apropos.txt", disposition));
    for (QLabel* texte :
         {apropos.Titre, apropos.Version, apropos.Licence, apropos.Conditions, apropos.Contact}) {
        SCOPED_TRACE(texte->objectName().toStdString());
        const QRect place = texte->geometry();
        EXPECT_FALSE(texte->text().isEmpty());
        EXPECT_TRUE(texte->font().bold());
        EXPECT_EQ(texte->palette().color(QPalette::WindowText), QColor(Qt::white));
        if (texte->wordWrap()) {
            EXPECT_LE(texte->heightForWidth(place.width()), place.height());
        } else {
            EXPECT_LE(QFontMetrics(texte->font()).horizontalAdvance(texte->text()), place.width());
        }
    }
    EXPECT_EQ(apropos.Titre->font().pixelSize(), 20);

    EXPECT_EQ(apropos.BoutonRetour->palette().color(QPalette::ButtonText), QColor(Qt::black));
}

TEST(FenetreAPropos, DeuxPhotosDeCircuitsEnCouleur) {
    QWidget principale;
    FenetreAPropos apropos(&principale);
    // Drawn when first shown, so that the program's start does not wait for them.
    EXPECT_TRUE(apropos.Photo24C16->pixmap().isNull());
    apropos.show();
    for (QLabel* photo : {apropos.Photo24C16, apropos.PhotoPCF8582}) {
        SCOPED_TRACE(photo->objectName().toStdString());
        const QImage image = photo->pixmap().toImage();
        ASSERT_EQ(image.size(), QSize(179, 159));
        // The chip's black body on a pale background, with shading between.
        int sombres = 0;
        int clairs = 0;
        for (int y = 0; y < image.height(); y += 3) {
            for (int x = 0; x < image.width(); x += 3) {
                const int gris = qGray(image.pixel(x, y));
                sombres += gris < 60 ? 1 : 0;
                clairs += gris > 180 ? 1 : 0;
            }
        }
        EXPECT_GT(sombres, 300);
        EXPECT_GT(clairs, 300);
    }
    EXPECT_NE(apropos.Photo24C16->pixmap().toImage(), apropos.PhotoPCF8582->pixmap().toImage());
}

// ---- The help window and its text ----

QStringList LignesAide() {
    return valdorne::TexteAide().split(QLatin1Char('\n'));
}

TEST(TexteAide, LignesDe53CaracteresAuPlusEtEnviron515) {
    const QStringList lignes = LignesAide();
    EXPECT_GT(lignes.size(), 480);
    EXPECT_LT(lignes.size(), 560);
    for (int i = 0; i < lignes.size(); ++i) {
        EXPECT_LE(lignes[i].size(), 53) << "line " << i + 1 << ": " << lignes[i].toStdString();
        EXPECT_FALSE(lignes[i].contains(QLatin1Char('\t'))) << "line " << i + 1;
    }
    EXPECT_FALSE(valdorne::TexteAide().contains(QStringLiteral("@VERSION@")));
    EXPECT_TRUE(valdorne::TexteAide().contains(QStringLiteral("Version " VALDORNE_VERSION)));
}

TEST(TexteAide, EncadreParDesEtoilesEtSectionneParDesTirets) {
    const QStringList lignes = LignesAide();
    const QString etoiles(53, QLatin1Char('*'));
    const QString tirets(53, QLatin1Char('-'));
    EXPECT_EQ(lignes.first(), etoiles);
    EXPECT_EQ(lignes.last(), etoiles);
    EXPECT_EQ(lignes.indexOf(QStringLiteral("                  Lecteur Valdorne")), 3);

    const QString titres[] = {
        QStringLiteral("I) Généralités."),
        QStringLiteral("II) Les menus."),
        QStringLiteral("III) Divers : environnement, coordonnées..."),
        QStringLiteral("IV) Dernières améliorations."),
    };
    qsizetype precedent = 0;
    for (const QString& titre : titres) {
        SCOPED_TRACE(titre.toStdString());
        const qsizetype i = lignes.indexOf(titre);
        ASSERT_GT(i, precedent);  // present, and in order
        EXPECT_EQ(lignes[i - 1], tirets);
        EXPECT_EQ(lignes[i + 1], tirets);
        // Listed in the table of contents before the sections begin.
        const qsizetype sommaire = lignes.indexOf(QRegularExpression(
            QStringLiteral("^ +") + QRegularExpression::escape(titre) + QStringLiteral("$")));
        EXPECT_GT(sommaire, 0);
        EXPECT_LT(sommaire, lignes.indexOf(titres[0]));
        precedent = i;
    }
    for (int menu = 1; menu <= 6; ++menu) {
        EXPECT_GE(
            lignes.indexOf(QRegularExpression(QStringLiteral("^%1°\\) le menu .+").arg(menu))), 0)
            << menu;
    }
}

TEST(TexteAide, NommeChaqueRaccourciAvecSaCommande) {
    struct Raccourci {
        const char* touches;
        QString commande;
    };
    const Raccourci raccourcis[] = {
        {"Ctrl+O", QStringLiteral("Ouvrir un fichier")},
        {"Ctrl+S", QStringLiteral("Sauvegarder")},
        {"Ctrl+Q", QStringLiteral("Quitter")},
        {"Ctrl+L", QStringLiteral("Lecture")},
        {"Ctrl+P", QStringLiteral("Programmer l'octet")},
        {"Ctrl+M", QStringLiteral("Programmer la Mémoire")},
        {"Ctrl+C", QStringLiteral("Comparer")},
        {"Ctrl+F1", QStringLiteral("Tout à $00")},
        {"Ctrl+F2", QStringLiteral("Tout à $FF")},
        {"Ctrl+F3", QStringLiteral("Espaces")},
        {"Ctrl+F4", QStringLiteral("Aléatoire")},
        {"Ctrl+F5", QStringLiteral("Incrémenté")},
        {"Ctrl+F6", QStringLiteral("Décrémenté")},
        {"Ctrl+F7", QStringLiteral("Octet Sélectionné")},
        {"Ctrl+F8", QStringLiteral("Complémenté")},
        {"Ctrl+F9", QStringLiteral("[B7..B0]<->[B0..B7]")},
        {"Ctrl+W", QStringLiteral("Jeu de caractères ANSI (Windows)")},
        {"Ctrl+D", QStringLiteral("Jeu de caractères OEM (Dos)")},
        {"Ctrl+G", QStringLiteral("Aller à l'adresse...")},
        {"Shift+F1", QStringLiteral("LPT1 (378h - 379h)")},
        {"Shift+F2", QStringLiteral("LPT2 (278h - 279h)")},
        {"Shift+F3", QStringLiteral("LPT3 (3BCh - 3BDh)")},
        {"Ctrl+A", QStringLiteral("Autodétection")},
        {"Ctrl+T", QStringLiteral("Test du port parallèle")},
        {"Ctrl+E", QStringLiteral("Schéma Electrique")},
        {"Ctrl+I", QStringLiteral("Informations diverses")},
        {"Ctrl+V", QStringLiteral("A propos (Version)")},
    };
    const QStringList lignes = LignesAide();
    for (const auto& [touches, commande] : raccourcis) {
        const QRegularExpression touche(QStringLiteral("(^|\\W)") +
                                        QRegularExpression::escape(QLatin1String(touches)) +
                                        QStringLiteral("$"));
        bool trouve = false;
        for (const QString& ligne : lignes) {
            trouve = trouve || (ligne.contains(touche) && ligne.contains(commande));
        }
        EXPECT_TRUE(trouve) << touches << " next to " << commande.toStdString();
    }
}

TEST(FenetreAide, MemoEnLectureSeuleQuiMontreToutLeTexteSansDefilementHorizontal) {
    FenetrePrincipaleFactice principale;
    principale.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principale));
    FenetreAide aide(&principale);
    aide.show();
    principale.hide();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&aide));

    EXPECT_TRUE(test::CommeAttendu("fenetre_aide.txt", test::Disposition(aide)));
    EXPECT_TRUE(aide.Texte->isReadOnly());
    EXPECT_EQ(aide.Texte->toPlainText(), valdorne::TexteAide());
    EXPECT_EQ(aide.Texte->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // The frames line up only in a fixed-pitch face, and the longest line must
    // fit beside the scroll bar.
    const QFont police = aide.Texte->font();
    EXPECT_TRUE(QFontInfo(police).fixedPitch());
    EXPECT_TRUE(police.bold());
    EXPECT_EQ(police.pixelSize(), 17);
    int largeur = 0;
    for (const QString& ligne : LignesAide()) {
        largeur = std::max(largeur, QFontMetrics(police).horizontalAdvance(ligne));
    }
    const int marge = static_cast<int>(aide.Texte->document()->documentMargin());
    EXPECT_LE(largeur + 2 * marge, aide.Texte->viewport()->width());

    // Retour first in the tab order, then the text; Enter in the text
    // inserts nothing and returns to the program.
    EXPECT_EQ(QApplication::focusWidget(), aide.BoutonRetour);
    QTest::keyClick(&aide, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), aide.Texte);
    QTest::keyClick(aide.Texte, Qt::Key_Enter);
    EXPECT_EQ(aide.Texte->toPlainText(), valdorne::TexteAide());
    EXPECT_FALSE(aide.isVisible());
    EXPECT_TRUE(principale.isVisible());
}

// ---- Screenshots under Xvfb (tests/infos_capture.cmake) ----

TEST(CaptureFenetresInfo, EnregistreUneImageDeChaqueFenetre) {
    const QString dossier = qEnvironmentVariable("VALDORNE_CAPTURES");
    if (dossier.isEmpty()) {
        GTEST_SKIP() << "run by the infos_capture test, under Xvfb";
    }
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ASSERT_TRUE(QDir().mkpath(dossier));
    EXPECT_TRUE(
        valdorne::DessinerSchemaCablage().save(dossier + QStringLiteral("/schema_cablage.png")));

    QWidget principale;
    const std::pair<QWidget*, const char*> fenetres[] = {
        {new FenetreSchema(&principale), "fenetre_schema.png"},
        {new FenetreAPropos(&principale), "fenetre_apropos.png"},
        {new FenetreAide(&principale), "fenetre_aide.png"},
    };
    for (const auto& [fenetre, fichier] : fenetres) {
        SCOPED_TRACE(fichier);
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre));
        QTest::qWait(50);
        const QPixmap image = fenetre->grab();
        EXPECT_EQ(image.size(), fenetre->size());
        EXPECT_TRUE(image.save(dossier + QLatin1Char('/') + QLatin1String(fichier)));
        fenetre->hide();
    }
}

}  // namespace
