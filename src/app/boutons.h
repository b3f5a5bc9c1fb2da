// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two kinds of picture buttons of the main window.

#include <QAbstractButton>
#include <QPixmap>
#include <QPushButton>

namespace valdorne {

// Flat button with only a picture: no frame at rest, raised under the mouse,
// sunken while pressed. It never takes the keyboard focus.
class BoutonPlat : public QAbstractButton {
    Q_OBJECT
  public:
    BoutonPlat(QPixmap glyphe, QWidget* parent);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* evenement) override;
    void enterEvent(QEnterEvent* evenement) override;
    void leaveEvent(QEvent* evenement) override;

  private:
    QPixmap glyphe_;
    bool survole_ = false;
};

// Push button with its caption, then its picture to the right, `espacement`
// pixels apart, the pair centred.
class BoutonGlyphe : public QPushButton {
    Q_OBJECT
  public:
    BoutonGlyphe(const QString& texte, QPixmap glyphe, int espacement, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* evenement) override;

  private:
    QPixmap glyphe_;
    int espacement_;
};

}  // namespace valdorne
