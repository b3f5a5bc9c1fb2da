#include "app/fenetre_principale.h"

#include "commun/ui/polices.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QRadioButton>
#include <map>
#include <set>
#include <stdexcept>

#include "app/barre_progression.h"
#include "app/boite_lecture_seule.h"
#include "app/boutons.h"
#include "app/dialogues_fichier.h"
#include "app/edition_buffer.h"
#include "app/glyphes.h"
#include "app/table_commandes.h"
#include "buffer/disposition_grille.h"
#include "buffer/ui/grille_octets.h"
#include "eeprom/catalogue.h"
#include "eeprom/commandes.h"

namespace valdorne {

using D = DispositionGrille;

const QColor FenetrePrincipale::CouleurRafraichissement(0, 128, 128);

namespace {

QString Q(std::string_view texte) {
    return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}
QString Latin1(std::string_view texte) {
    return QString::fromLatin1(texte.data(), static_cast<qsizetype>(texte.size()));
}

struct Place {
    const char* nom;
    int x, y, largeur, hauteur;
};

// clang-format off
constexpr Place BoutonsBarre[] = {
    {"BoutonOuvrir", 2, 4, 39, 34},    {"BoutonSauver", 44, 4, 39, 34},
    {"BoutonLire", 91, 4, 51, 34},     {"BoutonProgOctet", 144, 4, 51, 34},
    {"BoutonProgMem", 197, 4, 51, 34}, {"BoutonComparer", 250, 4, 51, 34},
    {"BoutonBuffer1", 310, 17, 27, 21}, {"BoutonBuffer2", 338, 17, 27, 21},
    {"BoutonBuffer3", 366, 17, 27, 21}, {"BoutonBuffer4", 394, 17, 27, 21},
    {"BoutonBuffer5", 422, 17, 27, 21}, {"BoutonBuffer6", 450, 17, 27, 21},
    {"BoutonBuffer7", 478, 17, 27, 21}, {"BoutonBuffer8", 506, 17, 27, 21},
    {"BoutonSchema", 542, 4, 33, 34},  {"BoutonInfos", 579, 4, 35, 16},
    {"BoutonVersion", 579, 22, 35, 16},
};
constexpr Place Traits[] = {  // bevels: two horizontal, three vertical lines
    {"Bevel1", 0, 0, 617, 2}, {"Bevel2", 0, 40, 617, 2},
    {"Bevel3", 86, 1, 2, 39}, {"Bevel4", 304, 1, 2, 39}, {"Bevel7", 536, 1, 2, 39},
};
// clang-format on

template <class W>
W* Placer(W* w, const char* nom, int x, int y, int largeur, int hauteur) {
    w->setObjectName(QString::fromLatin1(nom));
    w->setGeometry(x, y, largeur, hauteur);
    return w;
}

}  // namespace

FenetrePrincipale::FenetrePrincipale(EtatProgramme& etat, Programmateur& programmateur,
                                     QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      etat_(etat),
      programmateur_(programmateur) {
    InstallerSubstitutionsPolices();
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral(" Valdorne"));
    setFont(PoliceMsSansSerif(13));
    ConstruireControles();
    ConstruireMenus();
    OrdreTabulation();
    ConnecterPropres();
    edition_ = std::make_unique<EditionBuffer>(*this, etat_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);  // no resizing, no maximising
    FormCreate();
}

FenetrePrincipale::~FenetrePrincipale() = default;

void FenetrePrincipale::ConstruireControles() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ZoneClient"));
    client->setFixedSize(617, 403);
    setCentralWidget(client);

    for (const Place& t : Traits) {
        auto* trait = Placer(new QFrame(client), t.nom, t.x, t.y, t.largeur, t.hauteur);
        trait->setFrameStyle((t.largeur > t.hauteur ? QFrame::HLine : QFrame::VLine) |
                             QFrame::Sunken);
    }
    for (const Place& b : BoutonsBarre) {
        Placer(new BoutonPlat(DessinerGlyphe(b.nom), client), b.nom, b.x, b.y, b.largeur,
               b.hauteur);
    }
    auto* label1 = Placer(new QLabel(QStringLiteral("Remplissage du buffer"), client), "Label1",
                          320, 1, 201, 16);
    label1->setAlignment(Qt::AlignCenter);

