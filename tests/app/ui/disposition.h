// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's layout as text: every named widget, depth first in the order
// they were made, with its place, its text and its hint. Compared with a
// reference text (attendu.h), it shows the window as the user gets it.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <string>

namespace valdorne::test {

inline void DecrireWidgets(const QWidget& parent, int profondeur, std::string& r) {
    for (const QObject* o : parent.children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (w == nullptr || w->objectName().isEmpty() || w->objectName().startsWith("qt_")) {
            continue;
        }
        const QRect g = w->geometry();
        r += std::string(static_cast<std::size_t>(profondeur) * 2, ' ') +
             w->objectName().toStdString() + " | " + std::to_string(g.x()) + "," +
             std::to_string(g.y()) + " " + std::to_string(g.width()) + "x" +
             std::to_string(g.height());
        QString texte;
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            texte = l->text();
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            texte = b->text();
        } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
            texte = e->text();
        } else if (const auto* c = qobject_cast<const QGroupBox*>(w)) {
            texte = c->title();
        }
        if (!texte.isEmpty()) {
            r += " | \"" + texte.toStdString() + "\"";
        }
        if (!w->toolTip().isEmpty()) {
            r += " | hint \"" + w->toolTip().toStdString() + "\"";
        }
        r += "\n";
        DecrireWidgets(*w, profondeur + 1, r);
    }
}

inline std::string Disposition(const QWidget& fenetre) {
    std::string r = fenetre.objectName().toStdString() + " | " + std::to_string(fenetre.width()) +
                    "x" + std::to_string(fenetre.height()) + "\n";
    DecrireWidgets(fenetre, 1, r);
    return r;
}

}  // namespace valdorne::test
