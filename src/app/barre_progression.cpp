// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/barre_progression.h"

#include <QPainter>

namespace valdorne {

BarreProgression::BarreProgression(QWidget* parent) : QProgressBar(parent) {
    setTextVisible(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BarreProgression::ChangerTexte(const QString& texte) {
    if (texte != texte_) {
        texte_ = texte;
        update();
    }
}

void BarreProgression::ChangerReserve(int pixels) {
    if (pixels != reserve_) {
        reserve_ = pixels;
        update();
    }
}

void BarreProgression::paintEvent(QPaintEvent* /*evenement*/) {
    QPainter p(this);
    const QPalette& pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Window));
    const QRect r = rect().adjusted(0, 0, -std::min(reserve_, width() / 2), 0);
    p.fillRect(r, pal.color(QPalette::Button));
    p.setPen(pal.color(QPalette::Dark));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(pal.color(QPalette::Light));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());

    const QRect interieur = r.adjusted(2, 2, -2, -2);
    const long long etendue = static_cast<long long>(maximum()) - minimum();
    if (etendue > 0 && value() > minimum()) {
        Blocs(p, interieur, etendue);
    }
    if (!texte_.isEmpty()) {
        // Black on a white halo reads on the blocks and on the groove alike.
        QFont police = font();
        police.setPixelSize(std::max(8, r.height() - 2));
        p.setFont(police);
        const QRect zone = r.adjusted(0, -1, 0, 1);
        p.setPen(QColor(255, 255, 255));
        for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
            p.drawText(zone.translated(d), Qt::AlignCenter, texte_);
        }
        p.setPen(QColor(0, 0, 0));
        p.drawText(zone, Qt::AlignCenter, texte_);
    }
}

void BarreProgression::Blocs(QPainter& p, const QRect& interieur, long long etendue) {
    const QPalette& pal = palette();
    const int plein = static_cast<int>(interieur.width() *
                                       (static_cast<long long>(value()) - minimum()) / etendue);
    constexpr int Bloc = 6;
    constexpr int Ecart = 2;
    const QColor couleur = pal.color(QPalette::Highlight);
    for (int x = 0; x < plein; x += Bloc + Ecart) {
        p.fillRect(interieur.left() + x, interieur.top(), std::min(Bloc, plein - x),
                   interieur.height(), couleur);
    }
}

}  // namespace valdorne