    grille_ = Placer(new GrilleOctets(client), "StringGrid1", 8, 48, 601, 310);
    grille_->setFont(PoliceCourierNew(13, true));
    grille_->SurSelection = [this](int colonne, int ligne) {
        return StringGrid1SelectCell(colonne, ligne);
    };
    grille_->installEventFilter(this);
    connect(grille_, &GrilleOctets::DoubleClic, this, [this] {
        if (saisie_) {
            saisie_->DoubleClicGrille();
        }
    });

    progression_ = Placer(new BarreProgression(client), "ProgressBar", 8, 361, 503, 12);
    progression_->setRange(0, 2047);
    progression_->setValue(0);

    radioDos_ = Placer(new QRadioButton(QStringLiteral("&Dos"), client), "BoutonRadioDos", 516, 359,
                       45, 16);
    radioWin_ = Placer(new QRadioButton(QStringLiteral("&Win"), client), "BoutonRadioWin", 564, 359,
                       45, 16);
    radioWin_->setChecked(true);
    // As with any radio pair, Tab reaches only the checked one.
    for (QRadioButton* r : {radioDos_, radioWin_}) {
        connect(r, &QRadioButton::toggled, this,
                [r](bool coche) { r->setFocusPolicy(coche ? Qt::StrongFocus : Qt::ClickFocus); });
    }
    radioDos_->setFocusPolicy(Qt::ClickFocus);

    statut_ = Placer(new QLabel(client), "StaticTextInfo", 8, 376, 198, 25);
    statut_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statut_->setAlignment(Qt::AlignCenter);
    statut_->setFont(PoliceMsSansSerif(17));
    statut_->setAutoFillBackground(true);
    {
        QPalette pal = statut_->palette();
        pal.setColor(QPalette::WindowText, Qt::yellow);
        pal.setColor(QPalette::Window, palette().color(QPalette::Button));
        statut_->setPalette(pal);
    }

    auto* bevel6 = Placer(new QFrame(client), "Bevel6", 209, 376, 112, 24);
    bevel6->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    staticText2_ =
        Placer(new QLabel(QStringLiteral("$0000"), client), "StaticText2", 210, 380, 42, 17);
    staticText2_->setAlignment(Qt::AlignCenter);
    staticText2_->setToolTip(QStringLiteral("Adresse HEXA"));
    staticText1_ =
        Placer(new QLabel(QStringLiteral("$FF = 255"), client), "StaticText1", 253, 380, 64, 17);
    staticText1_->setAlignment(Qt::AlignCenter);
    staticText1_->setFont(PoliceMsSansSerif(13));
    staticText1_->setToolTip(Q("Donnée : $[HEXA] = [Décimal]"));

    edit1_ = Placer(new BoiteLectureSeule(QStringLiteral("FF"), client), "Edit1", 324, 376, 27, 24);
    edit2_ = Placer(new BoiteLectureSeule(QStringLiteral("?"), client), "Edit2", 354, 376, 27, 24);
    texteEdit2_ = "?";
    edit2_->setMaxLength(1);
    for (QLineEdit* e : {edit1_, edit2_}) {
        e->setReadOnly(true);
        e->setFont(PoliceCourierNew(17, false));
        e->setTextMargins(0, 0, 0, 0);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        e->installEventFilter(this);
    }

    combo_ = Placer(new QComboBox(client), "ComboBox", 384, 376, 127, 24);
    combo_->setEditable(false);
    for (const auto& entree : CatalogueMemoires) {
        combo_->addItem(Q(entree.TexteListe));
    }

    Placer(new BoutonGlyphe(QStringLiteral("&Quitter"), DessinerGlyphe("BitBtn1"), 10, client),
           "BitBtn1", 515, 376, 94, 25);

    // Hints of the controls that run a menu command.
    for (const Commande& c : TableCommandes()) {
        if (!c.Controle.empty() && !c.BulleControle.empty()) {
            if (auto* w = client->findChild<QWidget*>(Latin1(c.Controle))) {
                w->setToolTip(Q(c.BulleControle));
            }
        }
    }
}

