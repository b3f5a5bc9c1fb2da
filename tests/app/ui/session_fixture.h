// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole run of the program on the simulated adapter, in a working folder of
// its own, with the file dialogs answered from a script and every message box
// answered by its OK button as soon as it opens.

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "acces_fenetre.h"
#include "app/dialogues_fichier.h"
#include "app/fenetre_principale.h"
#include "app/session.h"
#include "buffer/ui/grille_octets.h"
#include "dossier_travail.h"
#include "repondeur_boites.h"

namespace valdorne::test {

// Answers the window's file dialogs in the user's place, and notes what each
// one was asked and what the status line showed meanwhile.
class DialoguesScriptes : public DialoguesFichier {
  public:
    struct Demande {
        bool sauver;
        ChoixFichier propose;
        std::string statut;
        bool statutNoir;
    };

    std::optional<ChoixFichier> Ouvrir(QWidget* parent, const ChoixFichier& propose) override {
        return Repondre(parent, false, propose);
    }
    std::optional<ChoixFichier> Sauver(QWidget* parent, const ChoixFichier& propose) override {
        return Repondre(parent, true, propose);
    }

    // The next answers, in order; an empty one is a cancel.
    std::deque<std::optional<ChoixFichier>> reponses;
    std::vector<Demande> demandes;

  private:
    std::optional<ChoixFichier> Repondre(QWidget* parent, bool sauver, const ChoixFichier& p) {
        const auto* statut = parent->findChild<QLabel*>(QStringLiteral("StaticTextInfo"));
        demandes.push_back({sauver, p, statut->text().toStdString(),
                            statut->palette().color(QPalette::Window) == Qt::black});
        if (reponses.empty()) {
            ADD_FAILURE() << "a dialog came up that the test did not expect";
            return std::nullopt;
        }
        auto r = reponses.front();
        reponses.pop_front();
        return r;
    }
};

inline OptionsValdorne OptionsSimulees(const DossierTravail& travail) {
    OptionsValdorne o;
    o.Simulation = true;
    o.Image = travail.Chemin("puce.bin");
    return o;
}

// The program started as main.cpp starts it; Demarrer() may wait until the
// test has put a settings file in place.
struct ProgrammeSimule {
    explicit ProgrammeSimule(bool demarrer = true) {
        QApplication::setQuitOnLastWindowClosed(false);
        if (demarrer) {
            Demarrer();
        }
    }

    void Demarrer() {
        session = std::make_unique<SessionValdorne>(OptionsSimulees(travail));
        Fenetre().ChangerDialogues(&dialogues);
        Fenetre().show();
        Fenetre().activateWindow();
        (void)QTest::qWaitForWindowActive(&Fenetre());
    }

    FenetrePrincipale& Fenetre() { return session->Principale(); }
    EtatProgramme& Etat() { return session->Etat(); }
    GrilleOctets& Grille() { return *Fenetre().Grille(); }
    template <class W>
    W* Controle(const char* nom) {
        return Fenetre().findChild<W*>(QString::fromLatin1(nom));
    }
    std::string Statut() { return Controle<QLabel>("StaticTextInfo")->text().toStdString(); }
    bool StatutAuRepos() {
        const QLabel* s = Controle<QLabel>("StaticTextInfo");
        return s->text().isEmpty() &&
               s->palette().color(QPalette::Window) == Fenetre().palette().color(QPalette::Button);
    }

    DossierTravail travail;
    DialoguesScriptes dialogues;
    RepondeurBoites repondeur;
    std::unique_ptr<SessionValdorne> session;
};

}  // namespace valdorne::test
