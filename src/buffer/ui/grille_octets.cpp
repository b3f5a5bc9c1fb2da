// SPDX-License-Identifier: GPL-3.0-or-later
#include "buffer/ui/grille_octets.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStaticText>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "buffer/disposition_grille.h"
#include "buffer/jeux_caracteres.h"

namespace valdorne {

using D = DispositionGrille;

QString GlyphesTexte(std::string_view texte, JeuCarac jeu) {
    QString resultat;
    for (char c : texte) {
        const auto octet = static_cast<std::uint8_t>(c);
        const char32_t glyphe = jeu == JeuCarac::Ansi ? GlypheAnsi(octet) : GlypheOem(octet);
        if (glyphe != 0) {
            resultat += QString::fromUcs4(&glyphe, 1);
        }
    }
    return resultat;
}

// ---- model -------------------------------------------------------------------

ModeleGrille::ModeleGrille(QObject* parent)
    : QAbstractTableModel(parent), lignes_(D::NombreLignes(TailleMemoireParDefaut)) {}

ModeleGrille::~ModeleGrille() {
    Suivre(nullptr);
}

void ModeleGrille::Suivre(const BufferMemoire* buffer) {
    if (buffer_ != nullptr) {
        buffer_->Desabonner(abonnement_);
    }
    buffer_ = buffer;
    octetsMontres_ = 0;
    if (buffer_ != nullptr) {
        abonnement_ = buffer_->Abonner([this](const ChangementBuffer& c) {
            if (c.Quoi == ChangementBuffer::Sorte::Octets && c.Fin - c.Debut == 1 &&
                c.Debut < octetsMontres_) {
                OctetChange(c.Debut);
            }
        });
    }
}

int ModeleGrille::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : lignes_ - 1;
}

int ModeleGrille::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : D::NombreColonnes - 1;
}

std::string ModeleGrille::TexteCellule(int colonne, int ligne) const {
    if (colonne < 0 || colonne >= D::NombreColonnes || ligne < 0 || ligne >= lignes_) {
        return {};
    }
    return D::TexteCellule(buffer_ != nullptr ? buffer_->data() : nullptr, octetsMontres_, colonne,
                           ligne, D::ChiffresAdresse(lignes_));
}

QVariant ModeleGrille::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const int colonne = index.column() + 1;
    const int ligne = index.row() + 1;
    if (role == Qt::BackgroundRole) {
        if (!marques_.empty() && D::Selectionnable(colonne) && Marque(D::Index(colonne, ligne))) {
            return CouleurMarque;
        }
        return {};
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    return GlyphesTexte(TexteCellule(colonne, ligne), jeu_);
}

// Orange: far from the teal of a refresh, from the selection's blue and from
// the window's grey, with black text on it.
const QColor ModeleGrille::CouleurMarque(255, 170, 60);

bool ModeleGrille::Marque(int octet) const {
    return std::binary_search(marques_.begin(), marques_.end(), octet);
}

void ModeleGrille::Marquer(std::vector<int> adresses) {
    if (adresses.empty() && marques_.empty()) {
        return;
    }
    marques_ = std::move(adresses);
    if (rowCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::BackgroundRole});
    }
}

QVariant ModeleGrille::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    const std::string texte = orientation == Qt::Horizontal
                                  ? D::TexteEntete(section + 1)
                                  : D::TexteAdresse(section + 1, D::ChiffresAdresse(lignes_));
    return QString::fromLatin1(texte.data(), static_cast<qsizetype>(texte.size()));
}

void ModeleGrille::ChangerNombreLignes(int lignes) {
    lignes = std::max(lignes, 2);
    if (lignes > lignes_) {
        beginInsertRows({}, lignes_ - 1, lignes - 2);
        lignes_ = lignes;
        endInsertRows();
    } else if (lignes < lignes_) {
        beginRemoveRows({}, lignes - 1, lignes_ - 2);
        lignes_ = lignes;
        endRemoveRows();
    }
}

void ModeleGrille::Montrer(int nombre) {
    octetsMontres_ = buffer_ != nullptr ? std::clamp(nombre, 0, TailleBuffer) : 0;
    if (rowCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
    }
}

void ModeleGrille::OctetChange(int octet) {
    const int ligne = D::LigneDe(octet);
    for (int colonne : {D::ColonneHexaDe(octet), D::ColonneCaracDe(octet)}) {
        const QModelIndex i = IndexCellule(colonne, ligne);
        emit dataChanged(i, i, {Qt::DisplayRole});
    }
}

void ModeleGrille::ChangerJeu(JeuCarac jeu) {
    jeu_ = jeu;
}

// ---- cells and headers -------------------------------------------------------

