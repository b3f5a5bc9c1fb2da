// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress bar, drawn plainly: a sunken groove filled with blocks. It is
// repainted synchronously dozens of times in a row while a command holds the
// window, so its drawing is kept cheap.

#include <QProgressBar>

namespace valdorne {

class BarreProgression : public QProgressBar {
    Q_OBJECT
  public:
    explicit BarreProgression(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* evenement) override;
};

}  // namespace valdorne
