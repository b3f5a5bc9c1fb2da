// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A client area laid out at a design size that may grow: each control keeps
// its design place, moved or stretched by what the area gained, as its
// anchoring says. It never gets smaller than the design size.

#include <QRect>
#include <QWidget>
#include <vector>

namespace valdorne {

enum Ancrage : unsigned {
    Fixe = 0,
    SuitDroite = 1,  // moves right by the width gained
    SuitBas = 2,     // moves down by the height gained
    EtireLargeur = 4,
    EtireHauteur = 8,
};

// The place of a control designed at `conception` once the area gained `gain`.
QRect PlaceAncree(const QRect& conception, unsigned ancrage, const QSize& gain);

class ZoneExtensible : public QWidget {
    Q_OBJECT
  public:
    ZoneExtensible(QSize conception, QWidget* parent);

    // From now on `controle`, at its current (design) place, follows the area.
    void Ancrer(QWidget* controle, unsigned ancrage);
    // A control already anchored gets a new design place, and its place now.
    void Replacer(QWidget* controle, const QRect& conception);

  protected:
    void resizeEvent(QResizeEvent* evenement) override;

  private:
    struct Ancre {
        QWidget* controle;
        QRect conception;
        unsigned ancrage;
    };
    QSize conception_;
    std::vector<Ancre> ancres_;
};

}  // namespace valdorne