namespace {

constexpr int Retrait = 2;  // text offset from the cell's left and top edges

class DessinCellule : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const auto* vue = qobject_cast<const QAbstractItemView*>(option.widget);
        const bool courante = vue != nullptr && vue->currentIndex() == index;
        const QRect r = option.rect;
        if (courante) {
            p->fillRect(r, option.palette.color(QPalette::Highlight));
        } else if (const QVariant marque = index.data(Qt::BackgroundRole); marque.isValid()) {
            p->fillRect(r, marque.value<QColor>());
        }
        const QString texte = index.data().toString();
        if (!texte.isEmpty()) {
            p->save();
            p->setClipRect(r);
            p->setPen(option.palette.color(courante ? QPalette::HighlightedText : QPalette::Text));
            p->setFont(option.font);
            p->drawStaticText(r.left() + Retrait, r.top() + Retrait, Texte(texte, option.font));
            p->restore();
        }
        if (courante && vue->hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.rect = r;
            focus.palette = option.palette;
            focus.state = QStyle::State_HasFocus;
            focus.backgroundColor = option.palette.color(QPalette::Highlight);
            vue->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, p, vue);
        }
    }

  private:
    // Cells hold at most 512 distinct texts: their layouts are kept.
    const QStaticText& Texte(const QString& texte, const QFont& police) const {
        if (police != police_) {
            cache_.clear();
            police_ = police;
        }
        auto it = cache_.find(texte);
        if (it == cache_.end()) {
            QStaticText statique(texte);
            statique.setTextFormat(Qt::PlainText);
            statique.setPerformanceHint(QStaticText::AggressiveCaching);
            statique.prepare(QTransform(), police);
            it = cache_.insert(texte, statique);
        }
        return *it;
    }
    mutable QHash<QString, QStaticText> cache_;
    mutable QFont police_;
};

// A fixed cell: button face, a light and a dark edge, the text 2 pixels in.
void DessinerCelluleFixe(QPainter* p, const QWidget* w, const QRect& r, const QString& texte) {
    const QPalette& pal = w->palette();
    p->save();
    p->setClipRect(r);
    p->fillRect(r, pal.color(QPalette::Button));
    p->setPen(pal.color(QPalette::Light));
    p->drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p->drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p->setPen(pal.color(QPalette::Dark));
    p->drawLine(r.right(), r.top(), r.right(), r.bottom());
    p->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p->setPen(pal.color(QPalette::ButtonText));
    p->setFont(w->font());
    p->drawText(r.adjusted(Retrait, Retrait, 0, 0),
                Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texte);
    p->restore();
}

}  // namespace

EnteteGrille::EnteteGrille(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent) {
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionsMovable(false);
    setMinimumSectionSize(1);
    setSectionResizeMode(QHeaderView::Fixed);
    if (orientation == Qt::Vertical) {
        setDefaultSectionSize(D::HauteurLigne + D::LargeurTrait);
    }
}

QSize EnteteGrille::sizeHint() const {
    // One fixed row and one fixed column, whatever the texts.
    if (orientation() == Qt::Horizontal) {
        return {length(), D::HauteurLigne + D::LargeurTrait};
    }
    const auto* grille = qobject_cast<const GrilleOctets*>(parentWidget());
    const int chiffres = grille ? D::ChiffresAdresse(grille->Modele().NombreLignes()) : 4;
    return {D::LargeurColonne(0, chiffres) + D::LargeurTrait, length()};
}

void EnteteGrille::paintSection(QPainter* painter, const QRect& rect, int section) const {
    const QVariant texte =
        model() ? model()->headerData(section, orientation(), Qt::DisplayRole) : QVariant();
    DessinerCelluleFixe(painter, this, rect, texte.toString());
}

// ---- view --------------------------------------------------------------------

GrilleOctets::GrilleOctets(QWidget* parent) : QTableView(parent) {
    setHorizontalHeader(new EnteteGrille(Qt::Horizontal, this));
    setVerticalHeader(new EnteteGrille(Qt::Vertical, this));
    setItemDelegate(new DessinCellule(this));
    setModel(&modele_);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setDragEnabled(false);
    setWordWrap(false);
    setShowGrid(true);
    setCornerButtonEnabled(false);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setTracking(true);
    horizontalHeader()->setFixedHeight(D::HauteurLigne + D::LargeurTrait);
    verticalHeader()->setFixedWidth(D::LargeurColonne(0) + D::LargeurTrait);
    AppliquerLargeurs();

    // The corner cell shows "Adr:" like the other fixed cells.
    for (auto* bouton : findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        coin_ = bouton;
        coin_->installEventFilter(this);
    }
    // The fixed cells are the grid's too: a double-click there counts.
    for (QHeaderView* entete : {horizontalHeader(), verticalHeader()}) {
        connect(entete, &QHeaderView::sectionDoubleClicked, this, [this] { emit DoubleClic(); });
    }
    // Start-up state of a grid: first non-fixed cell current, no handler run.
    selectionModel()->setCurrentIndex(modele_.IndexCellule(1, 1), QItemSelectionModel::NoUpdate);
}

