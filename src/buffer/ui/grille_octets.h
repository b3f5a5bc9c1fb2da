// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hexadecimal and character grid: a table model that follows the buffer
// and draws every cell on demand from it, and the view with the grid's
// selection rule.
// Both speak the grid's own coordinates (column 0 = addresses, row 0 =
// headers), which the view shows as its two header bars.

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "commun/etat_programme.h"

namespace valdorne {

// What the grid font shows for a cell text (bytes) in a character set.
QString GlyphesTexte(std::string_view texte, JeuCarac jeu);

class ModeleGrille : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit ModeleGrille(QObject* parent = nullptr);
    ~ModeleGrille() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Rows of the grid, heading row included.
    int NombreLignes() const { return lignes_; }
    void ChangerNombreLignes(int lignes);

    // The buffer the cells show (it must outlive the model, or be followed
    // no more: nullptr). A byte it changes alone has its two cells drawn
    // again at once; a wider change waits for Montrer.
    void Suivre(const BufferMemoire* buffer);
    // The cells show the buffer's first `nombre` bytes, all drawn again; the
    // others read empty.
    void Montrer(int nombre);

    void ChangerJeu(JeuCarac jeu);
    JeuCarac Jeu() const { return jeu_; }

    std::string TexteCellule(int colonne, int ligne) const;

    // Bytes drawn on the mark colour, in both their cells (a comparison's
    // differences); sorted addresses. Empty: no marks.
    void Marquer(std::vector<int> adresses);
    const std::vector<int>& Marques() const { return marques_; }
    bool Marque(int octet) const;
    static const QColor CouleurMarque;

    QModelIndex IndexCellule(int colonne, int ligne) const { return index(ligne - 1, colonne - 1); }

  private:
    void OctetChange(int index);

    int lignes_;
    const BufferMemoire* buffer_ = nullptr;
    int abonnement_ = 0;
    int octetsMontres_ = 0;
    JeuCarac jeu_ = JeuCarac::Ansi;
    std::vector<int> marques_;
};

// The fixed row and column: button face, grid lines, text 2 pixels in.
class EnteteGrille : public QHeaderView {
    Q_OBJECT
  public:
    EnteteGrille(Qt::Orientation orientation, QWidget* parent);
    QSize sizeHint() const override;

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override;
};

class GrilleOctets : public QTableView {
    Q_OBJECT
  public:
    explicit GrilleOctets(QWidget* parent = nullptr);

    ModeleGrille& Modele() { return modele_; }
    const ModeleGrille& Modele() const { return modele_; }

    // The current cell.
    int Colonne() const;
    int Ligne() const;
    // Moves the current cell as the user would: the selection rule may refuse.
    // Returns whether the cell is current afterwards.
    bool AllerA(int colonne, int ligne);
    // Asked before the current cell moves (keys, mouse, AllerA); false keeps it.
    std::function<bool(int colonne, int ligne)> SurSelection;

    // New row count; when the current row disappears, the current cell first
    // moves to the new last row, same column.
    void ChangerNombreLignes(int lignes);
    // Applies the layout's column widths, each followed by its grid line.
    void AppliquerLargeurs();

    // Background of the data cells; an invalid colour gives the window colour.
    void ChangerFond(const QColor& couleur);
    QColor Fond() const;

  signals:
    // A left double-click anywhere on the grid, fixed cells included, after its
    // first click moved the current cell where the selection rule allows.
    void DoubleClic();

  protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modificateurs) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
    void keyboardSearch(const QString& /*recherche*/) override {}
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;

  private:
    bool Demander(const QModelIndex& cible);
    void Placer(const QModelIndex& cible);
    void ChoisirSous(const QPoint& position);

    ModeleGrille modele_;
    QWidget* coin_ = nullptr;
    QColor fond_;  // invalid: the window colour
};

}  // namespace valdorne
