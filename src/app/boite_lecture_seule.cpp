// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/boite_lecture_seule.h"

#include <QApplication>
#include <QPainter>

namespace valdorne {

// Draws a blinking caret over a read-only line edit. The constructor has the timer flip allume_
// and repaint, and sends cursor and text changes to Rallumer, which lights the caret at once and
// restarts the half-period; losing the focus stops the timer.
BoiteLectureSeule::BoiteLectureSeule(const QString& texte, QWidget* parent)
    : QLineEdit(texte, parent) {
    setReadOnly(true);
    connect(&clignotement_, &QTimer::timeout, this, [this] {
        allume_ = !allume_;
        update();
    });
    connect(this, &QLineEdit::cursorPositionChanged, this, &BoiteLectureSeule::Rallumer);
    connect(this, &QLineEdit::textChanged, this, &BoiteLectureSeule::Rallumer);
}

void BoiteLectureSeule::Rallumer() {
    // The text can also change by code while another widget has the focus; the timer must not
    // start then.
    if (!hasFocus()) {
        return;
    }
    allume_ = true;
    const int demiPeriode = QApplication::cursorFlashTime() / 2;
    // A flash time of zero or less is Qt's way to say cursors do not blink: the caret stays lit.
    if (demiPeriode > 0) {
        clignotement_.start(demiPeriode);
    } else {
        clignotement_.stop();
    }
    update();
}

void BoiteLectureSeule::focusInEvent(QFocusEvent* evenement) {
    QLineEdit::focusInEvent(evenement);
    Rallumer();
}

void BoiteLectureSeule::focusOutEvent(QFocusEvent* evenement) {
    QLineEdit::focusOutEvent(evenement);
    clignotement_.stop();
    allume_ = false;
    update();
}

void BoiteLectureSeule::paintEvent(QPaintEvent* evenement) {
    QLineEdit::paintEvent(evenement);
    if (!isReadOnly() || !CurseurAllume()) {
        return;  // an editable box draws its own
    }
    // The caret sits 5 pixels into the rectangle the box gives for it.
    const QRect r = cursorRect();
    QPainter p(this);
    p.fillRect(QRect(r.left() + 5, r.top(), 1, r.height()), palette().color(QPalette::Text));
}

}  // namespace valdorne
