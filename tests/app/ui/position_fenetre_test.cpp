// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window's frame goes at start, for a stored position and the
// screens of the moment.

#include "app/position_fenetre.h"

#include <gtest/gtest.h>

namespace valdorne {
namespace {

TEST(PositionAtteignable, GardeCeQuiSeVoitRameneLeReste) {
    const QSize taille(617, 443);  // the frame with a 20-pixel title bar
    const QList<QRect> un{QRect(0, 0, 1024, 768)};
    const QList<QRect> deux{QRect(0, 0, 1024, 768), QRect(1024, 0, 1280, 1024)};
    struct Cas {
        const char* nom;
        QPoint stockee;
        QList<QRect> ecrans;
        QPoint attendue;
    };
    const std::vector<Cas> cas = {
        {"default", {5, 5}, un, {5, 5}},
        {"partly off the left, title bar still reachable", {-200, 5}, un, {-200, 5}},
        {"title bar above the screen", {4, -15}, un, {4, 0}},
        {"right of the only screen", {1600, 1200}, un, {407, 325}},
        {"below the bottom of the second screen", {1600, 1010}, deux, {1600, 581}},
        {"on the second screen, whole", {1100, 100}, deux, {1100, 100}},
        {"title bar showing 50 pixels only", {974, 5}, un, {407, 5}},
        {"left of everything", {-600, 300}, deux, {0, 300}},
        {"no screen known", {-600, -600}, {}, {-600, -600}},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(PositionAtteignable(QRect(c.stockee, taille), 20, c.ecrans), c.attendue) << c.nom;
    }
}

}  // namespace
}  // namespace valdorne
