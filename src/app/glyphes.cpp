// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/glyphes.h"

#include <QPainter>
#include <QPolygon>
#include <array>
#include <string>

#include "app/langue_fenetre.h"

namespace valdorne {

namespace {

// The basic palette.
const QColor Noir(0, 0, 0);
const QColor Marron(128, 0, 0);
const QColor Vert(0, 128, 0);
const QColor Olive(128, 128, 0);
const QColor BleuMarine(0, 0, 128);
const QColor Sarcelle(0, 128, 128);
const QColor Argent(192, 192, 192);
const QColor Gris(128, 128, 128);
const QColor Rouge(255, 0, 0);
const QColor CitronVert(0, 255, 0);
const QColor Jaune(255, 255, 0);
const QColor Blanc(255, 255, 255);

// A 5-pixel-high font; '#' is ink. Widths vary so that M, N and W stay readable.
struct Lettre {
    char c;
    std::array<const char*, 5> lignes;
};

// clang-format off
constexpr std::array<Lettre, 42> Police{{
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}},
    {'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {'C', {".##", "#..", "#..", "#..", ".##"}},
    {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'E', {"###", "#..", "##.", "#..", "###"}},
    {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'G', {".##", "#..", "#.#", "#.#", ".##"}},
    {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
    {'I', {"###", ".#.", ".#.", ".#.", "###"}},
    {'J', {"..#", "..#", "..#", "#.#", ".#."}},
    {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}},
    {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'M', {"#...#", "##.##", "#.#.#", "#...#", "#...#"}},
    {'N', {"#..#", "##.#", "#.##", "#..#", "#..#"}},
    {'O', {".#.", "#.#", "#.#", "#.#", ".#."}},
    {'P', {"##.", "#.#", "##.", "#..", "#.."}},
    {'Q', {".#.", "#.#", "#.#", "##.", ".##"}},
    {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'S', {".##", "#..", ".#.", "..#", "##."}},
    {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'U', {"#.#", "#.#", "#.#", "#.#", "###"}},
    {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
    {'W', {"#...#", "#...#", "#.#.#", "##.##", "#...#"}},
    {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}},
    {'Z', {"###", "..#", ".#.", "#..", "###"}},
    {'0', {"###", "#.#", "#.#", "#.#", "###"}},
    {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"##.", "..#", ".#.", "#..", "###"}},
    {'3', {"##.", "..#", ".#.", "..#", "##."}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}},
    {'5', {"###", "#..", "##.", "..#", "##."}},
    {'6', {".##", "#..", "###", "#.#", "###"}},
    {'7', {"###", "..#", ".#.", ".#.", ".#."}},
    {'8', {"###", "#.#", "###", "#.#", "###"}},
    {'9', {"###", "#.#", "###", "..#", "##."}},
    {'$', {".##", "##.", ".#.", ".##", "##."}},
    {'.', {".", ".", ".", ".", "#"}},
    {'?', {"##.", "..#", ".#.", "...", ".#."}},
    {'-', {"...", "...", "###", "...", "..."}},
    {'/', {"..#", "..#", ".#.", "#..", "#.."}},
    {' ', {"..", "..", "..", "..", ".."}},
}};
// clang-format on

const Lettre* TrouverLettre(char c) {
    for (const auto& l : Police) {
        if (l.c == c) {
            return &l;
        }
    }
    return nullptr;
}

int LargeurLettre(const Lettre& l) {
    return static_cast<int>(std::char_traits<char>::length(l.lignes[0]));
}

int LargeurTexte(std::string_view texte, int echelle) {
    int largeur = 0;
    for (char c : texte) {
        if (const Lettre* l = TrouverLettre(c)) {
            largeur += (LargeurLettre(*l) + 1) * echelle;
        }
    }
    return largeur > 0 ? largeur - echelle : 0;
}