void FenetrePrincipale::ConstruireMenus() {
    auto* barre = new QMenuBar(this);
    barre->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(barre);

    std::map<Menu, QMenu*> menus;
    for (const MenuPrincipal& m : MenusPrincipaux()) {
        QMenu* menu = barre->addMenu(Q(m.Libelle));
        menu->setObjectName(Latin1(m.NomObjet));
        menu->setFont(font());
        menus[m.Quel] = menu;
    }
    std::map<int, QActionGroup*> groupes;
    for (const Commande& c : TableCommandes()) {
        QMenu* menu = menus.at(c.DansMenu);
        QAction* action = c.Separateur() ? menu->addSeparator() : menu->addAction(Q(c.Libelle));
        action->setObjectName(Latin1(c.NomObjet));
        if (!c.Raccourci.empty()) {
            action->setShortcut(
                QKeySequence::fromString(Latin1(c.Raccourci), QKeySequence::PortableText));
        }
        if (c.Groupe != 0) {
            QActionGroup*& groupe = groupes[c.Groupe];
            if (groupe == nullptr) {
                groupe = new QActionGroup(this);
                groupe->setObjectName(QStringLiteral("Groupe%1").arg(c.Groupe));
                groupe->setExclusive(true);
            }
            action->setCheckable(true);
            groupe->addAction(action);
            action->setChecked(c.CocheeAuDepart);
        }
    }
}

void FenetrePrincipale::OrdreTabulation() {
    QWidget* ordre[] = {grille_,
                        edit1_,
                        edit2_,
                        combo_,
                        findChild<QWidget*>(QStringLiteral("BitBtn1")),
                        staticText1_,
                        staticText2_,
                        progression_,
                        statut_,
                        radioDos_,
                        radioWin_};
    for (std::size_t i = 0; i + 1 < std::size(ordre); ++i) {
        setTabOrder(ordre[i], ordre[i + 1]);
    }
}

void FenetrePrincipale::ConnecterPropres() {
    ConnecterCommande("QuitterProgramme", [this](QObject* e) { QuitterProgramme(e); });
    ConnecterCommande("ChoixMemoire", [this](QObject* e) { ChoixMemoire(e); });
    ConnecterCommande("OptionModePageClick", [this](QObject* e) { OptionModePageClick(e); });
    ConnecterCommande("CommandeBoutonRadioDosWin",
                      [this](QObject* e) { CommandeBoutonRadioDosWin(e); });
    ConnecterCommande("VoirSchema", [this](QObject* e) { VoirSchema(e); });
    ConnecterCommande("AideClick", [this](QObject* e) { AideClick(e); });
    ConnecterCommande("AProposClick", [this](QObject* e) { AProposClick(e); });
    ConnecterPeripherique();
}

// ---- connecting ------------------------------------------------------------------

void FenetrePrincipale::Brancher(QObject* objet, const Gestionnaire& action) {
    if (auto* a = qobject_cast<QAction*>(objet)) {
        connect(a, &QAction::triggered, this, [action, a] { action(a); });
    } else if (auto* c = qobject_cast<QComboBox*>(objet)) {
        connect(c, &QComboBox::activated, this, [action, c] { action(c); });
    } else if (auto* b = qobject_cast<QAbstractButton*>(objet)) {
        connect(b, &QAbstractButton::clicked, this, [action, b] { action(b); });
    } else {
        throw std::invalid_argument("cannot connect " + objet->objectName().toStdString());
    }
}

void FenetrePrincipale::ConnecterCommande(std::string_view gestionnaire, Gestionnaire action) {
    std::set<QObject*> faits;
    for (const Commande& c : TableCommandes()) {
        if (c.Gestionnaire != gestionnaire) {
            continue;
        }
        for (std::string_view nom : {c.NomObjet, c.Controle}) {
            if (nom.empty()) {
                continue;
            }
            QObject* objet = findChild<QObject*>(Latin1(nom));
            if (objet != nullptr && faits.insert(objet).second) {
                Brancher(objet, action);
            }
        }
    }
    if (faits.empty()) {
        throw std::invalid_argument("no command served by " + std::string(gestionnaire));
    }
}

void FenetrePrincipale::ConnecterObjet(std::string_view nomObjet, Gestionnaire action) {
    QObject* objet = findChild<QObject*>(Latin1(nomObjet));
    if (objet == nullptr) {
        throw std::invalid_argument("no object named " + std::string(nomObjet));
    }
    Brancher(objet, action);
}

QAction* FenetrePrincipale::Action(std::string_view nomObjet) const {
    return findChild<QAction*>(Latin1(nomObjet));
}

