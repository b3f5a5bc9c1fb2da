// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/zone_extensible.h"

#include <QResizeEvent>

namespace valdorne {

QRect PlaceAncree(const QRect& conception, unsigned ancrage, const QSize& gain) {
    QRect r = conception;
    r.translate((ancrage & SuitDroite) ? gain.width() : 0, (ancrage & SuitBas) ? gain.height() : 0);
    r.setWidth(r.width() + ((ancrage & EtireLargeur) ? gain.width() : 0));
    r.setHeight(r.height() + ((ancrage & EtireHauteur) ? gain.height() : 0));
    return r;
}

ZoneExtensible::ZoneExtensible(QSize conception, QWidget* parent)
    : QWidget(parent), conception_(conception) {
    setMinimumSize(conception);
    resize(conception);
}

void ZoneExtensible::Ancrer(QWidget* controle, unsigned ancrage) {
    ancres_.push_back({controle, controle->geometry(), ancrage});
    controle->setGeometry(
        PlaceAncree(controle->geometry(), ancrage, (size() - conception_).expandedTo(QSize(0, 0))));
}

void ZoneExtensible::Replacer(QWidget* controle, const QRect& conception) {
    for (Ancre& a : ancres_) {
        if (a.controle == controle) {
            a.conception = conception;
            controle->setGeometry(
                PlaceAncree(conception, a.ancrage, (size() - conception_).expandedTo(QSize(0, 0))));
            return;
        }
    }
    controle->setGeometry(conception);
}

void ZoneExtensible::resizeEvent(QResizeEvent* evenement) {
    QWidget::resizeEvent(evenement);
    const QSize gain = (size() - conception_).expandedTo(QSize(0, 0));
    for (const Ancre& a : ancres_) {
        a.controle->setGeometry(PlaceAncree(a.conception, a.ancrage, gain));
    }
}

}  // namespace valdorne