void Texte(QPainter& p, int x, int y, std::string_view texte, const QColor& encre,
           int echelle = 1) {
    for (char c : texte) {
        const Lettre* l = TrouverLettre(c);
        if (l == nullptr) {
            continue;
        }
        const int largeur = LargeurLettre(*l);
        for (int ligne = 0; ligne < 5; ++ligne) {
            for (int col = 0; col < largeur; ++col) {
                if (l->lignes[static_cast<std::size_t>(ligne)][col] == '#') {
                    p.fillRect(x + col * echelle, y + ligne * echelle, echelle, echelle, encre);
                }
            }
        }
        x += (largeur + 1) * echelle;
    }
}

// A word of a picture, in the font's letters.
std::string Mot(const QString& mot) {
    return mot.toStdString();
}

// Centred on the picture's width.
void TexteCentre(QPainter& p, int largeurImage, int y, std::string_view texte, const QColor& encre,
                 int echelle = 1) {
    Texte(p, (largeurImage - LargeurTexte(texte, echelle)) / 2, y, texte, encre, echelle);
}

void Fleche(QPainter& p, QPoint de, QPoint vers, const QColor& couleur) {
    p.setPen(couleur);
    p.drawLine(de, vers);
    const int sens = vers.x() >= de.x() ? 1 : -1;
    if (de.y() == vers.y()) {
        for (int i = 1; i <= 2; ++i) {
            p.drawLine(vers.x() - sens * i, vers.y() - i, vers.x() - sens * i, vers.y() + i);
        }
    } else {
        const int sensY = vers.y() >= de.y() ? 1 : -1;
        for (int i = 1; i <= 2; ++i) {
            p.drawLine(vers.x() - i, vers.y() - sensY * i, vers.x() + i, vers.y() - sensY * i);
        }
    }
}

// An 8-pin chip seen from above, pins left and right.
void Puce(QPainter& p, QRect corps, const QColor& pattes) {
    p.fillRect(corps, Noir);
    const int pas = corps.height() / 4;
    for (int i = 0; i < 4; ++i) {
        const int y = corps.top() + pas / 2 + i * pas;
        p.fillRect(corps.left() - 2, y, 2, 1, pattes);
        p.fillRect(corps.right() + 1, y, 2, 1, pattes);
    }
    p.fillRect(corps.left() + corps.width() / 2 - 1, corps.top(), 2, 1, Gris);  // notch
}

// Two rows of binary digits; `allume` is the digit drawn highlighted (-1: none).
void BlocBinaire(QPainter& p, int x, int y, int allume) {
    const char* lignes[2] = {"1011", "0110"};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 4; ++c) {
            const int n = r * 4 + c;
            const int gx = x + c * 4;
            const int gy = y + r * 6;
            if (n == allume) {
                p.fillRect(gx - 1, gy - 1, 5, 7, Rouge);
            }
            const char chiffre[2] = {lignes[r][c], 0};
            Texte(p, gx, gy, chiffre, n == allume ? Jaune : CitronVert);
        }
    }
}

void Dossier(QPainter& p, int x, int y) {
    p.fillRect(x, y + 2, 16, 11, Olive);
    p.fillRect(x, y, 6, 2, Olive);
    p.fillRect(x + 1, y + 4, 14, 8, Jaune);
}

void DessinerFichier(QPainter& p, QSize t, std::string_view bas, bool ouvrir) {
    p.fillRect(QRect(QPoint(0, 0), t), Sarcelle);
    TexteCentre(p, t.width(), 1, Mot(Traduit("Glyphes", "FICHIER")), Blanc);
    TexteCentre(p, t.width(), 24, bas, Blanc);
    Dossier(p, 5, 9);
    if (ouvrir) {
        Fleche(p, QPoint(16, 14), QPoint(30, 14), Rouge);  // out of the folder
    } else {
        Fleche(p, QPoint(30, 14), QPoint(17, 14), Rouge);  // into the folder
    }
}