void FenetrePrincipale::DefinirFenetres(QWidget* schema, QWidget* apropos, QWidget* aide,
                                        QDialog* testPort) {
    schema_ = schema;
    apropos_ = apropos;
    aide_ = aide;
    testPort_ = testPort;
    for (QWidget* w : {schema_, apropos_, aide_}) {
        if (w != nullptr) {
            w->installEventFilter(this);
        }
    }
}

// ---- events ------------------------------------------------------------------------

bool FenetrePrincipale::EstRaccourciMenu(const QKeyEvent& touche) const {
    const QKeySequence sequence(touche.keyCombination());
    for (QAction* a : findChildren<QAction*>()) {
        if (!a->shortcut().isEmpty() &&
            a->shortcut().matches(sequence) == QKeySequence::ExactMatch) {
            return true;
        }
    }
    return false;
}

bool FenetrePrincipale::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == schema_ || objet == apropos_ || objet == aide_) {
        // Closing one of them by its close box gives the main window back, as
        // its return button does, instead of leaving no window on the screen.
        if (evenement->type() == QEvent::Close && isHidden()) {
            show();
        }
        return false;
    }
    if (objet != grille_ && objet != edit1_ && objet != edit2_) {
        return QMainWindow::eventFilter(objet, evenement);
    }
    auto* source = static_cast<QWidget*>(objet);
    switch (evenement->type()) {
        case QEvent::ShortcutOverride:
            // Menu shortcuts win over the boxes' own keys (Ctrl+C compares).
            if (EstRaccourciMenu(*static_cast<QKeyEvent*>(evenement))) {
                return true;
            }
            break;
        case QEvent::KeyPress: {
            auto* touche = static_cast<QKeyEvent*>(evenement);
            if (saisie_ != nullptr && !touche->text().isEmpty() &&
                saisie_->CaracterePresse(source, *touche)) {
                return true;
            }
            break;
        }
        case QEvent::KeyRelease:
            if (saisie_ != nullptr && objet != grille_) {
                saisie_->ToucheRelachee(source, *static_cast<QKeyEvent*>(evenement));
            }
            break;
        case QEvent::FocusIn:
            if (saisie_ != nullptr && objet != grille_) {
                saisie_->FocusRecu(source);
            }
            break;
        default:
            break;
    }
    return QMainWindow::eventFilter(objet, evenement);
}

void FenetrePrincipale::showEvent(QShowEvent* evenement) {
    QMainWindow::showEvent(evenement);
    if (!evenement->spontaneous()) {  // FormShow
        grille_->setFocus(Qt::OtherFocusReason);
    }
}

void FenetrePrincipale::closeEvent(QCloseEvent* evenement) {
    // FormClose.
    programmateur_.CouperProgrammateur();
    EnregistrerConfiguration();
    QMainWindow::closeEvent(evenement);
}

// ---- start-up --------------------------------------------------------------------

void FenetrePrincipale::FormCreate() {
    Action("OptionLPT1")->setChecked(true);
    etat_.AdressePort = AdresseLPT1;
    programmateur_.ChangerAdressePort(etat_.AdressePort);
    etat_.ModePage = true;
    AppliquerTypeMemoire(TypeMemoireParDefaut);
    ChargerConfiguration();
    InitialiserGrille();
    programmateur_.CouperProgrammateur();
    edition_->SemerGenerateur();
}

void FenetrePrincipale::InitialiserGrille() {
    grille_->AppliquerLargeurs();
    etat_.Buffer.fill(0xFF);
    grille_->AllerA(D::PremiereHexa, grille_->Ligne());
    grille_->AllerA(grille_->Colonne(), 1);
    AfficherBuffer();
}

// ---- grid ------------------------------------------------------------------------

std::string FenetrePrincipale::TexteCellule(int colonne, int ligne) const {
    return grille_->Modele().TexteCellule(colonne, ligne);
}

std::string FenetrePrincipale::TexteEdit1() const {
    return edit1_->text().toStdString();
}

void FenetrePrincipale::ChangerEdit1(std::string_view hexa) {
    edit1_->setText(Latin1(hexa));
}

void FenetrePrincipale::ChangerEdit2(std::string_view octet) {
    texteEdit2_ = std::string(octet);
    edit2_->setText(GlyphesTexte(texteEdit2_, etat_.JeuCaracteres));
}

void FenetrePrincipale::ChangerLegendeValeur(std::string_view legende) {
    staticText1_->setText(Latin1(legende));
}

