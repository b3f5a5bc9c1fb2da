// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window keeps from one run to the next besides the settings file:
// its size and the files last opened or saved. In the user's configuration
// folder (valdorne/fenetre.conf), read each time, so that two windows share it.

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace valdorne {

inline constexpr int NombreFichiersRecents = 8;

// The list once `chemin` was opened or saved: first, without a former place
// in it, the oldest dropped beyond NombreFichiersRecents.
QStringList AvecFichierRecent(QStringList liste, const QString& chemin);

QStringList FichiersRecents();
void EnregistrerFichiersRecents(const QStringList& liste);

std::optional<QSize> TailleEnregistree();
void EnregistrerTaille(const QSize& taille);

}  // namespace valdorne
