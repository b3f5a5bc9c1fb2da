// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress bar, drawn plainly: a sunken groove filled with blocks. It is
// repainted synchronously dozens of times in a row while a command holds the
// window, so its drawing is kept cheap.

#include <QProgressBar>

class QPainter;

namespace valdorne {

class BarreProgression : public QProgressBar {
    Q_OBJECT
  public:
    explicit BarreProgression(QWidget* parent);

    // Drawn over the blocks (the percentage and the time left while a
    // command runs); empty: none.
    void ChangerTexte(const QString& texte);
    QString text() const override { return texte_; }
    // Pixels left free at the right end (for a button over it), 0 for none.
    void ChangerReserve(int pixels);

  protected:
    void paintEvent(QPaintEvent* evenement) override;

  private:
    void Blocs(QPainter& p, const QRect& interieur, long long etendue);
    QString texte_;
    int reserve_ = 0;
};

}  // namespace valdorne
