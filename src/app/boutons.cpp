// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/boutons.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace valdorne {

// Draws two kinds of picture button by hand. BoutonPlat keeps a hover flag, set and cleared by the
// enter and leave events, which each ask for a repaint that reads it; BoutonGlyphe lets the style
// paint the button face, then lays caption and picture over it. Both shift their content by one
// pixel while pressed.
BoutonPlat::BoutonPlat(QPixmap glyphe, QWidget* parent)
    : QAbstractButton(parent), glyphe_(std::move(glyphe)) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

QSize BoutonPlat::sizeHint() const {
    return glyphe_.size() + QSize(4, 4);
}

void BoutonPlat::enterEvent(QEnterEvent* evenement) {
    survole_ = true;
    update();
    QAbstractButton::enterEvent(evenement);
}

void BoutonPlat::leaveEvent(QEvent* evenement) {
    survole_ = false;
    update();
    QAbstractButton::leaveEvent(evenement);
}

void BoutonPlat::paintEvent(QPaintEvent* /*evenement*/) {
    QPainter p(this);
    const QRect r = rect();
    const bool enfonce = isDown();
    if ((survole_ && isEnabled()) || enfonce) {
        const QColor clair = palette().color(QPalette::Light);
        const QColor sombre = palette().color(QPalette::Dark);
        // Swapping the light and dark edges is what turns the raised frame into a sunken one.
        p.setPen(enfonce ? sombre : clair);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(enfonce ? clair : sombre);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    // Centred across, against the bottom edge (the picture nearly fills the button).
    const int decalage = enfonce ? 1 : 0;
    const int x = (r.width() - glyphe_.width()) / 2 + decalage;
    // An odd leftover pixel goes above the picture: with a height of 25 and a picture of 20, 5 - 2
    // puts it at 3 and leaves 2 below.
    const int y = r.height() - glyphe_.height() - (r.height() - glyphe_.height()) / 2 + decalage;
    if (isEnabled()) {
        p.drawPixmap(x, y, glyphe_);
    } else {
        p.setOpacity(0.4);
        p.drawPixmap(x, y, glyphe_);
    }
}

BoutonGlyphe::BoutonGlyphe(const QString& texte, QPixmap glyphe, int espacement, QWidget* parent)
    : QPushButton(texte, parent), glyphe_(std::move(glyphe)), espacement_(espacement) {}

void BoutonGlyphe::paintEvent(QPaintEvent* /*evenement*/) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Only the bevel is asked of the style; the complete push-button control would draw the
    // caption a second time.
    p.drawControl(QStyle::CE_PushButtonBevel, option);

    const QFontMetrics mesures(font());
    const QString visible = QString(text()).remove(QLatin1Char('&'));  // for the width only
    const int largeurTexte = mesures.horizontalAdvance(visible);
    const int largeur = largeurTexte + espacement_ + glyphe_.width();
    const int decalage = isDown() ? 1 : 0;
    // A caption of 60, a gap of 6 and a picture of 14 make 80: in a button 100 wide the caption
    // starts at 10 and the picture at 76.
    const int x = (width() - largeur) / 2 + decalage;
    const QRect zoneTexte(x, decalage, largeurTexte + 2, height());
    p.drawItemText(zoneTexte, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                   isEnabled(), text(), QPalette::ButtonText);
    p.drawPixmap(x + largeurTexte + espacement_, (height() - glyphe_.height()) / 2 + decalage,
                 glyphe_);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace valdorne
