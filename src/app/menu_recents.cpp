// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menu_recents.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <utility>

#include "app/langue_fenetre.h"
#include "textes/indications.h"

namespace valdorne {

MenuRecents::MenuRecents(QMenu& menu, QAction* avant,
                         std::function<void(const std::string&)> ouvrir,
                         std::function<Ecran&()> rapport)
    : menu_(menu), ouvrir_(std::move(ouvrir)), rapport_(std::move(rapport)) {
    // Items made once and reused: one of them may be the one running this.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        auto* item = new QAction(&menu_);
        item->setObjectName(QStringLiteral("FichierRecent%1").arg(i + 1));
        QObject::connect(item, &QAction::triggered, item,
                         [this, item] { Ouvrir(item->data().toString()); });
        menu_.insertAction(avant, item);
        items_[i] = item;
    }
    separateur_ = menu_.insertSeparator(avant);
    separateur_->setObjectName(QStringLiteral("SeparateurRecents"));
    menu_.setToolTipsVisible(true);  // an item's whole path
    Actualiser();
}

void MenuRecents::Retenir(const std::string& chemin) {
    const QString absolu = QFileInfo(QString::fromStdString(chemin)).absoluteFilePath();
    EnregistrerFichiersRecents(AvecFichierRecent(FichiersRecents(), absolu));
    Actualiser();
}

QStringList MenuRecents::Liste() const {
    return FichiersRecents();
}

std::vector<QAction*> MenuRecents::Items() const {
    std::vector<QAction*> items;
    for (QAction* a : items_) {
        if (a->isVisible()) {
            items.push_back(a);
        }
    }
    return items;
}

void MenuRecents::Actualiser() {
    const QStringList liste = FichiersRecents();
    // The short name, or the whole path where two share a name.
    QStringList noms;
    for (const QString& chemin : liste) {
        noms.push_back(QFileInfo(chemin).fileName());
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        QAction* item = items_[i];
        const auto k = static_cast<qsizetype>(i);
        item->setVisible(k < liste.size());
        if (k >= liste.size()) {
            continue;
        }
        QString libelle = noms.count(noms[k]) > 1 ? liste[k] : noms[k];
        libelle.replace(QLatin1Char('&'), QStringLiteral("&&"));
        item->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(libelle));
        item->setToolTip(liste[k]);
        item->setData(liste[k]);
    }
    separateur_->setVisible(!liste.isEmpty());
}

void MenuRecents::Ouvrir(const QString& chemin) {
    if (!QFileInfo(chemin).isFile()) {
        // Gone (moved, deleted, a medium not mounted): said, and off the list.
        QStringList liste = FichiersRecents();
        liste.removeAll(chemin);
        EnregistrerFichiersRecents(liste);
        Actualiser();
        Ecran& rapport = rapport_();
        rapport.Message(
            textes::fenetre::FichierRecentDisparu(chemin.toStdString()),
            Traduit("Indications", textes::fenetre::TitreFichierRecentDisparu).toStdString(),
            Icone::Aucune);
        rapport.FocusGrille();
        return;
    }
    ouvrir_(chemin.toStdString());
}

}  // namespace valdorne
