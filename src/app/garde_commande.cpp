// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/garde_commande.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace valdorne {

GardeCommande::GardeCommande(QWidget* boutonArreter, std::function<void()> arreter)
    : bouton_(boutonArreter), arreter_(std::move(arreter)) {}

GardeCommande::~GardeCommande() {
    Desactiver();
}

void GardeCommande::Activer() {
    if (!active_) {
        QCoreApplication::instance()->installEventFilter(this);
        active_ = true;
    }
}

void GardeCommande::Desactiver() {
    if (active_) {
        QCoreApplication::instance()->removeEventFilter(this);
        active_ = false;
    }
}

bool GardeCommande::eventFilter(QObject* objet, QEvent* evenement) {
    switch (evenement->type()) {
        case QEvent::Close:
            // The close box, Alt+F4: the command ends first (Escape stops it).
            evenement->ignore();
            return true;
        case QEvent::ShortcutOverride:
            // Taken here, so that no menu shortcut fires; the key itself
            // comes next as a KeyPress.
            evenement->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            if (objet->isWindowType()) {
                return false;  // the window passes it to the focus widget, seen below
            }
            const auto* touche = static_cast<QKeyEvent*>(evenement);
            if (evenement->type() == QEvent::KeyPress && touche->key() == Qt::Key_Escape &&
                touche->modifiers() == Qt::NoModifier && arreter_) {
                arreter_();
            }
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TabletPress:
        case QEvent::TouchBegin:
        case QEvent::InputMethod:
        case QEvent::Drop:
            if (objet->isWindowType()) {
                return false;  // passed on to the widget under the pointer, seen below
            }
            return objet != bouton_;
        default:
            return false;
    }
}

}  // namespace valdorne
