// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on the ppdev backend with a kernel played by the test: a
// port the system refuses is explained once, from every command that needs it,
// and nothing is written to it. No real device is opened.
#include <gtest/gtest.h>
#include <QMessageBox>
#include <QTest>
#include <functional>
#include <memory>

#include "app/fenetre_principale.h"
#include "bus/ports_ppdev.h"
#include "poste_fenetre.h"
#include "support/noyau_factice.h"

namespace valdorne::test {
namespace {

// Builds the main window over a fake parallel port whose opening either succeeds or fails with a
// chosen errno, then drives it with Ctrl shortcuts. Each key press goes through the window to the
// ppdev backend and ends at the fake kernel, which counts the calls it receives. The tests compare
// three records: the message boxes answered by the responder, the status changes noted by the spy,
// and the kernel's counts.
struct FenetrePpdev {
    explicit FenetrePpdev(int erreurOuverture) {
        arbre.Port(0, AdresseLPT1);
        noyau.Peripherique("parport0");
        // Zero registers no error, so the same fixture also serves the case where the port opens.
        if (erreurOuverture != 0) {
            noyau.erreurOuverture[std::string(RacineDevFactice) + "/parport0"] = erreurOuverture;
        }
        ports = std::make_unique<PortsPpdev>(OptionsFactices(arbre), noyau);
        fenetre = std::make_unique<FenetrePrincipale>(etat, *ports);
        QApplication::setQuitOnLastWindowClosed(false);
        // Set before the spy is attached, because the spy's Statut() looks up the status label
        // through this pointer.
        espion.fenetre = fenetre.get();
        Espionner(*fenetre, &espion);
        fenetre->show();
        fenetre->activateWindow();
        (void)QTest::qWaitForWindowActive(fenetre.get());
    }
    void Touche(Qt::Key touche) {
        if (!fenetre->isActiveWindow()) {
            fenetre->activateWindow();
            (void)QTest::qWaitFor([this] { return fenetre->isActiveWindow(); });
        }
        QTest::keyClick(fenetre->Grille(), touche, Qt::ControlModifier);
    }

    // Members are destroyed in reverse order, so the window goes before the spy, the state and the
    // ports it was given, and the ports go before the kernel they call.
    ArbreProc arbre;
    NoyauFactice noyau;
    std::unique_ptr<PortsPpdev> ports;
    EtatProgramme etat;
    EspionFenetre espion;
    std::unique_ptr<FenetrePrincipale> fenetre;
    RepondeurBoites repondeur;
};

TEST(PortRefuseFenetre, ChaqueCommandeDitPourquoiUneFoisEtNEcritRien) {
    FenetrePpdev f(EACCES);
    const std::string raison =
        "Accès refusé au port LPT1 (/nulle-part/dev/parport0).\n"
        "Ajoutez votre compte au groupe lp : sudo usermod -aG lp $USER\n"
        "puis fermez la session et reconnectez-vous.";
    struct Cas {
        Qt::Key touche;
        const char* titre;
    };
    const Cas cas[] = {
        {Qt::Key_L, "Attention, erreur de lecture !"},
        {Qt::Key_M, "Programmation de la mémoire :"},
        {Qt::Key_P, "Programmation d'un octet :"},
        {Qt::Key_C, "Comparaison Buffer / Mémoire :"},
        {Qt::Key_A, "Autodétection du Port // :"},
    };
    const auto buffer = f.etat.Buffer;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.titre);
        // Cleared for each command, so the size of 1 below means one box per key press, not one
        // for the whole run.
        f.repondeur.boites.clear();
        f.espion.vus.clear();

        f.Touche(c.touche);

        ASSERT_EQ(f.repondeur.boites.size(), 1u);
        EXPECT_EQ(f.repondeur.boites[0].texte, raison);
        EXPECT_EQ(f.repondeur.boites[0].titre, c.titre);
        // Ctrl+A is held to the same title and text, but its icon and status changes are left
        // unchecked.
        if (c.touche != Qt::Key_A) {
            EXPECT_EQ(f.repondeur.boites[0].icone, QMessageBox::Warning);
            EXPECT_TRUE(f.espion.vus.empty());  // the command never started
        }
    }
    // The kernel's counts are never reset, so these zeros cover all five commands together.
    EXPECT_EQ(f.noyau.Compte("wdata"), 0);
    EXPECT_EQ(f.noyau.Compte("claim"), 0);
    EXPECT_EQ(f.etat.Buffer, buffer);
    EXPECT_EQ(f.etat.AdressePort, AdresseLPT1);
}

TEST(PortRefuseFenetre, UnPortOuvertLaCommandeSeDerouleSurLui) {
    FenetrePpdev f(0);
    f.Touche(Qt::Key_L);
    // Nothing on the fake port answers: the usual missing-chip box.
    ASSERT_EQ(f.repondeur.boites.size(), 1u);
    EXPECT_EQ(f.repondeur.boites[0].titre, "Attention, erreur de lecture !");
    // The title alone would not tell this run from a refused one, which uses the same title; the
    // count of data writes shows that the command really drove the port.
    EXPECT_GT(f.noyau.Compte("wdata /nulle-part/dev/parport0"), 2000);
    EXPECT_EQ(f.noyau.registres["/nulle-part/dev/parport0"].donnees, 0x06);  // powered down
}

}  // namespace
}  // namespace valdorne::test
