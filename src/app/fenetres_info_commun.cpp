#include "app/fenetres_info_commun.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace valdorne {

void PreparerFenetreInformation(QWidget* fenetre, const QString& titre, QSize client) {
    // No system menu and no close box: the return button is the only way back.
    fenetre->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowMinimizeButtonHint);
    fenetre->setWindowTitle(titre);
    fenetre->setFixedSize(client);
    fenetre->setFont(PoliceMsSansSerif(13));
}

void CentrerSurEcran(QWidget* fenetre, const QWidget* reference) {
    QScreen* ecran = reference != nullptr ? reference->screen() : fenetre->screen();
    if (ecran == nullptr) {
        ecran = QGuiApplication::primaryScreen();
    }
    if (ecran == nullptr) {
        return;
    }
    QRect cadre = fenetre->frameGeometry();
    cadre.moveCenter(ecran->availableGeometry().center());
    fenetre->move(cadre.topLeft());
}

bool RetourSurFermeture(const QWidget* fenetre, QCloseEvent* evenement) {
    if (!fenetre->isVisible()) {
        evenement->accept();
        return false;
    }
    evenement->ignore();
    return true;
}

}  // namespace valdorne
