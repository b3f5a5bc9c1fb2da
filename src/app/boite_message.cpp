// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/boite_message.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

namespace valdorne {

int LargeurPourLeTitre(const QString& titre) {
    QFont police = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    police.setBold(true);
    // The window icon on the left, three buttons on the right, the margins.
    constexpr int Decoration = 120;
    return QFontMetrics(police).horizontalAdvance(titre) + Decoration;
}

void ElargirPourLeTitre(QMessageBox& boite) {
    // The box lays itself out on a grid; a spacer as wide as the caption
    // needs, across its last row, keeps it at least that wide.
    if (auto* grille = qobject_cast<QGridLayout*>(boite.layout())) {
        grille->addItem(new QSpacerItem(LargeurPourLeTitre(boite.windowTitle()), 0,
                                        QSizePolicy::Minimum, QSizePolicy::Fixed),
                        grille->rowCount(), 0, 1, grille->columnCount());
    }
}

}  // namespace valdorne
