// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/reglages_fenetre.h"

#include <QSettings>
#include <QStandardPaths>

namespace valdorne {

namespace {

// A file named outright: the folder follows XDG_CONFIG_HOME at every call,
// where QSettings' own default keeps the first one it saw.
QSettings Reglages() {
    const QString dossier = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QSettings(dossier + QStringLiteral("/valdorne/fenetre.conf"), QSettings::IniFormat);
}

const QString CleRecents = QStringLiteral("fichiers/recents");
const QString CleTaille = QStringLiteral("fenetre/taille");

}  // namespace

QStringList AvecFichierRecent(QStringList liste, const QString& chemin) {
    liste.removeAll(chemin);
    liste.prepend(chemin);
    while (liste.size() > NombreFichiersRecents) {
        liste.removeLast();
    }
    return liste;
}

QStringList FichiersRecents() {
    QStringList liste = Reglages().value(CleRecents).toStringList();
    liste.removeAll(QString());
    return liste.mid(0, NombreFichiersRecents);
}

void EnregistrerFichiersRecents(const QStringList& liste) {
    Reglages().setValue(CleRecents, liste);
}

std::optional<QSize> TailleEnregistree() {
    const QSize taille = Reglages().value(CleTaille).toSize();
    if (!taille.isValid() || taille.isEmpty()) {
        return std::nullopt;
    }
    return taille;
}

void EnregistrerTaille(const QSize& taille) {
    Reglages().setValue(CleTaille, taille);
}

}  // namespace valdorne
