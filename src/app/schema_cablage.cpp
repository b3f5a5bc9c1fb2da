// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/schema_cablage.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <initializer_list>

#include "app/langue_fenetre.h"
#include "commun/ui/polices.h"

namespace valdorne {

namespace {

// Every shape is drawn with whole pixels and without smoothing, so the picture
// converts to black and white without grey fringes.
QFont PoliceSchema(int pixels, bool gras) {
    QFont police = PoliceMsSansSerif(pixels, gras);
    police.setStyleStrategy(QFont::NoAntialias);
    police.setHintingPreference(QFont::PreferFullHinting);
    return police;
}

struct Plume {
    QPainter& p;
    QFont normale = PoliceSchema(11, false);
    QFont grasse = PoliceSchema(11, true);
    QFont titre = PoliceSchema(12, true);
    QFont petite = PoliceSchema(9, false);

    void Fil(int x1, int y1, int x2, int y2) { p.drawLine(x1, y1, x2, y2); }

    void Chemin(std::initializer_list<QPoint> points) {
        const QPoint* precedent = nullptr;
        for (const QPoint& point : points) {
            if (precedent != nullptr) {
                p.drawLine(*precedent, point);
            }
            precedent = &point;
        }
    }

    // A joint of three or more wires.
    void Jonction(int x, int y) { p.fillRect(x - 1, y - 1, 3, 3, Qt::black); }

    // Writes `texte` with the given corner or side of its box at (x, y).
    QRect Texte(int x, int y, const QString& texte, Qt::Alignment ancrage, const QFont& police) {
        const QFontMetrics mesure(police);
        const int largeur = mesure.horizontalAdvance(texte);
        const int hauteur = mesure.ascent() + mesure.descent();
        int gauche = x;
        if (ancrage & Qt::AlignRight) {
            gauche = x - largeur;
        } else if (ancrage & Qt::AlignHCenter) {
            gauche = x - largeur / 2;
        }
        int haut = y;
        if (ancrage & Qt::AlignBottom) {
            haut = y - hauteur;
        } else if (ancrage & Qt::AlignVCenter) {
            haut = y - hauteur / 2;
        }
        p.setFont(police);
        const QRect boite(gauche, haut, largeur, hauteur);
        p.drawText(boite, Qt::AlignLeft | Qt::AlignTop, texte);
        return boite;
    }

    // A labelled terminal: the point where a wire of the other panel lands.
    QRect Borne(int cx, int cy, const QString& nom) {
        const QFontMetrics mesure(grasse);
        const int largeur = std::max(24, mesure.horizontalAdvance(nom) + 8);
        const QRect boite(cx - largeur / 2, cy - 7, largeur, 15);
        p.drawRect(boite.adjusted(0, 0, -1, -1));
        Texte(cx, cy, nom, Qt::AlignCenter, grasse);
        return boite;
    }

    QRect Titre(const QRect& boite, const QString& texte) {
        p.drawRect(boite.adjusted(0, 0, -1, -1));
        p.drawRect(boite.adjusted(1, 1, -2, -2));
        p.setFont(titre);
        p.drawText(boite, Qt::AlignCenter, texte);
        return boite;
    }

    // Resistor between (x, y1) and (x, y2), y1 above y2.
    void ResistanceVerticale(int x, int y1, int y2, const QString& valeur, bool etiquetteADroite) {
        const int milieu = (y1 + y2) / 2;
        const QRect corps(x - 4, milieu - 12, 9, 25);
        Fil(x, y1, x, corps.top());
        Fil(x, corps.bottom(), x, y2);
        p.drawRect(corps.adjusted(0, 0, -1, -1));
        if (etiquetteADroite) {
            Texte(x + 8, milieu, valeur, Qt::AlignLeft | Qt::AlignVCenter, normale);
        } else {
            Texte(x - 7, milieu, valeur, Qt::AlignRight | Qt::AlignVCenter, normale);
        }
    }

    // Resistor between (x1, y) and (x2, y), x1 left of x2; the value above it.
    void ResistanceHorizontale(int x1, int x2, int y, const QString& valeur) {
        const int milieu = (x1 + x2) / 2;
        const QRect corps(milieu - 12, y - 4, 25, 9);
        Fil(x1, y, corps.left(), y);
        Fil(corps.right(), y, x2, y);
        p.drawRect(corps.adjusted(0, 0, -1, -1));
        Texte(milieu, y - 6, valeur, Qt::AlignHCenter | Qt::AlignBottom, normale);
    }