void DessinerMemoire(QPainter& p, QSize t, std::string_view haut, std::string_view bas, int sorte) {
    p.fillRect(QRect(QPoint(0, 0), t), BleuMarine);
    TexteCentre(p, t.width(), 1, haut, Blanc);
    TexteCentre(p, t.width(), 24, bas, Blanc);
    BlocBinaire(p, 3, 9, sorte == 1 ? 7 : -1);
    Puce(p, QRect(35, 8, 7, 13), Argent);
    switch (sorte) {
        case 0:  // read: from the chip to the digits
            Fleche(p, QPoint(31, 14), QPoint(20, 14), Jaune);
            break;
        case 1:  // one byte: from the lit digit to the chip
            Fleche(p, QPoint(20, 17), QPoint(31, 17), Jaune);
            break;
        case 2:  // whole memory: from the block to the chip
            p.setPen(Jaune);
            p.drawLine(19, 9, 19, 19);
            Fleche(p, QPoint(20, 14), QPoint(31, 14), Jaune);
            break;
        default:  // compare: the block, a question mark, the chip
            Texte(p, 23, 12, "?", Jaune);
            break;
    }
}

void FondVert(QPainter& p, QSize t) {
    p.fillRect(QRect(QPoint(0, 0), t), Vert);
}

void DessinerDe(QPainter& p) {
    p.fillRect(7, 2, 11, 11, Blanc);
    p.setPen(Noir);
    p.drawRect(7, 2, 10, 10);
    for (QPoint point :
         {QPoint(9, 4), QPoint(15, 4), QPoint(12, 7), QPoint(9, 10), QPoint(15, 10)}) {
        p.fillRect(point.x() - 1, point.y() - 1, 2, 2, Noir);
    }
}

void DessinerPorte(QPainter& p, QSize t) {
    p.fillRect(QRect(QPoint(0, 0), t), Qt::transparent);
    p.fillRect(3, 1, 10, 17, Marron);  // frame
    p.fillRect(4, 2, 8, 15, Noir);     // the dark doorway
    QPolygon battant({QPoint(4, 2), QPoint(9, 4), QPoint(9, 18), QPoint(4, 16)});
    p.setPen(Olive);
    p.setBrush(Olive);
    p.drawPolygon(battant);          // the open leaf
    p.fillRect(8, 10, 1, 2, Jaune);  // knob
    p.setPen(Vert);
    p.drawLine(13, 9, 22, 9);
    p.drawLine(13, 10, 22, 10);
    for (int i = 1; i <= 3; ++i) {
        p.drawLine(22 - i, 9 - i, 22 - i, 10 + i);
    }
}

void DessinerSchema(QPainter& p, QSize t) {
    p.fillRect(QRect(QPoint(0, 0), t), Blanc);
    TexteCentre(p, t.width(), 1, Mot(Traduit("Glyphes", "SCHEMA")), BleuMarine);
    Puce(p, QRect(8, 10, 13, 17), Gris);
    TexteCentre(p, t.width(), 16, "I2C", Blanc);
}

}  // namespace

bool Dessinable(std::string_view mot) {
    for (char c : mot) {
        if (TrouverLettre(c) == nullptr) {
            return false;
        }
    }
    return true;
}

int LargeurMot(std::string_view mot) {
    return LargeurTexte(mot, 1);
}

QSize TailleGlyphe(std::string_view nom) {
    if (nom == "BoutonOuvrir" || nom == "BoutonSauver") {
        return {35, 30};
    }
    if (nom == "BoutonLire" || nom == "BoutonProgOctet" || nom == "BoutonProgMem" ||
        nom == "BoutonComparer") {
        return {47, 30};
    }
    if (nom.size() == 13 && nom.substr(0, 12) == "BoutonBuffer" && nom[12] >= '1' &&
        nom[12] <= '8') {
        return {25, 17};
    }
    if (nom == "BoutonSchema") {
        return {29, 30};
    }
    if (nom == "BoutonInfos" || nom == "BoutonVersion") {
        return {31, 10};
    }
    if (nom == "BitBtn1") {
        return {25, 19};
    }
    return {};
}

