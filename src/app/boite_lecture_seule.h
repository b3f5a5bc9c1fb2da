// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A read-only edit box that still shows its caret while it has the focus, as
// the system's own read-only boxes do: the byte editor types into Edit1 and
// Edit2 by code, and the caret tells the user which box takes the keys.

#include <QLineEdit>
#include <QTimer>

namespace valdorne {

class BoiteLectureSeule : public QLineEdit {
    Q_OBJECT
  public:
    BoiteLectureSeule(const QString& texte, QWidget* parent);

    // The caret as drawn now (it blinks while the box has the focus).
    bool CurseurAllume() const { return hasFocus() && allume_; }

  protected:
    void paintEvent(QPaintEvent* evenement) override;
    void focusInEvent(QFocusEvent* evenement) override;
    void focusOutEvent(QFocusEvent* evenement) override;

  private:
    void Rallumer();  // caret shown, blinking restarted

    QTimer clignotement_;
    bool allume_ = false;
};

}  // namespace valdorne
