// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fenetre_apropos.h"

#include <QFont>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadialGradient>

#include "commun/ui/polices.h"

namespace valdorne {

namespace {

// Builds the about box: white labels on a teal window, two chip pictures painted at run time and a
// return button. The constructor does all the work once, creating each control through a small
// helper that names it, places it and gives it a parent, so that Qt deletes it with the window.
// The pictures come from a plain function that returns a QImage and needs no window; it paints
// from back to front, so the order of its steps decides what hides what. The button's click and
// the keys given to DefinirRetour serve to go back to the main window.
const QColor Sarcelle(0, 128, 128);

QLabel* TexteBlanc(QWidget* parent, const char* nom, const QRect& place, const QString& texte,
                   int pixels, Qt::Alignment alignement) {
    auto* etiquette = new QLabel(texte, parent);
    etiquette->setObjectName(QString::fromLatin1(nom));
    etiquette->setGeometry(place);
    etiquette->setFont(PoliceMsSansSerif(pixels, true));
    etiquette->setAlignment(alignement);
    QPalette palette = etiquette->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    etiquette->setPalette(palette);
    return etiquette;
}

QLabel* Photo(QWidget* parent, const char* nom, const QRect& place) {
    auto* etiquette = new QLabel(parent);
    etiquette->setObjectName(QString::fromLatin1(nom));
    etiquette->setGeometry(place);
    return etiquette;
}

// One leg of the package, seen from above: a wide shoulder against the body
// and a narrow tip, in tinned metal.
void DessinerPatte(QPainter& p, qreal x, qreal yBord, qreal sens) {
    QPainterPath patte;
    // `sens` is 1 or -1 and its sign alone flips the leg. With yBord 32 and sens 1 the shoulder
    // ends at 39.65, the taper at 42.2 and the tip at 49; with yBord -32 and sens -1 the tip is at
    // -49.
    const qreal longueur = 17.0 * sens;
    patte.moveTo(x - 5.5, yBord);
    patte.lineTo(x + 5.5, yBord);
    patte.lineTo(x + 5.5, yBord + longueur * 0.45);
    patte.lineTo(x + 2.5, yBord + longueur * 0.6);
    patte.lineTo(x + 2.5, yBord + longueur);
    patte.lineTo(x - 2.5, yBord + longueur);
    patte.lineTo(x - 2.5, yBord + longueur * 0.6);
    patte.lineTo(x - 5.5, yBord + longueur * 0.45);
    patte.closeSubpath();
    QLinearGradient metal(x - 5.5, 0, x + 5.5, 0);
    metal.setColorAt(0.0, QColor(120, 124, 130));
    metal.setColorAt(0.35, QColor(236, 238, 240));
    metal.setColorAt(0.6, QColor(190, 194, 200));
    metal.setColorAt(1.0, QColor(105, 108, 114));
    p.setPen(QPen(QColor(70, 72, 76), 0.8));
    p.setBrush(metal);
    p.drawPath(patte);
}

}  // namespace

QImage DessinerPhotoCircuit(const QString& marquage, const QString& lot) {
    // The pixels start undefined: the fill of the whole rectangle below must come before anything
    // translucent is blended over them.
    QImage image(179, 159, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // A pale bench top, lit from the upper left.
    QRadialGradient fond(50, 30, 210);
    fond.setColorAt(0.0, QColor(250, 248, 242));
    fond.setColorAt(1.0, QColor(176, 170, 156));
    p.fillRect(image.rect(), fond);

    // From here on the origin is near the middle of the picture and all is drawn turned 14 degrees
    // counter-clockwise. The background is filled before this, or it would turn too and leave
    // corners unpainted.
    p.translate(90, 82);
    p.rotate(-14);
    const QRectF corps(-56, -33, 112, 66);

    // Soft shadow under the package.
    p.setPen(Qt::NoPen);
    // Six faint layers, from 12 units larger than the package on each side down to 2. The middle
    // lies under all six, about 29 % opaque, and the rim under one, which gives the soft edge.
    for (int pas = 6; pas >= 1; --pas) {
        p.setBrush(QColor(40, 36, 30, 14));
        p.drawRoundedRect(corps.translated(5, 7).adjusted(-pas * 2, -pas * 2, pas * 2, pas * 2),
                          6 + pas, 6 + pas);
    }

    // Legs at x = -39, -13, 13 and 39, symmetrical about the centre. They start one unit inside
    // the body and are drawn before it, so that the body covers the joints.
    for (int rang = 0; rang < 4; ++rang) {
        const qreal x = -39.0 + rang * 26.0;
        DessinerPatte(p, x, corps.top() + 1, -1.0);
        DessinerPatte(p, x, corps.bottom() - 1, 1.0);
    }

    QLinearGradient resine(0, corps.top(), 0, corps.bottom());
    resine.setColorAt(0.0, QColor(58, 58, 62));
    resine.setColorAt(0.12, QColor(34, 34, 37));
    resine.setColorAt(1.0, QColor(16, 16, 18));
    p.setPen(QPen(QColor(8, 8, 10), 1.0));
    p.setBrush(resine);
    p.drawRoundedRect(corps, 4, 4);
    p.setPen(QPen(QColor(255, 255, 255, 28), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(corps.adjusted(3, 3, -3, -3), 3, 3);

    // Notch at the pin 1 end and the dimple beside pin 1.
    p.setPen(QPen(QColor(70, 70, 74), 1.0));
    p.setBrush(QColor(10, 10, 12));
    // Angles are in sixteenths of a degree: from six o'clock, half a turn counter-clockwise, which
    // is the right half of a circle centred on the left edge, the half lying inside the body.
    p.drawChord(QRectF(corps.left() - 8, -8, 16, 16), -90 * 16, 180 * 16);
    QRadialGradient creux(corps.left() + 14, corps.bottom() - 13, 5);
    creux.setColorAt(0.0, QColor(6, 6, 8));
    creux.setColorAt(1.0, QColor(44, 44, 48));
    p.setBrush(creux);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(corps.left() + 14, corps.bottom() - 13), 4.5, 4.5);

    // Laser marking.
    QFont police = PoliceMsSansSerif(17, true);
    p.setFont(police);
    p.setPen(QColor(206, 208, 210));
    // The text area runs from -46 to 52, to the right of the notch, which ends at -48. The lot's
    // area starts at y = 1, just where this one stops.
    p.drawText(QRectF(corps.left() + 10, corps.top() + 8, corps.width() - 14, 26), Qt::AlignCenter,
               marquage);
    p.setFont(PoliceMsSansSerif(11, false));
    p.setPen(QColor(168, 170, 174));
    p.drawText(QRectF(corps.left() + 10, corps.top() + 34, corps.width() - 14, 16), Qt::AlignCenter,
               lot);
    return image;
}

FenetreAPropos::FenetreAPropos(QWidget* fenetrePrincipale)
    : FenetreInformation(fenetrePrincipale, "TForm3", tr(" A propos du lecteur programmateur..."),
                         QSize(521, 401)) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Sarcelle);
    setPalette(palette);
    setAutoFillBackground(true);

    Titre = TexteBlanc(this, "StaticText1", QRect(48, 16, 425, 28), tr("Lecteur / Valdorne"), 20,
                       Qt::AlignCenter);
    Photo24C16 = Photo(this, "Image1", QRect(40, 56, 179, 159));
    PhotoPCF8582 = Photo(this, "Image2", QRect(304, 56, 179, 159));
    Version = TexteBlanc(
        this, "StaticText2", QRect(88, 224, 361, 20),
        tr("Version %1 - décembre 2026 - Linux, Qt 6").arg(QStringLiteral(VALDORNE_VERSION)), 13,
        Qt::AlignCenter);
    Licence = TexteBlanc(this, "StaticText3", QRect(128, 240, 281, 17),
                         tr("Logiciel libre (GPL-3.0-or-later)."), 13, Qt::AlignCenter);
    Conditions = TexteBlanc(this, "StaticText6", QRect(8, 264, 505, 65),
                            tr("Vous pouvez le redistribuer et le modifier selon les termes de la "
                               "Licence publique générale GNU, version 3 ou (à votre choix) toute "
                               "version ultérieure. Il est fourni tel quel, sans "
                               "aucune garantie : vérifiez votre montage avant de le brancher."),
                            13, Qt::AlignCenter);
    Conditions->setWordWrap(true);
    Contact = TexteBlanc(this, "StaticText4", QRect(32, 336, 454, 20),
                         tr("Remarques et suggestions : sur le suivi du projet Valdorne."), 13,
                         Qt::AlignCenter);

    auto* retour = new QPushButton(tr("Retour au programme"), this);
    retour->setObjectName(QStringLiteral("BoutonRetour2"));
    retour->setGeometry(168, 360, 185, 25);
    retour->setFont(PoliceMsSansSerif(13, true));
    QPalette paletteBouton = retour->palette();
    paletteBouton.setColor(QPalette::ButtonText, Qt::black);
    retour->setPalette(paletteBouton);
    connect(retour, &QPushButton::clicked, this, &FenetreAPropos::BoutonRetour2Click);
    DefinirRetour(retour, {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter});
}

void FenetreAPropos::showEvent(QShowEvent* evenement) {
    if (Photo24C16->pixmap().isNull()) {
        Photo24C16->setPixmap(QPixmap::fromImage(
            DessinerPhotoCircuit(QStringLiteral("24C16"), QStringLiteral("BN 2648"))));
        PhotoPCF8582->setPixmap(QPixmap::fromImage(
            DessinerPhotoCircuit(QStringLiteral("PCF8582"), QStringLiteral("C-2P 2651"))));
    }
    FenetreInformation::showEvent(evenement);
}

void FenetreAPropos::BoutonRetour2Click() {
    RetourAuProgramme();
}

}  // namespace valdorne