void FenetrePrincipale::OctetModifie(int index) {
    grille_->Modele().OctetChange(index);
}

void FenetrePrincipale::AfficherBuffer() {
    AfficherBuffer(etat_.Buffer.data(), etat_.TailleMemoire);
    if (espion_ != nullptr) {
        espion_->AfficherBuffer();
    }
}

void FenetrePrincipale::AfficherBuffer(const std::uint8_t* donnees, int nombre) {
    // Nothing else runs meanwhile: the grid shows teal and the status line its
    // text until the end.
    grille_->ChangerFond(CouleurRafraichissement);
    grille_->viewport()->repaint();
    Statut("Mise à jour du buffer", FondStatut::Operation);

    const int taille = etat_.TailleMemoire;
    grille_->ChangerNombreLignes(D::NombreLignes(taille));

    ProgressionMaximum(taille);
    ProgressionPosition(0);
    const int pas = D::PasProgression(taille);
    for (int k = pas - 1; k < taille; k += pas) {
        ProgressionPosition(k);
    }
    // Cells are drawn from the bytes on demand; this is where they change.
    grille_->Modele().Remplir(donnees, std::min(nombre, taille));
    ProgressionPosition(0);

    const int index = etat_.IndexSelection;
    ChangerEdit1(TexteCellule(D::ColonneHexaDe(index), D::LigneDe(index)));
    ChangerEdit2(TexteCellule(D::ColonneCaracDe(index), D::LigneDe(index)));
    ChangerLegendeValeur(D::LegendeValeur(TexteEdit1()));

    grille_->ChangerFond(QColor());  // the window colour
    Statut("", FondStatut::Repos);
}

bool FenetrePrincipale::StringGrid1SelectCell(int colonne, int ligne) {
    if (!D::Selectionnable(colonne)) {
        return false;
    }
    colonneHexa_ = D::CoteHexa(colonne);
    etat_.IndexSelection = D::Index(colonne, ligne);
    staticText2_->setText(Latin1(D::LegendeAdresse(etat_.IndexSelection)));
    ChangerEdit1(TexteCellule(D::ColonneHexaDe(etat_.IndexSelection), ligne));
    ChangerEdit2(TexteCellule(D::ColonneCaracDe(etat_.IndexSelection), ligne));
    if (!edit1_->text().isEmpty()) {
        ChangerLegendeValeur(D::LegendeValeur(TexteEdit1()));
    }
    return true;
}

void FenetrePrincipale::CommandeBoutonRadioDosWin(QObject* emetteur) {
    const QString nom = emetteur != nullptr ? emetteur->objectName() : QString();
    JeuCarac jeu;
    if (nom == QLatin1String("BoutonRadioDos") || nom == QLatin1String("OptionCaracDos")) {
        jeu = JeuCarac::Oem;
    } else if (nom == QLatin1String("BoutonRadioWin") || nom == QLatin1String("OptionCaracWin")) {
        jeu = JeuCarac::Ansi;
    } else {
        return;
    }
    const bool oem = jeu == JeuCarac::Oem;
    QFont police = grille_->font();
    police.setBold(!oem);
    grille_->setFont(police);
    Action(oem ? "OptionCaracDos" : "OptionCaracWin")->setChecked(true);
    radioDos_->setChecked(oem);
    radioWin_->setChecked(!oem);
    etat_.JeuCaracteres = jeu;
    grille_->Modele().ChangerJeu(jeu);
    ChangerEdit2(texteEdit2_);  // same byte, the other set's glyph
    grille_->viewport()->update();
}

// ---- memory type -----------------------------------------------------------------

void FenetrePrincipale::AppliquerTypeMemoire(int index) {
    if (index < 0 || index >= NombreTypesMemoire) {
        return;
    }
    if (combo_->currentIndex() != index) {
        combo_->setCurrentIndex(index);
    }
    const auto& entree = CatalogueMemoires[static_cast<std::size_t>(index)];
    etat_.TailleMemoire = entree.Taille;
    etat_.TypeMemoire = index;
    Action(entree.NomMenu)->setChecked(true);
    ActualiserModesEcriture();
}

void FenetrePrincipale::ActualiserModesEcriture() {
    QAction* non = Action("OptionModePageNon");
    QAction* oui = Action("OptionModePageOui");
    if (MemoireChoisie(etat_).PageForcee) {
        non->setEnabled(false);
        oui->setChecked(true);
    } else {
        non->setEnabled(true);
        (etat_.ModePage ? oui : non)->setChecked(true);
    }
}

