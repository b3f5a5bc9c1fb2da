// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/suivi_commande.h"

#include <QCoreApplication>
#include <QPushButton>
#include <algorithm>
#include <chrono>

#include "app/barre_progression.h"
#include "app/garde_commande.h"
#include "commun/interruption.h"
#include "commun/ui/polices.h"
#include "textes/arret.h"
#include "textes/traduction.h"

namespace valdorne {

namespace {

QString Q(const std::string& texte) {
    return QString::fromStdString(texte);
}

long long Maintenant() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

constexpr int LargeurBouton = 78;
constexpr int ReserveBarre = 82;  // the button and a gap

}  // namespace

SuiviCommande::SuiviCommande(BarreProgression& barre, QWidget* parent)
    : barre_(barre),
      bouton_(new QPushButton(
          Q(textes::Traduire("Peripherique", textes::fenetre::BoutonArreter.data())), parent)) {
    bouton_->setObjectName(QStringLiteral("BoutonArreter"));
    // At the bar's end, which makes room for it while a command runs.
    const QRect b = barre.geometry();
    bouton_->setGeometry(b.right() + 1 - LargeurBouton, b.top() - 4, LargeurBouton, 19);
    bouton_->setToolTip(Q(textes::Traduire("Peripherique", textes::fenetre::BulleArreter.data())));
    bouton_->setFocusPolicy(Qt::NoFocus);  // Escape does it from anywhere
    bouton_->setFont(PoliceMsSansSerif(12));
    bouton_->hide();
    QObject::connect(bouton_, &QPushButton::clicked, bouton_, [this] { DemanderArret(); });
    garde_ = std::make_unique<GardeCommande>(bouton_, [this] { DemanderArret(); });
}

SuiviCommande::~SuiviCommande() = default;

void SuiviCommande::Maximum(int maximum) {
    barre_.setMaximum(maximum);
    debut_ = Maintenant();
}

void SuiviCommande::Position(int position) {
    barre_.setValue(position);
    if (!enCours_) {
        return;
    }
    const long long maintenant = Maintenant();
    const int maximum = barre_.maximum();
    if (maximum > 0 && position > 0) {
        const long long ecoule = maintenant - debut_;
        const int pourcent = static_cast<int>(100LL * std::min(position, maximum) / maximum);
        // The pace so far says the time left, once it has been seen for a while.
        int restantes = -1;
        if (ecoule >= 500 && position < maximum) {
            const long long reste = ecoule * (maximum - position) / position;
            restantes = static_cast<int>((reste + 999) / 1000);
        }
        barre_.ChangerTexte(Q(textes::fenetre::TexteBarre(pourcent, restantes)));
    }
    // The command runs on this thread: the window hears Escape, the stop
    // button and the window system between two steps. The signal pipe waits
    // for the command's end, as it always has.
    if (maintenant - derniereBoucle_ >= 30) {
        derniereBoucle_ = maintenant;
        QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
    }
}

void SuiviCommande::EnCours(bool enCours) {
    if (enCours == enCours_) {
        return;
    }
    enCours_ = enCours;
    interruption::OublierArret();
    if (enCours) {
        derniereBoucle_ = 0;  // the first step shows the button at once
        barre_.ChangerReserve(ReserveBarre);
        bouton_->raise();
        bouton_->setEnabled(true);
        bouton_->show();
        garde_->Activer();
    } else {
        garde_->Desactiver();
        bouton_->hide();
        barre_.ChangerReserve(0);
        barre_.ChangerTexte({});
    }
}

void SuiviCommande::DemanderArret() {
    if (enCours_) {
        interruption::DemanderArret();
        bouton_->setEnabled(false);  // heard: the command stops at its next byte
    }
}

}  // namespace valdorne
