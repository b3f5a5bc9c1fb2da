// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/barre_progression.h"

#include <QPainter>

namespace valdorne {

BarreProgression::BarreProgression(QWidget* parent) : QProgressBar(parent) {
    setTextVisible(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BarreProgression::paintEvent(QPaintEvent* /*evenement*/) {
    QPainter p(this);
    const QRect r = rect();
    const QPalette& pal = palette();
    p.fillRect(r, pal.color(QPalette::Button));
    p.setPen(pal.color(QPalette::Dark));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(pal.color(QPalette::Light));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());

    const QRect interieur = r.adjusted(2, 2, -2, -2);
    const long long etendue = static_cast<long long>(maximum()) - minimum();
    if (etendue <= 0 || value() <= minimum()) {
        return;
    }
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
