// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/position_fenetre.h"

#include <algorithm>
#include <limits>

namespace valdorne {

namespace {

// Squared distance from a point to a rectangle (0 inside).
long long Distance(const QPoint& p, const QRect& r) {
    // right() and bottom() are the last pixels inside, so a point just past an edge is at distance
    // 1.
    const long long dx = p.x() < r.left()    ? r.left() - p.x()
                         : p.x() > r.right() ? p.x() - r.right()
                                             : 0;
    const long long dy = p.y() < r.top()      ? r.top() - p.y()
                         : p.y() > r.bottom() ? p.y() - r.bottom()
                                              : 0;
    return dx * dx + dy * dy;
}

}  // namespace

QPoint PositionAtteignable(const QRect& cadre, int hauteurTitre, const QList<QRect>& ecrans) {
    const QRect titre(cadre.topLeft(), QSize(cadre.width(), std::max(hauteurTitre, 20)));
    const int visibleMinimum = std::min(100, cadre.width());
    for (const QRect& e : ecrans) {
        // The title bar must fit the height of one single screen; a bar split between two stacked
        // screens does not count.
        if (titre.top() >= e.top() && titre.bottom() <= e.bottom() &&
            titre.intersected(e).width() >= visibleMinimum) {
            return cadre.topLeft();
        }
    }
    if (ecrans.isEmpty()) {
        return cadre.topLeft();
    }
    const QRect* proche = &ecrans.front();
    long long meilleure = std::numeric_limits<long long>::max();
    for (const QRect& e : ecrans) {
        // At equal distance the first screen in the list wins.
        if (const long long d = Distance(cadre.topLeft(), e); d < meilleure) {
            meilleure = d;
            proche = &e;
        }
    }
    const QRect& e = *proche;
    // The inner min keeps the upper bound from falling below the lower one, which std::clamp
    // requires. A frame 600 wide at x = 1900 on a screen 1920 wide from 0 moves to 1320; one wider
    // than the screen goes to its left edge.
    const int x =
        std::clamp(cadre.x(), e.left(), e.left() + e.width() - std::min(cadre.width(), e.width()));
    const int y =
        std::clamp(cadre.y(), e.top(), e.top() + e.height() - std::min(cadre.height(), e.height()));
    return {x, y};
}

}  // namespace valdorne