void GrilleOctets::AppliquerLargeurs() {
    horizontalHeader()->setDefaultSectionSize(D::LargeurParDefaut + D::LargeurTrait);
    for (int colonne = 1; colonne < D::NombreColonnes; ++colonne) {
        horizontalHeader()->resizeSection(
            colonne - 1, D::LargeurColonne(colonne, D::ChiffresAdresse(modele_.NombreLignes())) +
                             D::LargeurTrait);
    }
}

bool GrilleOctets::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == coin_ && evenement->type() == QEvent::Paint) {
        QPainter p(coin_);
        DessinerCelluleFixe(&p, this, coin_->rect(),
                            QCoreApplication::translate("Grille", D::TexteEntete(0).c_str()));
        return true;
    }
    if (objet == coin_ && evenement->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton) {
        emit DoubleClic();
        return true;
    }
    return QTableView::eventFilter(objet, evenement);
}

int GrilleOctets::Colonne() const {
    return currentIndex().column() + 1;
}
int GrilleOctets::Ligne() const {
    return currentIndex().row() + 1;
}

bool GrilleOctets::Demander(const QModelIndex& cible) {
    if (!cible.isValid()) {
        return false;
    }
    return !SurSelection || SurSelection(cible.column() + 1, cible.row() + 1);
}

void GrilleOctets::Placer(const QModelIndex& cible) {
    selectionModel()->setCurrentIndex(cible, QItemSelectionModel::NoUpdate);
}

bool GrilleOctets::AllerA(int colonne, int ligne) {
    const QModelIndex cible = modele_.IndexCellule(colonne, ligne);
    if (!cible.isValid()) {
        return false;
    }
    if (cible == currentIndex()) {
        return true;
    }
    if (!Demander(cible)) {
        return false;
    }
    Placer(cible);
    return true;
}

void GrilleOctets::ChangerNombreLignes(int lignes) {
    if (Ligne() >= lignes) {
        const QModelIndex cible = modele_.IndexCellule(Colonne(), lignes - 1);
        Demander(cible);
        Placer(cible);  // the row goes away: the cell moves even if refused
    }
    modele_.ChangerNombreLignes(lignes);
    verticalHeader()->setFixedWidth(D::LargeurColonne(0, D::ChiffresAdresse(lignes)) +
                                    D::LargeurTrait);
    AppliquerLargeurs();
}

QModelIndex GrilleOctets::moveCursor(CursorAction action, Qt::KeyboardModifiers modificateurs) {
    // Plain grid moves; the rule decides. End goes to the row's last byte cell
    // (column 34), Ctrl+End to the last row's; Home and Ctrl+Home mirror them,
    // to the first byte cell (column 2, past the spacer column 1).
    const QModelIndex cible =
        action == MoveHome
            ? modele_.IndexCellule(D::PremiereHexa,
                                   (modificateurs & Qt::ControlModifier) ? 1 : Ligne())
            : QTableView::moveCursor(action, modificateurs);
    if (!cible.isValid() || cible == currentIndex()) {
        return currentIndex();
    }
    return Demander(cible) ? cible : currentIndex();
}

void GrilleOctets::ChoisirSous(const QPoint& position) {
    const QModelIndex cible = indexAt(position);
    if (cible.isValid() && cible != currentIndex() && Demander(cible)) {
        Placer(cible);
    }
}

void GrilleOctets::mousePressEvent(QMouseEvent* evenement) {
    if (evenement->button() == Qt::LeftButton) {
        ChoisirSous(evenement->position().toPoint());
    }
    evenement->accept();
}

void GrilleOctets::mouseMoveEvent(QMouseEvent* evenement) {
    if (evenement->buttons() & Qt::LeftButton) {
        ChoisirSous(evenement->position().toPoint());
    }
    evenement->accept();
}

void GrilleOctets::mouseReleaseEvent(QMouseEvent* evenement) {
    evenement->accept();
}

void GrilleOctets::mouseDoubleClickEvent(QMouseEvent* evenement) {
    if (evenement->button() == Qt::LeftButton) {
        ChoisirSous(evenement->position().toPoint());
        emit DoubleClic();
    }
    evenement->accept();
}

void GrilleOctets::ChangerFond(const QColor& couleur) {
    fond_ = couleur;
    viewport()->update();
}

QColor GrilleOctets::Fond() const {
    return fond_.isValid() ? fond_ : palette().color(QPalette::Base);
}

void GrilleOctets::paintEvent(QPaintEvent* evenement) {
    if (fond_.isValid()) {
        QPainter p(viewport());
        p.fillRect(evenement->rect(), fond_);
    }
    QTableView::paintEvent(evenement);
}

}  // namespace valdorne