    // Capacitor between (x, y1) and (x, y2), y1 above y2.
    void CondensateurVertical(int x, int y1, int y2, const QString& valeur, bool etiquetteADroite) {
        const int milieu = (y1 + y2) / 2;
        Fil(x, y1, x, milieu - 2);
        Fil(x, milieu + 2, x, y2);
        p.fillRect(x - 7, milieu - 3, 15, 2, Qt::black);
        p.fillRect(x - 7, milieu + 2, 15, 2, Qt::black);
        if (etiquetteADroite) {
            Texte(x + 11, milieu, valeur, Qt::AlignLeft | Qt::AlignVCenter, normale);
        } else {
            Texte(x - 10, milieu, valeur, Qt::AlignRight | Qt::AlignVCenter, normale);
        }
    }

    // Diode between (x1, y) and (x2, y), anode on the left, cathode bar on the right.
    void DiodeHorizontale(int x1, int x2, int y) {
        const int milieu = (x1 + x2) / 2;
        const int gauche = milieu - 5;
        const int droite = milieu + 5;
        Fil(x1, y, gauche, y);
        Fil(droite, y, x2, y);
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygon({{gauche, y - 5}, {gauche, y + 5}, {droite, y}}));
        p.setBrush(Qt::NoBrush);
        Fil(droite, y - 5, droite, y + 5);
    }

    // Ground: the wire comes down to (x, y).
    void Masse(int x, int y) {
        Fil(x - 7, y, x + 7, y);
        Fil(x - 4, y + 3, x + 4, y + 3);
        Fil(x - 1, y + 6, x + 1, y + 6);
    }

    // NPN transistor centred at (cx, cy). Returns nothing: the leads end at
    // (cx - 16, cy) for the base, (cx + 6, cy - 16) for the collector and
    // (cx + 6, cy + 16) for the emitter.
    void TransistorNpn(int cx, int cy) {
        p.drawEllipse(QPoint(cx, cy), 14, 14);
        p.fillRect(cx - 6, cy - 8, 2, 17, Qt::black);
        Fil(cx - 16, cy, cx - 6, cy);
        Fil(cx - 4, cy - 4, cx + 6, cy - 10);
        Fil(cx + 6, cy - 10, cx + 6, cy - 16);
        Fil(cx - 4, cy + 4, cx + 6, cy + 10);
        Fil(cx + 6, cy + 10, cx + 6, cy + 16);
        // Arrow on the emitter, pointing away from the base.
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygon({{cx + 6, cy + 10}, {cx + 0, cy + 10}, {cx + 3, cy + 5}}));
        p.setBrush(Qt::NoBrush);
    }
};

// ---- Left panel: the DB25 plug seen from its solder side ----

constexpr int PasBroches = 18;
constexpr int HautBroches = 56;  // pin 13, top of the long row
constexpr int CentrePrise = 104;
constexpr int RangeeCourte = CentrePrise - 7;  // pins 14 to 25
constexpr int RangeeLongue = CentrePrise + 7;  // pins 1 to 13

int OrdonneeBroche(int broche) {
    if (broche <= 13) {
        return HautBroches + (13 - broche) * PasBroches;
    }
    return HautBroches + PasBroches / 2 + (25 - broche) * PasBroches;
}