QPixmap DessinerGlyphe(std::string_view nom) {
    const QSize t = TailleGlyphe(nom);
    if (t.isEmpty()) {
        return {};
    }
    QPixmap image(t);
    image.fill(Qt::transparent);
    QPainter p(&image);
    if (nom == "BoutonOuvrir") {
        DessinerFichier(p, t, Mot(Traduit("Glyphes", "OUVRIR")), true);
    } else if (nom == "BoutonSauver") {
        DessinerFichier(p, t, Mot(Traduit("Glyphes", "SAUVER")), false);
    } else if (nom == "BoutonLire") {
        DessinerMemoire(p, t, Mot(Traduit("Glyphes", "LIRE TOUTE")),
                        Mot(Traduit("Glyphes", "LA MEMOIRE")), 0);
    } else if (nom == "BoutonProgOctet") {
        DessinerMemoire(p, t, Mot(Traduit("Glyphes", "PROGRAMMER")),
                        Mot(Traduit("Glyphes", "UN OCTET")), 1);
    } else if (nom == "BoutonProgMem") {
        DessinerMemoire(p, t, Mot(Traduit("Glyphes", "PROGRAMMER")),
                        Mot(Traduit("Glyphes", "LA MEMOIRE")), 2);
    } else if (nom == "BoutonComparer") {
        DessinerMemoire(p, t, Mot(Traduit("Glyphes", "COMPARER")),
                        Mot(Traduit("Glyphes", "LES DONNEES")), 3);
    } else if (nom == "BoutonBuffer1" || nom == "BoutonBuffer2") {
        FondVert(p, t);
        TexteCentre(p, t.width(), 3, nom == "BoutonBuffer1" ? "$FF" : "$00", Blanc, 2);
    } else if (nom == "BoutonBuffer3") {
        FondVert(p, t);
        TexteCentre(p, t.width(), 5, Mot(Traduit("Glyphes", "ESPACE")), Blanc);
        p.setPen(Jaune);
        p.drawLine(3, 12, 3, 13);
        p.drawLine(3, 13, 21, 13);
        p.drawLine(21, 12, 21, 13);
    } else if (nom == "BoutonBuffer4") {
        FondVert(p, t);
        DessinerDe(p);
    } else if (nom == "BoutonBuffer5" || nom == "BoutonBuffer6") {
        const bool monte = nom == "BoutonBuffer5";
        FondVert(p, t);
        p.setPen(Jaune);
        p.drawLine(4, monte ? 8 : 2, 20, monte ? 2 : 8);
        TexteCentre(p, t.width(), 11,
                    monte ? Mot(Traduit("Glyphes", "INC.")) : Mot(Traduit("Glyphes", "DEC.")),
                    Blanc);
    } else if (nom == "BoutonBuffer7") {
        FondVert(p, t);
        TexteCentre(p, t.width(), 2, Mot(Traduit("Glyphes", "OCTET")), Blanc);
        TexteCentre(p, t.width(), 10, Mot(Traduit("Glyphes", "SELEC")), Jaune);
    } else if (nom == "BoutonBuffer8") {
        FondVert(p, t);
        p.fillRect(2, 4, 21, 1, Jaune);
        TexteCentre(p, t.width(), 7, Mot(Traduit("Glyphes", "BUFFER")), Blanc);
    } else if (nom == "BoutonSchema") {
        DessinerSchema(p, t);
    } else if (nom == "BoutonInfos" || nom == "BoutonVersion") {
        p.fillRect(QRect(QPoint(0, 0), t), Blanc);
        TexteCentre(p, t.width(), 2,
                    nom == "BoutonInfos" ? Mot(Traduit("Glyphes", "INFOS"))
                                         : Mot(Traduit("Glyphes", "VERSION")),
                    BleuMarine);
    } else if (nom == "BitBtn1") {
        DessinerPorte(p, t);
    }
    return image;
}

}  // namespace valdorne
