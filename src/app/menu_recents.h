// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The last files opened or saved, newest first, as items of the Fichier menu
// above Quitter (FichierRecent1 to FichierRecent8, then SeparateurRecents),
// the list kept with the window's own settings (app/reglages_fenetre.h). An
// item opens its file; a file gone since is said and taken off the list.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/reglages_fenetre.h"
#include "commun/ecran.h"

class QAction;
class QMenu;

namespace valdorne {

class MenuRecents {
  public:
    // The items go into `menu` before `avant`. ouvrir: opens a path as the
    // open command would; rapport: the screen the window reports to.
    MenuRecents(QMenu& menu, QAction* avant, std::function<void(const std::string&)> ouvrir,
                std::function<Ecran&()> rapport);
    MenuRecents(const MenuRecents&) = delete;
    MenuRecents& operator=(const MenuRecents&) = delete;

    // A file the caption now names: first in the list.
    void Retenir(const std::string& chemin);
    QStringList Liste() const;
    std::vector<QAction*> Items() const;  // those shown, in order

  private:
    void Actualiser();
    void Ouvrir(const QString& chemin);

    QMenu& menu_;
    std::function<void(const std::string&)> ouvrir_;
    std::function<Ecran&()> rapport_;
    std::array<QAction*, NombreFichiersRecents> items_{};  // made once, shown as the list needs
    QAction* separateur_ = nullptr;
};

}  // namespace valdorne