void DessinerPriseDb25(Plume& plume) {
    QPainter& p = plume.p;
    plume.Titre(QRect(4, 3, 104, 17), Traduit("SchemaCablage", "Port // du PC :"));

    // Metal flange with its two fixing holes, then the D of the shell.
    p.drawRoundedRect(QRect(CentrePrise - 23, 27, 46, 280), 5, 5);
    p.drawEllipse(QPoint(CentrePrise, 38), 5, 5);
    p.drawEllipse(QPoint(CentrePrise, 296), 5, 5);
    const int bordLong = CentrePrise + 17;
    const int bordCourt = CentrePrise - 17;
    const int haut = OrdonneeBroche(13) - 10;
    const int bas = OrdonneeBroche(1) + 10;
    p.drawPolygon(QPolygon({{bordCourt, haut + 7},
                            {bordLong - 3, haut},
                            {bordLong, haut + 3},
                            {bordLong, bas - 3},
                            {bordLong - 3, bas},
                            {bordCourt, bas - 7}}));

    for (int broche = 1; broche <= 25; ++broche) {
        const int x = broche <= 13 ? RangeeLongue : RangeeCourte;
        p.drawEllipse(QPoint(x, OrdonneeBroche(broche)), 4, 4);
    }

    // Long row: number and signal on the right of the plug.
    static const char* const signauxLongs[13] = {"Strobe", "D0",        "D1",    "D2", "D3",
                                                 "D4",     "D5",        "D6",    "D7", "Ack",
                                                 "Busy",   "Paper End", "Select"};
    for (int broche = 1; broche <= 13; ++broche) {
        const int y = OrdonneeBroche(broche);
        plume.Texte(CentrePrise + 28, y, QString::number(broche), Qt::AlignLeft | Qt::AlignVCenter,
                    plume.petite);
        const QString signal = QString::fromLatin1(signauxLongs[broche - 1]);
        const bool versEeprom = broche >= 2 && broche <= 4 ? true : broche == 10;
        if (versEeprom) {
            const QFontMetrics mesure(plume.grasse);
            const int largeur = std::max(24, mesure.horizontalAdvance(signal) + 8);
            plume.Borne(CentrePrise + 42 + largeur / 2, y, signal);
        } else {
            plume.Texte(CentrePrise + 42, y, signal, Qt::AlignLeft | Qt::AlignVCenter,
                        plume.normale);
        }
    }

    // D4 to D7 feed the chip through one diode each; the cathodes are joined.
    const int debutDiodes = CentrePrise + 60;
    const int joint = CentrePrise + 88;
    for (int broche = 6; broche <= 9; ++broche) {
        plume.DiodeHorizontale(debutDiodes, joint, OrdonneeBroche(broche));
        if (broche != 9 && broche != 6) {
            plume.Jonction(joint, OrdonneeBroche(broche));
        }
    }
    plume.Fil(joint, OrdonneeBroche(9), joint, OrdonneeBroche(6));
    const int yVcc = (OrdonneeBroche(8) + OrdonneeBroche(7)) / 2;
    plume.Jonction(joint, yVcc);
    const QRect borneVcc = plume.Borne(joint + 25, yVcc, QStringLiteral("+Vcc"));
    plume.Fil(joint, yVcc, borneVcc.left(), yVcc);
    plume.Texte(joint + 5, (OrdonneeBroche(9) + OrdonneeBroche(8)) / 2, QStringLiteral("4xBAT85"),
                Qt::AlignLeft | Qt::AlignVCenter, plume.normale);

    // Short row: signal and number on the left.
    static const char* const signauxCourts[12] = {"AutoFeed", "Error", "Init", "Select IN",
                                                  "Gnd",      "Gnd",   "Gnd",  "Gnd",
                                                  "Gnd",      "Gnd",   "Gnd",  "Gnd"};
    for (int broche = 14; broche <= 25; ++broche) {
        const int y = OrdonneeBroche(broche);
        plume.Texte(CentrePrise - 27, y, QString::number(broche), Qt::AlignRight | Qt::AlignVCenter,
                    plume.petite);
        plume.Texte(CentrePrise - 42, y, QString::fromLatin1(signauxCourts[broche - 14]),
                    Qt::AlignRight | Qt::AlignVCenter, plume.normale);
    }

    // Pins 18 to 25 joined: the circuit's ground.
    const int bus = 11;
    const int finFils = CentrePrise - 42 - QFontMetrics(plume.normale).horizontalAdvance("Gnd") - 3;
    for (int broche = 18; broche <= 25; ++broche) {
        const int y = OrdonneeBroche(broche);
        plume.Fil(bus, y, finFils, y);
        if (broche != 18) {
            plume.Jonction(bus, y);
        }
    }
    const QRect borneMasse = plume.Borne(bus + 7, 38, QStringLiteral("Gnd"));
    plume.Fil(bus, borneMasse.bottom() + 1, bus, OrdonneeBroche(18));

    plume.Texte(CentrePrise, 311, Traduit("SchemaCablage", "DB25 mâle coté soudures"),
                Qt::AlignHCenter | Qt::AlignTop, plume.grasse);
}

