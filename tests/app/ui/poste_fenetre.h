// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real main window on the simulated adapter, with its port test window,
// a spy on every screen call that also notes what the status line and the bar
// really showed, and a responder for the message boxes that notes what the
// world looked like while each one was open.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "acces_fenetre.h"
#include "app/fenetre_principale.h"
#include "buffer/ui/grille_octets.h"
#include "bus/ui/fenetre_test_port.h"
#include "dossier_travail.h"
#include "repondeur_boites.h"
#include "support/banc_simule.h"
#include "support/ecran_enregistreur.h"

namespace valdorne::test {

struct StatutVu {
    std::string texte;
    bool noir = false;
    bool operator==(const StatutVu&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const StatutVu& s) {
    return os << '"' << s.texte << '"' << (s.noir ? " on black" : " at rest");
}

class EspionFenetre : public EcranEnregistreur {
  public:
    void Statut(std::string_view texte, FondStatut fond) override {
        EcranEnregistreur::Statut(texte, fond);
        vus.push_back(StatutAffiche());
        if (apres) {
            apres(evenements.back());
        }
    }
    void ProgressionPosition(int position) override {
        EcranEnregistreur::ProgressionPosition(position);
        if (apres) {
            apres(evenements.back());
        }
    }
    StatutVu StatutAffiche() const {
        const auto* l = fenetre->findChild<QLabel*>(QStringLiteral("StaticTextInfo"));
        return {l->text().toStdString(), l->palette().color(QPalette::Window) == Qt::black};
    }

    FenetrePrincipale* fenetre = nullptr;
    std::vector<StatutVu> vus;  // the status line after each change
    // After each status or progress change has taken effect on the window.
    std::function<void(const Evenement&)> apres;
};

// What was true while a message box was open.
struct Instantane {
    bool auRepos = false;  // adapter unpowered, bus idle
    StatutVu statut;
    int barre = 0;
};

struct PosteFenetre {
    // adaptateur: where the adapter sits; type empty: an empty socket.
    explicit PosteFenetre(std::uint16_t adaptateur = AdresseLPT1, std::string_view type = "24C16")
        : banc(type, adaptateur),
          lien(banc.ports, AdresseLPT1),
          fenetre(etat, banc.ports),
          testPort(banc.ports, etat, &fenetre) {
        banc.ports.Enregistrer(nullptr);  // no trace: the suite stays fast
        if (!type.empty()) {
            banc.Puce().DureeCycleEcritureUs = 40;  // timing is not what these tests look at
        }
        QApplication::setQuitOnLastWindowClosed(false);
        espion.fenetre = &fenetre;
        espion.Suivre(etat.Buffer);
        Espionner(fenetre, &espion);
        fenetre.DefinirFenetres(nullptr, nullptr, nullptr, &testPort);
        repondeur.pendant = [this](const BoiteVue&) {
            ouvertures.push_back({banc.AuRepos(), espion.StatutAffiche(), Barre()->value()});
        };
        fenetre.show();
        fenetre.activateWindow();
        (void)QTest::qWaitForWindowActive(&fenetre);
    }

    GrilleOctets& Grille() { return *fenetre.Grille(); }
    QProgressBar* Barre() {
        return fenetre.findChild<QProgressBar*>(QStringLiteral("ProgressBar"));
    }
    // The window active again after a box closed, as the window manager would
    // have it; shortcuts reach only the active window.
    void Reactiver() {
        if (!fenetre.isActiveWindow()) {
            fenetre.activateWindow();
            // Not qWaitForWindowActive: a hidden dialog, a transient of this
            // window, makes it look active already.
            (void)QTest::qWaitFor([this] { return fenetre.isActiveWindow(); });
        }
    }
    void Touche(Qt::Key touche, Qt::KeyboardModifiers modificateurs = Qt::ControlModifier) {
        Reactiver();
        QTest::keyClick(&Grille(), touche, modificateurs);
        Reactiver();
    }
    void Cliquer(const char* bouton) {
        Reactiver();
        QTest::mouseClick(fenetre.findChild<QWidget*>(QString::fromLatin1(bouton)), Qt::LeftButton);
        Reactiver();
    }
    // The buffer as a load would leave it: drawn, nothing unsaved.
    template <class F>
    void RemplirBuffer(F f) {
        for (int i = 0; i < TailleBuffer; ++i) {
            etat.Buffer[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(f(i));
        }
        etat.Buffer.MarquerReference();
    }
    void Oublier() {
        espion.evenements.clear();
        espion.vus.clear();
        repondeur.boites.clear();
        ouvertures.clear();
    }

    DossierTravail travail;  // the window reads and writes its settings there
    BancSimule banc;
    EtatProgramme etat;
    PilotageAdaptateur lien;
    EspionFenetre espion;
    FenetrePrincipale fenetre;
    FenetreTestPort testPort;  // after the window: it goes first, out of its parent
    RepondeurBoites repondeur;
    std::vector<Instantane> ouvertures;
};

}  // namespace valdorne::test
