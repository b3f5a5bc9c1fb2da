// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the main window as the X server shows it while the device
// commands run and when their boxes are open, saved in the build folder.
// Run through tests/commandes_capture.cmake under Xvfb; skipped elsewhere.
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QScreen>

#include "poste_fenetre.h"

namespace valdorne::test {
namespace {

// The main window's corner of the screen, the boxes over it included.
void Photographier(const char* nom) {
    const QPixmap image = QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 760, 560);
    ASSERT_FALSE(image.isNull());
    const QString chemin = QStringLiteral(VALDORNE_DOSSIER_BUILD "/%1.png").arg(nom);
    EXPECT_TRUE(image.save(chemin)) << chemin.toStdString();
}

TEST(CaptureCommandes, PendantLesCommandesEtAvecLeursBoites) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        GTEST_SKIP() << "needs the xcb platform (run by the capture test)";
    }
    PosteFenetre p;
    p.fenetre.move(0, 0);
    auto& puce = p.banc.Puce().Contenu();
    for (std::size_t i = 0; i < puce.size(); ++i) {
        puce[i] = static_cast<std::uint8_t>(i);
    }
    QTest::qWait(200);

    // One picture at the first status text and one with the bar half way.
    const char* prefixe = "";
    bool milieu = false;
    p.espion.apres = [&](const Evenement& e) {
        if (e.sorte == Evenement::Sorte::Statut && e.valeur == int(FondStatut::Operation) &&
            (e.texte == "Lecture de la mémoire..." || e.texte == "Programmation en cours")) {
            Photographier((std::string(prefixe) + "_debut").c_str());
        }
        if (e.sorte == Evenement::Sorte::ProgressionPosition && !milieu && e.valeur >= 1024) {
            milieu = true;
            Photographier((std::string(prefixe) + "_milieu").c_str());
        }
    };
    p.repondeur.pendant = [&](const BoiteVue&) {
        QTest::qWait(150);  // the box drawn
        Photographier((std::string(prefixe) + "_boite").c_str());
    };

    prefixe = "commande_lecture";
    p.Touche(Qt::Key_L);
    prefixe = "commande_programmation";
    milieu = false;
    Action(p.fenetre, "OptionModePageNon")->trigger();
    p.Touche(Qt::Key_M);
    prefixe = "commande_comparaison";
    p.etat.Buffer[7] ^= 0xFF;
    p.Touche(Qt::Key_C);
    prefixe = "commande_lecture_sans_puce";
    milieu = true;
    p.banc.ports.InsererPuce(AdresseLPT1, nullptr);
    // The byte changed above is let go (the picture of the read's box comes last).
    p.repondeur.reponseQuestion = QMessageBox::No;
    p.Touche(Qt::Key_L);
    ASSERT_EQ(p.repondeur.boites.size(), 4u);
    EXPECT_EQ(p.repondeur.boites[2].titre, "Modifications non enregistrées");
}

}  // namespace
}  // namespace valdorne::test