void FenetrePrincipale::ChoixMemoire(QObject* emetteur) {
    for (int i = 0; i < NombreTypesMemoire; ++i) {
        if (emetteur == Action(CatalogueMemoires[static_cast<std::size_t>(i)].NomMenu)) {
            if (combo_->currentIndex() != i) {
                combo_->setCurrentIndex(i);  // raises no user change
            }
        }
    }
    const int i = combo_->currentIndex();
    if (i >= 0 && i < NombreTypesMemoire) {
        AppliquerTypeMemoire(i);
    } else {
        ActualiserModesEcriture();
    }
    AfficherBuffer();
    if (emetteur != combo_) {
        FocusGrille();
    }
}

void FenetrePrincipale::OptionModePageClick(QObject* emetteur) {
    const bool page = valdorne::OptionModePageClick(etat_, emetteur == Action("OptionModePageOui")
                                                               ? ChoixModeEcriture::Page
                                                               : ChoixModeEcriture::OctetParOctet);
    Action(page ? "OptionModePageOui" : "OptionModePageNon")->setChecked(true);
}

// ---- other windows -----------------------------------------------------------------

void FenetrePrincipale::QuitterProgramme(QObject* /*emetteur*/) {
    close();
}

void FenetrePrincipale::VoirSchema(QObject* /*emetteur*/) {
    if (schema_ != nullptr) {
        schema_->show();
        hide();
    }
}

void FenetrePrincipale::AideClick(QObject* /*emetteur*/) {
    if (aide_ != nullptr) {
        aide_->show();
        hide();
    }
}

void FenetrePrincipale::AProposClick(QObject* /*emetteur*/) {
    if (apropos_ != nullptr) {
        apropos_->show();
        hide();
    }
}

// ---- Ecran -------------------------------------------------------------------------

void FenetrePrincipale::Statut(std::string_view texte, FondStatut fond) {
    QPalette pal = statut_->palette();
    pal.setColor(QPalette::Window, fond == FondStatut::Operation
                                       ? QColor(Qt::black)
                                       : palette().color(QPalette::Button));
    statut_->setPalette(pal);
    statut_->setText(Q(texte));
    statut_->repaint();
    if (espion_ != nullptr) {
        espion_->Statut(texte, fond);
    }
}

void FenetrePrincipale::ProgressionMaximum(int maximum) {
    progression_->setMaximum(maximum);
    if (espion_ != nullptr) {
        espion_->ProgressionMaximum(maximum);
    }
}

void FenetrePrincipale::ProgressionPosition(int position) {
    progression_->setValue(position);
    if (espion_ != nullptr) {
        espion_->ProgressionPosition(position);
    }
}

void FenetrePrincipale::Message(std::string_view texte, std::string_view titre, Icone icone) {
    if (espion_ != nullptr) {
        espion_->Message(texte, titre, icone);
    }
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    if (icone == Icone::Information) {
        icon = QMessageBox::Information;
    } else if (icone == Icone::Avertissement) {
        icon = QMessageBox::Warning;
    }
    QMessageBox boite(icon, Q(titre), Q(texte), QMessageBox::Ok, this);
    boite.exec();
}

void FenetrePrincipale::Bip() {
    QApplication::beep();
    if (espion_ != nullptr) {
        espion_->Bip();
    }
}

void FenetrePrincipale::FocusGrille() {
    grille_->setFocus(Qt::OtherFocusReason);
    if (espion_ != nullptr) {
        espion_->FocusGrille();
    }
}

void FenetrePrincipale::Titre(std::string_view titre) {
    setWindowTitle(Q(titre));
    if (espion_ != nullptr) {
        espion_->Titre(titre);
    }
}

std::optional<ChoixFichier> FenetrePrincipale::DialogueOuvrir(const ChoixFichier& propose) {
    return (dialogues_ != nullptr ? *dialogues_ : DialoguesQt()).Ouvrir(this, propose);
}

std::optional<ChoixFichier> FenetrePrincipale::DialogueSauver(const ChoixFichier& propose) {
    return (dialogues_ != nullptr ? *dialogues_ : DialoguesQt()).Sauver(this, propose);
}

}  // namespace valdorne