// ---- Right panel: the chip and its few parts ----

void DessinerMontageEeprom(Plume& plume) {
    QPainter& p = plume.p;
    plume.Titre(QRect(246, 3, 292, 17),
                Traduit("SchemaCablage", "Connexion de l'EEPROM au port //"));
    plume.Texte(392, 23, QStringLiteral("PCF8582 / 24C00 / 24C01 / 24C02 / 24C04 / 24C08"),
                Qt::AlignHCenter | Qt::AlignTop, plume.normale);
    plume.Texte(392, 36, QStringLiteral("24C16 / 24C32 / 24C64 / 24C128 / 24C256 / 24C512"),
                Qt::AlignHCenter | Qt::AlignTop, plume.normale);

    // The chip, notch up: pins 1 to 4 down the left side, 8 to 5 down the right.
    const QRect corps(288, 88, 58, 84);
    const int pas = 20;
    const int premiere = corps.top() + 12;
    auto ordonnee = [&](int rang) { return premiere + rang * pas; };  // rang 0..3
    p.drawRect(corps.adjusted(0, 0, -1, -1));
    p.drawChord(QRect(corps.center().x() - 6, corps.top() - 6, 12, 12), 180 * 16, 180 * 16);
    p.drawArc(QRect(corps.center().x() - 6, corps.top() - 6, 12, 12), 180 * 16, 180 * 16);
    static const char* const nomsGauche[4] = {"A0", "A1", "A2", "GND"};
    static const char* const nomsDroite[4] = {"5V", "WP", "SCL", "SDA"};
    const int gaucheBroches = corps.left() - 12;
    const int droiteBroches = corps.right() + 12;
    for (int rang = 0; rang < 4; ++rang) {
        const int y = ordonnee(rang);
        plume.Fil(gaucheBroches, y, corps.left() - 1, y);
        plume.Fil(corps.right() + 1, y, droiteBroches, y);
        plume.Texte(corps.left() + 3, y, QString::fromLatin1(nomsGauche[rang]),
                    Qt::AlignLeft | Qt::AlignVCenter, plume.normale);
        plume.Texte(corps.right() - 2, y, QString::fromLatin1(nomsDroite[rang]),
                    Qt::AlignRight | Qt::AlignVCenter, plume.normale);
        plume.Texte(corps.left() - 6, y - 1, QString::number(rang + 1),
                    Qt::AlignHCenter | Qt::AlignBottom, plume.petite);
        plume.Texte(corps.right() + 6, y - 1, QString::number(8 - rang),
                    Qt::AlignHCenter | Qt::AlignBottom, plume.petite);
    }
    plume.Texte(corps.center().x(), corps.bottom() + 4, Traduit("SchemaCablage", "EEPROM I2C"),
                Qt::AlignHCenter | Qt::AlignTop, plume.grasse);

    // Supply rail along the top, ground rail along the bottom.
    const int rail = 64;
    const int masse = 290;
    const int xPullUpSda = 522;
    const QRect borneVcc = plume.Borne(264, rail, QStringLiteral("+Vcc"));
    plume.Fil(borneVcc.right() + 1, rail, xPullUpSda, rail);

    // A0, A1, A2 and GND: all to ground.
    const int busGauche = gaucheBroches - 8;
    plume.Fil(gaucheBroches, ordonnee(0), busGauche, ordonnee(0));
    for (int rang = 1; rang < 4; ++rang) {
        plume.Fil(gaucheBroches, ordonnee(rang), busGauche, ordonnee(rang));
        plume.Jonction(busGauche, ordonnee(rang));
    }
    plume.Fil(busGauche, ordonnee(0), busGauche, masse + 3);
    plume.Masse(busGauche, masse + 3);
    const QRect borneMasse = plume.Borne(452, masse, QStringLiteral("Gnd"));
    plume.Fil(busGauche, masse, borneMasse.left() - 1, masse);
    plume.Jonction(busGauche, masse);

    // Pin 8: supply.
    plume.Fil(droiteBroches, ordonnee(0), droiteBroches, rail);
    plume.Jonction(droiteBroches, rail);

    // Pin 7, WP: 56k up, 2n2 down, and the diode that lets D2 hold it low.
    const int yWp = ordonnee(1);
    const int xResistanceWp = 382;
    const int xCondensateur = 410;
    const int debutDiode = 442;
    const int finDiode = 472;
    plume.Fil(droiteBroches, yWp, debutDiode, yWp);
    plume.ResistanceVerticale(xResistanceWp, rail, yWp, QStringLiteral("56k"), true);
    plume.Jonction(xResistanceWp, rail);
    plume.Jonction(xResistanceWp, yWp);
    plume.CondensateurVertical(xCondensateur, yWp, yWp + 26, QStringLiteral("2n2"), false);
    plume.Jonction(xCondensateur, yWp);
    plume.Masse(xCondensateur, yWp + 26);
    plume.DiodeHorizontale(debutDiode, finDiode, yWp);
    const int milieuDiode = (debutDiode + finDiode) / 2;
    plume.Texte(milieuDiode - 5, yWp - 6, QStringLiteral("a"), Qt::AlignHCenter | Qt::AlignBottom,
                plume.normale);
    plume.Texte(milieuDiode + 5, yWp - 6, QStringLiteral("k"), Qt::AlignHCenter | Qt::AlignBottom,
                plume.normale);
    plume.Texte(milieuDiode, yWp + 7, QStringLiteral("BAT85"), Qt::AlignHCenter | Qt::AlignTop,
                plume.normale);
    const QRect borneD2 = plume.Borne(496, yWp, QStringLiteral("D2"));
    plume.Fil(finDiode, yWp, borneD2.left(), yWp);

    // Pin 6, SCL: down clear of the WP parts, then straight to D0.
    const int ySclPied = ordonnee(2);
    const int xScl = droiteBroches + 10;
    const int yScl = 194;
    plume.Chemin({{droiteBroches, ySclPied}, {xScl, ySclPied}, {xScl, yScl}});
    const QRect borneD0 = plume.Borne(496, yScl, QStringLiteral("D0"));
    plume.Fil(xScl, yScl, borneD0.left(), yScl);

    // Pin 5, SDA: pull-up, the transistor that pulls it low, and Ack.
    const int ySda = 222;
    plume.Fil(droiteBroches, ordonnee(3), droiteBroches, ySda);
    plume.Fil(droiteBroches, ySda, xPullUpSda, ySda);
    plume.ResistanceVerticale(xPullUpSda, rail, ySda, QStringLiteral("4k7"), false);
    const int xAck = 490;
    plume.Jonction(xAck, ySda);
    const QRect borneAck = plume.Borne(xAck, 248, QStringLiteral("Ack"));
    plume.Fil(xAck, ySda, xAck, borneAck.top() - 1);

    const int cxTransistor = 402;
    const int cyTransistor = 256;
    plume.TransistorNpn(cxTransistor, cyTransistor);
    plume.Texte(cxTransistor + 18, cyTransistor, QStringLiteral("BC 107"),
                Qt::AlignLeft | Qt::AlignVCenter, plume.grasse);
    plume.Fil(cxTransistor + 6, cyTransistor - 16, cxTransistor + 6, ySda);
    plume.Jonction(cxTransistor + 6, ySda);
    plume.Fil(cxTransistor + 6, cyTransistor + 16, cxTransistor + 6, masse);
    plume.Jonction(cxTransistor + 6, masse);

    const int xBase = 370;
    plume.Fil(xBase, cyTransistor, cxTransistor - 16, cyTransistor);
    plume.Jonction(xBase, cyTransistor);
    plume.ResistanceVerticale(xBase, cyTransistor, masse, QStringLiteral("22k"), false);
    plume.Jonction(xBase, masse);
    const QRect borneD1 = plume.Borne(302, cyTransistor, QStringLiteral("D1"));
    plume.ResistanceHorizontale(borneD1.right() + 1, xBase, cyTransistor, QStringLiteral("4k7"));
}

}  // namespace

QImage DessinerSchemaCablage() {
    QImage image(TailleSchemaCablage, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter peintre(&image);
        peintre.setRenderHint(QPainter::Antialiasing, false);
        peintre.setRenderHint(QPainter::TextAntialiasing, false);
        peintre.setPen(QPen(Qt::black, 0));
        Plume plume{peintre};
        DessinerPriseDb25(plume);
        DessinerMontageEeprom(plume);
    }
    return image.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither);
}

}  // namespace valdorne
