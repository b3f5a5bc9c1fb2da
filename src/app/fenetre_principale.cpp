// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fenetre_principale.h"

#include "app/boite_message.h"

#include "commun/ui/polices.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <variant>

#include "app/barre_progression.h"
#include "app/boite_lecture_seule.h"
#include "app/boutons.h"
#include "app/dialogue_adresse.h"
#include "app/dialogues_fichier.h"
#include "app/edition_buffer.h"
#include "app/glyphes.h"
#include "app/langue_fenetre.h"
#include "app/menu_recents.h"
#include "app/navigation_differences.h"
#include "app/reglages_fenetre.h"
#include "app/suivi_commande.h"
#include "app/zone_extensible.h"
#include "buffer/disposition_grille.h"
#include "buffer/ui/grille_octets.h"
#include "bus/ch341a.h"
#include "bus/pilotage_adaptateur.h"
#include "bus/ui/fenetre_test_port.h"
#include "commun/interruption.h"
#include "eeprom/catalogue.h"
#include "textes/ch341a.h"
#include "textes/indications.h"
#include "textes/modifications.h"
#include "textes/surete.h"

namespace valdorne {

using D = DispositionGrille;

// Grid background during AfficherBuffer, which takes it away again by passing an invalid colour.
const QColor FenetrePrincipale::CouleurRafraichissement(0, 128, 128);

namespace {

// For texts shown to the user, which may hold accents in UTF-8. The length comes from the view, so
// no final zero is needed.
QString Q(std::string_view texte) {
    return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}
// One byte gives one character. Used for object names, shortcuts and the hexadecimal texts.
QString Latin1(std::string_view texte) {
    return QString::fromLatin1(texte.data(), static_cast<qsizetype>(texte.size()));
}

// Position in pixels within the client area. The name becomes the object name, by which Controle
// finds the widget; for the toolbar buttons it also selects the glyph.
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
    // Returns the widget with its own type, so that creating, naming and placing it fit in one
    // expression.
    w->setObjectName(QString::fromLatin1(nom));
    w->setGeometry(x, y, largeur, hauteur);
    return w;
}

}  // namespace

FenetrePrincipale::FenetrePrincipale(EtatProgramme& etat, InterfacePort& port, QWidget* parent,
                                     BusI2c* bus)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      etat_(etat),
      port_(port),
      bus_(bus) {
    InstallerSubstitutionsPolices();
    setObjectName(QStringLiteral("TForm1"));
    titre_ = " Valdorne";
    setWindowTitle(Q(titre_));
    setFont(PoliceMsSansSerif(13));
    ConstruireControles();
    ConstruireMenus();
    OrdreTabulation();
    edition_ = std::make_unique<EditionBuffer>(*this, etat_);
    differences_ = std::make_unique<NavigationDifferences>(
        *grille_, etat_, [this]() -> Ecran& { return Rapport(); }, [this] { return colonneHexa_; });
    grille_->Modele().Suivre(&etat_.Buffer);  // first: it draws before the window looks
    abonnement_ = etat_.Buffer.Abonner([this](const ChangementBuffer& c) { BufferChange(c); });
    ConnecterCommandes();
    if (bus_ != nullptr) {
        for (const auto& [commande, item] : items_) {
            if (PourPortParalleleSeulement(commande->Action)) {
                item->setEnabled(false);
            }
        }
    }
    setAcceptDrops(true);  // a file dropped opens
    // The window grows (the grid shows more rows), never below its design
    // size; the size kept from the last run comes back, within this screen.
    if (const auto taille = TailleEnregistree()) {
        QSize place = taille->expandedTo(minimumSizeHint());
        if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
            place = place.boundedTo(ecran->availableGeometry().size() - QSize(8, 32))
                        .expandedTo(minimumSizeHint());
        }
        resize(place);
    }
    recents_ = std::make_unique<MenuRecents>(
        *menuFichier_, itemQuitter_, [this](const std::string& chemin) { OuvrirChemin(chemin); },
        [this]() -> Ecran& { return Rapport(); });
    FormCreate();
}

FenetrePrincipale::~FenetrePrincipale() {
    etat_.Buffer.Desabonner(abonnement_);
    grille_->Modele().Suivre(nullptr);
}

void FenetrePrincipale::ConstruireControles() {
    auto* client = new ZoneExtensible(QSize(617, 403), this);
    client_ = client;
    client->setObjectName(QStringLiteral("ZoneClient"));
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
    auto* label1 =
        Placer(new QLabel(tr("Remplissage du buffer"), client), "Label1", 320, 1, 201, 16);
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
    suivi_ = std::make_unique<SuiviCommande>(*progression_, client);

    radioOem_ = Placer(new QRadioButton(client), "BoutonRadioDos", 516, 359, 45, 16);
    radioAnsi_ = Placer(new QRadioButton(client), "BoutonRadioWin", 564, 359, 45, 16);
    radioAnsi_->setChecked(true);
    // As with any radio pair, Tab reaches only the checked one.
    for (QRadioButton* r : {radioOem_, radioAnsi_}) {
        connect(r, &QRadioButton::toggled, this,
                [r](bool coche) { r->setFocusPolicy(coche ? Qt::StrongFocus : Qt::ClickFocus); });
    }
    radioOem_->setFocusPolicy(Qt::ClickFocus);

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
    legendeAdresse_ =
        Placer(new QLabel(QStringLiteral("$0000"), client), "StaticText2", 210, 380, 42, 17);
    legendeAdresse_->setAlignment(Qt::AlignCenter);
    legendeAdresse_->setToolTip(tr("Adresse HEXA"));
    legendeValeur_ =
        Placer(new QLabel(QStringLiteral("$FF = 255"), client), "StaticText1", 253, 380, 64, 17);
    legendeValeur_->setAlignment(Qt::AlignCenter);
    legendeValeur_->setFont(PoliceMsSansSerif(13));
    legendeValeur_->setToolTip(tr("Donnée : $[HEXA] = [Décimal]"));

    boiteHexa_ =
        Placer(new BoiteLectureSeule(QStringLiteral("FF"), client), "Edit1", 324, 376, 27, 24);
    boiteCaractere_ =
        Placer(new BoiteLectureSeule(QStringLiteral("?"), client), "Edit2", 354, 376, 27, 24);
    texteEdit2_.assign(1, '?');  // not = "?": GCC 12 sees a false overlap there (bug 105329)
    boiteCaractere_->setMaxLength(1);
    for (QLineEdit* e : {boiteHexa_, boiteCaractere_}) {
        e->setReadOnly(true);
        e->setFont(PoliceCourierNew(17, false));
        e->setTextMargins(0, 0, 0, 0);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        e->installEventFilter(this);
    }

    listeTypes_ = Placer(new QComboBox(client), "ComboBox", 384, 376, 127, 24);
    listeTypes_->setEditable(false);

    Placer(new BoutonGlyphe(QString(), DessinerGlyphe("BitBtn1"), 10, client), "BitBtn1", 515, 376,
           94, 25);

    // Captions, list items and hints of the controls that run a menu command.
    std::array<QString, NombreTypesMemoire> items;
    for (const Commande& c : TableCommandes()) {
        if (c.Controle.empty()) {
            continue;
        }
        QWidget* w = Controle(c.Controle);
        if (!c.BulleControle.empty()) {
            w->setToolTip(Q(BulleAvecRaccourci(c)));
        }
        if (const auto* type = std::get_if<IndexType>(&c.Argument); type && w == listeTypes_) {
            items[static_cast<std::size_t>(type->Valeur)] = Traduit("Commandes", c.TexteControle);
        } else if (auto* bouton = qobject_cast<QAbstractButton*>(w);
                   bouton != nullptr && !c.TexteControle.empty()) {
            bouton->setText(Traduit("Commandes", c.TexteControle));
        }
    }
    for (const QString& item : items) {
        listeTypes_->addItem(item);
    }
    AjusterPoliceListeTypes();
    AncrerControles();
}

void FenetrePrincipale::AjusterPoliceListeTypes() {
    // The list keeps its design width in every language: where a translation
    // is wider than its field ("24CM02 (256 KB)"), a smaller face rather than
    // a cut end, as the status line does.
    QStyleOptionComboBox option;
    option.initFrom(listeTypes_);
    option.frame = listeTypes_->hasFrame();
    const int place = listeTypes_->style()
                          ->subControlRect(QStyle::CC_ComboBox, &option,
                                           QStyle::SC_ComboBoxEditField, listeTypes_)
                          .width() -
                      2;  // the label is drawn a pixel in from each side
    const auto plusLarge = [this](const QFont& police) {
        const QFontMetrics mesure(police);
        int largeur = 0;
        for (int i = 0; i < listeTypes_->count(); ++i) {
            largeur = std::max(largeur, mesure.horizontalAdvance(listeTypes_->itemText(i)));
        }
        return largeur;
    };
    int taille = listeTypes_->font().pixelSize();
    if (taille <= 0 || plusLarge(listeTypes_->font()) <= place) {
        return;
    }
    while (taille > 10 && plusLarge(PoliceMsSansSerif(taille)) > place) {
        --taille;
    }
    listeTypes_->setFont(PoliceMsSansSerif(taille));
}

void FenetrePrincipale::AncrerControles() {
    // The toolbar stays; the grid takes what the window gains; the two rows
    // below it follow the bottom edge, their first control stretched and the
    // others kept at the right.
    struct Regle {
        const char* nom;
        unsigned ancrage;
    };
    constexpr unsigned BasDroite = SuitBas | SuitDroite;
    const Regle regles[] = {
        {"Bevel1", EtireLargeur},
        {"Bevel2", EtireLargeur},
        {"StringGrid1", EtireLargeur | EtireHauteur},
        {"ProgressBar", SuitBas | EtireLargeur},
        {"BoutonArreter", BasDroite},
        {"BoutonRadioDos", BasDroite},
        {"BoutonRadioWin", BasDroite},
        {"StaticTextInfo", SuitBas | EtireLargeur},
        {"Bevel6", BasDroite},
        {"StaticText2", BasDroite},
        {"StaticText1", BasDroite},
        {"Edit1", BasDroite},
        {"Edit2", BasDroite},
        {"ComboBox", BasDroite},
        {"BitBtn1", BasDroite},
    };
    for (const Regle& r : regles) {
        client_->Ancrer(Controle(r.nom), r.ancrage);
    }
}

QWidget* FenetrePrincipale::Controle(std::string_view nom) const {
    // Searches all descendants of the client area, not only direct children. A missing name throws
    // instead of giving null, so callers use the result unchecked and a mismatch with the table
    // shows up while the window is being built.
    auto* w = centralWidget()->findChild<QWidget*>(Latin1(nom));
    if (w == nullptr) {
        throw std::logic_error("the command table names a control the window lacks: " +
                               std::string(nom));
    }
    return w;
}

void FenetrePrincipale::ConstruireMenus() {
    auto* barre = new QMenuBar(this);
    barre->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(barre);

    std::map<Menu, QMenu*> menus;
    for (const MenuPrincipal& m : MenusPrincipaux()) {
        QMenu* menu = barre->addMenu(Traduit("Commandes", m.Libelle));
        menu->setObjectName(Latin1(m.NomObjet));
        menu->setFont(font());
        menus[m.Quel] = menu;
        if (m.Quel == Menu::Fichier) {
            menuFichier_ = menu;
        }
    }
    std::map<int, QActionGroup*> groupes;
    for (const Commande& c : TableCommandes()) {
        QMenu* menu = menus.at(c.DansMenu);
        QAction* action = c.Separateur() ? menu->addSeparator()
                                         : menu->addAction(Traduit("Commandes", c.Libelle));
        action->setObjectName(Latin1(c.NomObjet));
        items_.push_back({&c, action});
        if (c.Action == Gestionnaire::QuitterProgramme) {
            itemQuitter_ = action;
        }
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
        // The items the window marks itself.
        if (const auto* t = std::get_if<IndexType>(&c.Argument)) {
            itemsType_.at(static_cast<std::size_t>(t->Valeur)) = action;
        } else if (const auto* n = std::get_if<NumeroLPT>(&c.Argument)) {
            itemsLPT_.at(static_cast<std::size_t>(n->Valeur - 1)) = action;
        } else if (const auto* m = std::get_if<ChoixModeEcriture>(&c.Argument)) {
            (*m == ChoixModeEcriture::Page ? itemPageOui_ : itemPageNon_) = action;
        } else if (const auto* j = std::get_if<JeuCarac>(&c.Argument)) {
            (*j == JeuCarac::Oem ? itemOem_ : itemAnsi_) = action;
        } else if (c.Action == Gestionnaire::AnnulerModification) {
            itemAnnuler_ = action;
        } else if (c.Action == Gestionnaire::RetablirModification) {
            itemRetablir_ = action;
        }
    }
}

void FenetrePrincipale::OrdreTabulation() {
    QWidget* ordre[] = {grille_,         boiteHexa_,          boiteCaractere_,
                        listeTypes_,     Controle("BitBtn1"), legendeValeur_,
                        legendeAdresse_, progression_,        statut_,
                        radioOem_,       radioAnsi_};
    // Links each widget to the next: eleven widgets make ten pairs. The list must hold at least
    // two for this to mean anything, and a widget inserted in it takes its place in the chain with
    // no other change.
    for (std::size_t i = 0; i + 1 < std::size(ordre); ++i) {
        setTabOrder(ordre[i], ordre[i + 1]);
    }
}

// ---- connecting ------------------------------------------------------------------

// Every row of the command table, its menu item and its control, in one place.
void FenetrePrincipale::ConnecterCommandes() {
    std::set<QObject*> faits;  // a control shared by several rows is connected once
    for (const auto& [commande, item] : items_) {
        if (commande->Separateur()) {
            continue;
        }
        const Commande& c = *commande;
        // `c` refers to the table row itself, not to the loop's variables, and so remains valid
        // when the item is triggered later.
        connect(item, &QAction::triggered, this, [this, &c] { Executer(c); });
        if (c.Controle.empty()) {
            continue;
        }
        QWidget* controle = Controle(c.Controle);
        // For a shared control only the first row gets this far; the later ones have just their
        // menu item connected.
        if (!faits.insert(controle).second) {
            continue;
        }
        // `activated` comes only from a choice made by the user. The setCurrentIndex in
        // AppliquerTypeMemoire therefore does not lead back into ChoixMemoire.
        if (controle == listeTypes_) {
            // One list for all the type rows: the item picked names the type.
            connect(listeTypes_, &QComboBox::activated, this,
                    [this](int index) { ChoixMemoire(index, true); });
        } else if (auto* bouton = qobject_cast<QAbstractButton*>(controle)) {
            // `clicked` and not `toggled`: setChecked, as used by CommandeBoutonRadioDosWin, does
            // not emit it, so setting a radio button from code does not run the command again.
            connect(bouton, &QAbstractButton::clicked, this, [this, &c] { Executer(c); });
        } else {
            throw std::logic_error("cannot connect " + std::string(c.Controle));
        }
    }
    // AppliquerTypeMemoire uses these pointers without a test, first from FormCreate, right after
    // this. A gap in the table has to stop the program here.
    for (QAction* a : itemsType_) {
        if (a == nullptr) {
            throw std::logic_error("a memory type has no menu item");
        }
    }
}

void FenetrePrincipale::Executer(const Commande& c) {
    // A value being typed is the user's latest word: the command sees it in
    // the buffer, committed as Enter would. Undo takes the typing back instead.
    if (c.Action != Gestionnaire::AnnulerModification) {
        edition_->ValiderSaisie();
    }
    ExecuterCommande(c);
    // Whatever a command changed in place is one step to undo, and the grid
    // shows it, even where the command forgot to say so.
    etat_.Buffer.Publier();
    ActualiserTitre();
    ActualiserAnnulation();
}

void FenetrePrincipale::ExecuterCommande(const Commande& c) {
    using G = Gestionnaire;
    switch (c.Action) {
        case G::Aucun:
            break;
        case G::OuvrirFichier:
            if (ConfirmerPerteModifications()) {
                CommandeFichier([this] { OuvrirFichier(etat_, fichiers_, Rapport()); });
            }
            break;
        case G::SauverFichier:
            Enregistrer();
            break;
        case G::QuitterProgramme:
            QuitterProgramme();
            break;
        case G::LectureMemoire:
            if (ConfirmerPerteModifications()) {
                LectureMemoire();
            }
            break;
        case G::ProgrammerMemoire:
            ProgrammerMemoire(std::get<CibleProgrammation>(c.Argument));
            break;
        case G::Comparer:
            Comparer();
            break;
        case G::ModifierBuffer: {
            const auto commande = std::get<CommandeBuffer>(c.Argument);
            if (!RemplaceLeContenu(commande) || ConfirmerPerteModifications()) {
                edition_->Remplir(commande);
                MontrerOctetSelectionne();  // also when no byte changed
            }
            break;
        }
        case G::CommandeBoutonRadioDosWin:
            CommandeBoutonRadioDosWin(std::get<JeuCarac>(c.Argument));
            break;
        case G::ChoixMemoire:
            ChoixMemoire(std::get<IndexType>(c.Argument).Valeur, false);
            break;
        case G::OptionModePageClick:
            OptionModePageClick(std::get<ChoixModeEcriture>(c.Argument));
            break;
        case G::LPTactif:
            LPTactif(std::get<NumeroLPT>(c.Argument).Valeur);
            break;
        case G::AutodetectionClick:
            AutodetectionClick();
            break;
        case G::TestduportparalleleClick:
            TestduportparalleleClick();
            break;
        case G::VoirSchema:
            VoirSchema();
            break;
        case G::AideClick:
            AideClick();
            break;
        case G::AProposClick:
            AProposClick();
            break;
        case G::AllerAAdresse:
            AllerAAdresse();
            break;
        case G::AnnulerModification:
            AnnulerModification();
            break;
        case G::RetablirModification:
            RetablirModification();
            break;
        case G::DifferenceSuivante:
            differences_->Aller(+1);
            break;
        case G::DifferencePrecedente:
            differences_->Aller(-1);
            break;
    }
}

void FenetrePrincipale::MarquerPort(int numero) {
    // Any other number, such as 0, leaves the marks as they are. setChecked does not emit
    // `triggered`, so marking a port does not run LPTactif.
    if (numero >= 1 && numero <= 3) {
        itemsLPT_[static_cast<std::size_t>(numero - 1)]->setChecked(true);
    }
}

void FenetrePrincipale::DefinirFenetres(QWidget* schema, QWidget* apropos, QWidget* aide,
                                        QDialog* testPort) {
    // Each pointer may be null, and the command that opens that window then does nothing. The
    // three windows are watched because they replace this one on the screen; the port test is
    // modal and leaves it visible, so it needs no watching.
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
    // Key and modifiers together, compared with the shortcuts of all the actions below this
    // window, those of the menus included.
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
    if (objet != grille_ && objet != boiteHexa_ && objet != boiteCaractere_) {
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
        case QEvent::FocusOut:
            // A click elsewhere keeps what was typed, as Enter does, and so
            // does a button's own key (Alt+D), which takes the focus just
            // before its click; Tab leaves it.
            if (saisie_ != nullptr && objet != grille_) {
                const Qt::FocusReason raison = static_cast<QFocusEvent*>(evenement)->reason();
                const bool versBouton =
                    qobject_cast<QAbstractButton*>(QApplication::focusWidget()) != nullptr;
                if (raison == Qt::MouseFocusReason ||
                    (versBouton &&
                     (raison == Qt::ShortcutFocusReason || raison == Qt::OtherFocusReason))) {
                    saisie_->QuitteParClic(source);
                } else if (raison == Qt::TabFocusReason || raison == Qt::BacktabFocusReason) {
                    saisie_->QuitteParTabulation(source);
                }
            }
            break;
        default:
            break;
    }
    return QMainWindow::eventFilter(objet, evenement);
}

void FenetrePrincipale::AttendreLeCadre(int essais) {
    // Before its first showing, a window is placed by its client area: the
    // frame the window manager adds is known only once it has framed it, soon
    // after the showing, later on a busy machine. No frame after a few
    // seconds: no window manager, nothing more to place.
    if (windowHandle() != nullptr && !windowHandle()->frameMargins().isNull()) {
        // Set before placing, so that showing the window again, after the help for instance,
        // leaves it where the user has moved it.
        placeeEncadree_ = true;
        PlacerFenetre();
    } else if (essais < 100) {
        // A hundred further tries 30 ms apart, about three seconds in all. With `this` as context
        // the pending call is dropped if the window is destroyed.
        QTimer::singleShot(30, this, [this, essais] { AttendreLeCadre(essais + 1); });
    }
}

void FenetrePrincipale::showEvent(QShowEvent* evenement) {
    QMainWindow::showEvent(evenement);
    // A spontaneous event comes from the window system, as when a minimised window is restored.
    // Only a show() made by the program, such as the return from another window, sends the focus
    // to the grid.
    if (!evenement->spontaneous()) {  // FormShow
        grille_->setFocus(Qt::OtherFocusReason);
        if (!placeeEncadree_) {
            AttendreLeCadre(0);
        }
    }
}

void FenetrePrincipale::closeEvent(QCloseEvent* evenement) {
    edition_->ValiderSaisie();  // the close button is a command too
    // A stop asked by a signal closes without a question: nobody may be there
    // to answer it.
    if (interruption::Signal() == 0 && !ConfirmerPerteModifications()) {
        evenement->ignore();
        return;
    }
    // FormClose.
    CouperSurPortPris(port_, etat_.AdressePort);
    EnregistrerConfiguration();
    EnregistrerTaille(isMaximized() || isFullScreen() ? normalGeometry().size() : size());
    QMainWindow::closeEvent(evenement);
}

// ---- start-up --------------------------------------------------------------------

void FenetrePrincipale::FormCreate() {
    // Defaults first, then the settings file over them. The grid follows because its number of
    // rows comes from the memory size, and the port call waits for the address the file may have
    // changed.
    MarquerPort(1);
    etat_.AdressePort = AdresseLPT1;
    etat_.ModePage = true;
    AppliquerTypeMemoire(TypeMemoireParDefaut);
    ChargerConfiguration();
    InitialiserGrille();
    CouperSurPortPris(port_, etat_.AdressePort);
    edition_->SemerGenerateur();
}

void FenetrePrincipale::InitialiserGrille() {
    grille_->AppliquerLargeurs();
    grille_->AllerA(D::PremiereHexa, grille_->Ligne());
    grille_->AllerA(grille_->Colonne(), 1);
    etat_.Buffer.Reinitialiser(0xFF);  // the buffer tells the grid
}

// ---- grid ------------------------------------------------------------------------

std::string FenetrePrincipale::TexteCellule(int colonne, int ligne) const {
    return grille_->Modele().TexteCellule(colonne, ligne);
}

std::string FenetrePrincipale::TexteEdit1() const {
    return boiteHexa_->text().toStdString();
}

void FenetrePrincipale::ChangerEdit1(std::string_view hexa) {
    boiteHexa_->setText(Latin1(hexa));
}

void FenetrePrincipale::ChangerEdit2(std::string_view octet) {
    // `octet` may be a view of texteEdit2_ itself, as when the character set changes: the
    // temporary string copies the bytes before the old ones are replaced.
    texteEdit2_ = std::string(octet);
    boiteCaractere_->setText(GlyphesTexte(texteEdit2_, etat_.JeuCaracteres));
}

void FenetrePrincipale::ChangerLegendeValeur(std::string_view legende) {
    legendeValeur_->setText(Latin1(legende));
}

void FenetrePrincipale::MontrerOctetSelectionne() {
    const int index = etat_.IndexSelection;
    ChangerEdit1(TexteCellule(D::ColonneHexaDe(index), D::LigneDe(index)));
    ChangerEdit2(TexteCellule(D::ColonneCaracDe(index), D::LigneDe(index)));
    ChangerLegendeValeur(D::LegendeValeur(TexteEdit1()));
}

void FenetrePrincipale::BufferChange(const ChangementBuffer& c) {
    if (c.Quoi != ChangementBuffer::Sorte::Reference) {
        const QString dite = Q(differences_->Dit());
        differences_->Effacer();  // they were those of other bytes, or of another type
        // The status line said where one of them was: it is gone with them.
        if (!dite.isEmpty() && statut_->text() == dite) {
            Statut("", FondStatut::Repos);
        }
    }
    switch (c.Quoi) {
        case ChangementBuffer::Sorte::Octets:
            if (c.Fin - c.Debut == 1) {
                // One byte, as the editor commits it: the grid has drawn its
                // two cells again by itself.
                if (c.Debut == etat_.IndexSelection) {
                    MontrerOctetSelectionne();
                }
            } else {
                AfficherBuffer();
            }
            break;
        case ChangementBuffer::Sorte::Taille:
            AfficherBuffer();
            break;
        case ChangementBuffer::Sorte::Reference:
            break;
    }
    ActualiserTitre();
    ActualiserAnnulation();
}

void FenetrePrincipale::ActualiserTitre() {
    std::string titre = titre_;
    if (etat_.Buffer.Modifie()) {
        titre += textes::MarqueModifie;
    }
    if (Q(titre) != windowTitle()) {
        setWindowTitle(Q(titre));
    }
}

void FenetrePrincipale::ActualiserAnnulation() {
    if (itemAnnuler_ != nullptr) {
        itemAnnuler_->setEnabled(etat_.Buffer.PeutAnnuler());
    }
    if (itemRetablir_ != nullptr) {
        itemRetablir_->setEnabled(etat_.Buffer.PeutRetablir());
    }
}

void FenetrePrincipale::AfficherBuffer() {
    // Nothing else runs meanwhile: the grid shows teal and the status line its
    // text until the end.
    grille_->ChangerFond(CouleurRafraichissement);
    grille_->viewport()->repaint();
    Ecran& ecran = Rapport();
    ecran.Statut(tr("Mise à jour du buffer").toStdString(), FondStatut::Operation);

    const int taille = etat_.TailleMemoire();
    grille_->ChangerNombreLignes(D::NombreLignes(taille));

    ecran.ProgressionMaximum(taille);
    ecran.ProgressionPosition(0);
    const int pas = D::PasProgression(taille);
    for (int k = pas - 1; k < taille; k += pas) {
        ecran.ProgressionPosition(k);
    }
    // Cells are drawn from the bytes on demand; this is where they change.
    grille_->Modele().Montrer(taille);
    ecran.ProgressionPosition(0);

    const int index = etat_.IndexSelection;
    // A five-digit address takes its room from the status line: the panel
    // widens to the left, the value keeps its place. Design places: in a
    // grown window they follow the bottom right corner.
    const int chiffres = D::ChiffresAdresse(D::NombreLignes(taille));
    const bool cinq = chiffres > 4;
    client_->Replacer(statut_, QRect(8, 376, cinq ? 186 : 198, 25));
    client_->Replacer(Controle("Bevel6"), QRect(cinq ? 197 : 209, 376, cinq ? 124 : 112, 24));
    client_->Replacer(legendeAdresse_, QRect(cinq ? 198 : 210, 380, cinq ? 55 : 42, 17));
    client_->Replacer(legendeValeur_, QRect(253, 380, 64, 17));
    legendeAdresse_->setText(Latin1(D::LegendeAdresse(index, chiffres)));
    MontrerOctetSelectionne();

    grille_->ChangerFond(QColor());  // the window colour
    ecran.Statut("", FondStatut::Repos);
}

bool FenetrePrincipale::StringGrid1SelectCell(int colonne, int ligne) {
    if (!D::Selectionnable(colonne)) {
        return false;
    }
    colonneHexa_ = D::CoteHexa(colonne);
    etat_.IndexSelection = D::Index(colonne, ligne);
    legendeAdresse_->setText(Latin1(D::LegendeAdresse(
        etat_.IndexSelection, D::ChiffresAdresse(D::NombreLignes(etat_.TailleMemoire())))));
    ChangerEdit1(TexteCellule(D::ColonneHexaDe(etat_.IndexSelection), ligne));
    ChangerEdit2(TexteCellule(D::ColonneCaracDe(etat_.IndexSelection), ligne));
    if (!boiteHexa_->text().isEmpty()) {
        ChangerLegendeValeur(D::LegendeValeur(TexteEdit1()));
    }
    return true;
}

void FenetrePrincipale::CommandeBoutonRadioDosWin(JeuCarac jeu) {
    // Reached from the menu, from the radio buttons and from the settings, so it sets every mark
    // whichever one started it.
    const bool oem = jeu == JeuCarac::Oem;
    QFont police = grille_->font();
    police.setBold(!oem);
    grille_->setFont(police);
    (oem ? itemOem_ : itemAnsi_)->setChecked(true);
    // The two buttons exclude each other, and Qt ignores unchecking the one that is checked. Going
    // back to ANSI, this call has no effect and the next one makes the switch.
    radioOem_->setChecked(oem);
    radioAnsi_->setChecked(!oem);
    // Must come before ChangerEdit2, which picks the glyph from this state.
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
    if (listeTypes_->currentIndex() != index) {
        listeTypes_->setCurrentIndex(index);  // raises no user change
    }
    ChoisirTypeMemoire(etat_, index);  // a new size: the buffer tells the grid
    itemsType_[static_cast<std::size_t>(index)]->setChecked(true);
    ActualiserModesEcriture();
}

void FenetrePrincipale::ActualiserModesEcriture() {
    QAction* non = itemPageNon_;
    QAction* oui = itemPageOui_;
    // A chip that requires page mode shows it ticked, but etat_.ModePage is not touched. If the
    // user had chosen no page mode, that choice is ticked again with the next chip that allows it.
    if (MemoireChoisie(etat_).PageForcee) {
        non->setEnabled(false);
        oui->setChecked(true);
    } else {
        non->setEnabled(true);
        (etat_.ModePage ? oui : non)->setChecked(true);
    }
}

void FenetrePrincipale::ChoixMemoire(int index, bool depuisListe) {
    if (index >= 0 && index < NombreTypesMemoire) {
        AppliquerTypeMemoire(index);
    } else {
        ActualiserModesEcriture();
    }
    if (!depuisListe) {
        Rapport().FocusGrille();
    }
}

void FenetrePrincipale::OptionModePageClick(ChoixModeEcriture choix) {
    // Qualified to reach the free function, not this method again. The tick follows the mode it
    // returns, not the one asked for.
    const bool page = valdorne::OptionModePageClick(etat_, choix);
    (page ? itemPageOui_ : itemPageNon_)->setChecked(true);
}

// ---- other windows -----------------------------------------------------------------

void FenetrePrincipale::QuitterProgramme() {
    close();
}

bool FenetrePrincipale::ConfirmerPerteModifications() {
    if (!etat_.Buffer.Modifie()) {
        return true;
    }
    int reponse = QMessageBox::Cancel;
    {
        QMessageBox boite(QMessageBox::NoIcon,
                          Traduit("Modifications", textes::TitreQuestionModifications),
                          Traduit("Modifications", textes::QuestionModifications),
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        boite.button(QMessageBox::Yes)->setText(Traduit("Modifications", textes::BoutonOui));
        boite.button(QMessageBox::No)->setText(Traduit("Modifications", textes::BoutonNon));
        boite.button(QMessageBox::Cancel)->setText(Traduit("Modifications", textes::BoutonAnnuler));
        boite.setDefaultButton(QMessageBox::Yes);
        boite.setEscapeButton(QMessageBox::Cancel);
        ElargirPourLeTitre(boite);
        reponse = boite.exec();
    }
    // The command goes on at once and gives the focus back to the grid: the
    // window must be the active one again for it to land there.
    activateWindow();
    if (QApplication::activeWindow() == nullptr) {
        QApplication::setActiveWindow(this);
    }
    switch (reponse) {
        case QMessageBox::Yes:
            Enregistrer();
            return !etat_.Buffer.Modifie();  // a save given up or failed stops here
        case QMessageBox::No:
            return true;
        default:
            FocusGrille();
            return false;
    }
}

void FenetrePrincipale::Enregistrer() {
    CommandeFichier([this] {
        if (const auto confondus = SauverFichier(etat_, fichiers_, Rapport())) {
            Rapport().Message(textes::fenetre::TexteFichiersConfondus(*confondus),
                              tr("Erreur d'enregistrement...").toStdString(), Icone::Aucune);
        }
    });
}

// ---- differences -------------------------------------------------------------------

const std::vector<int>& FenetrePrincipale::Differences() const {
    return differences_->Marques();
}

int FenetrePrincipale::DifferenceCourante() const {
    return differences_->Courante();
}

void FenetrePrincipale::AnnulerModification() {
    // Ctrl+Z in a box being typed in takes the typing back first.
    if (!edition_->AbandonnerSaisie()) {
        etat_.Buffer.Annuler();
    }
    // The boxes show the selected byte as it now is, whichever byte changed.
    MontrerOctetSelectionne();
    Rapport().FocusGrille();
}

void FenetrePrincipale::RetablirModification() {
    etat_.Buffer.Retablir();
    MontrerOctetSelectionne();
    Rapport().FocusGrille();
}

void FenetrePrincipale::VoirSchema() {
    // With no such window this one stays. Otherwise the other is shown before this one hides, so
    // that a window remains on the screen; eventFilter brings this one back if the other is
    // closed.
    if (schema_ != nullptr) {
        schema_->show();
        hide();
    }
}

void FenetrePrincipale::AideClick() {
    if (aide_ != nullptr) {
        aide_->show();
        hide();
    }
}

void FenetrePrincipale::AProposClick() {
    if (apropos_ != nullptr) {
        apropos_->show();
        hide();
    }
}

// ---- navigation ------------------------------------------------------------------

void FenetrePrincipale::AllerAAdresse() {
    if (const auto adresse =
            DialogueAdresse::Demander(etat_.IndexSelection, etat_.TailleMemoire(), this)) {
        AllerAOctet(*adresse);
    }
    Rapport().FocusGrille();
}

void FenetrePrincipale::AllerAOctet(int index) {
    if (index < 0 || index >= etat_.TailleMemoire()) {
        return;
    }
    const int colonne = colonneHexa_ ? D::ColonneHexaDe(index) : D::ColonneCaracDe(index);
    if (grille_->AllerA(colonne, D::LigneDe(index))) {
        grille_->scrollTo(grille_->currentIndex(), QAbstractItemView::PositionAtCenter);
    }
}

// ---- files opened otherwise --------------------------------------------------------

template <class F>
void FenetrePrincipale::CommandeFichier(F&& commande) {
    const int avant = titresNommes_;
    commande();
    // Open and save name the file in the caption once it is the buffer's.
    if (titresNommes_ != avant) {
        recents_->Retenir(fichiers_.NomFichier);
    }
}

void FenetrePrincipale::OuvrirChemin(const std::string& chemin) {
    edition_->ValiderSaisie();  // a recent file or a drop is a command too
    if (ConfirmerPerteModifications()) {
        CommandeFichier([&] { OuvrirFichierNomme(etat_, fichiers_, Rapport(), chemin); });
    }
}

QStringList FenetrePrincipale::FichiersRecents() const {
    return recents_->Liste();
}

std::vector<QAction*> FenetrePrincipale::ItemsRecents() const {
    return recents_->Items();
}

namespace {

// The one local file a drag carries, or an empty string.
QString FichierDeplace(const QMimeData* donnees) {
    if (donnees == nullptr || !donnees->hasUrls() || donnees->urls().size() != 1) {
        return {};
    }
    const QUrl url = donnees->urls().front();
    if (!url.isLocalFile()) {
        return {};
    }
    const QString chemin = url.toLocalFile();
    return QFileInfo(chemin).isFile() ? chemin : QString();
}

}  // namespace

void FenetrePrincipale::dragEnterEvent(QDragEnterEvent* evenement) {
    if (!FichierDeplace(evenement->mimeData()).isEmpty()) {
        evenement->acceptProposedAction();
    }
}

void FenetrePrincipale::dropEvent(QDropEvent* evenement) {
    const QString chemin = FichierDeplace(evenement->mimeData());
    if (chemin.isEmpty()) {
        return;
    }
    evenement->acceptProposedAction();
    activateWindow();
    // After the drop has ended: the open command's box must not hold the
    // dragging program waiting.
    QTimer::singleShot(0, this, [this, chemin] { OuvrirChemin(chemin.toStdString()); });
}

// ---- I2C bus -----------------------------------------------------------------------

void FenetrePrincipale::MontrerBusI2c(const std::string& legende, std::string_view bulle) {
    auto* etiquette = new QLabel(menuBar());
    etiquette->setObjectName(QStringLiteral("BusI2cUtilise"));
    // Two spaces off the frame's edge.
    etiquette->setText(Q(legende + "  "));
    etiquette->setToolTip(Traduit("Indications", bulle));
    menuBar()->setCornerWidget(etiquette, Qt::TopRightCorner);
    etiquette->show();
}

QRect FenetrePrincipale::RangeeDuBas() const {
    QRect r;
    for (const char* nom : {"StaticTextInfo", "BitBtn1"}) {
        const QWidget* w = Controle(nom);
        r |= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    }
    return r;
}

// ---- Ecran -------------------------------------------------------------------------

void FenetrePrincipale::Statut(std::string_view texte, FondStatut fond) {
    QPalette pal = statut_->palette();
    const bool operation = fond == FondStatut::Operation;
    pal.setColor(QPalette::Window,
                 operation ? QColor(Qt::black) : palette().color(QPalette::Button));
    // Yellow is for the black of an operation; a note left at rest (a read
    // that wrapped, the backups pruned, the bus in use) reads in the window's
    // text colour: yellow on the button face cannot be read.
    const bool note = !operation && (!texte.empty() || !legendeBus_.empty());
    pal.setColor(QPalette::WindowText,
                 note ? palette().color(QPalette::WindowText) : QColor(Qt::yellow));
    statut_->setPalette(pal);
    // At rest, the line names the bus the commands run on, when one is given.
    const QString q =
        Q(texte.empty() && fond == FondStatut::Repos ? std::string_view(legendeBus_) : texte);
    // The line holds about twenty characters at its size: a longer text (a
    // difference among thousands) takes a smaller one rather than lose its end.
    const int largeur = statut_->contentsRect().width() - 4;
    int taille = 17;
    while (taille > 11 && QFontMetrics(PoliceMsSansSerif(taille)).horizontalAdvance(q) > largeur) {
        --taille;
    }
    if (statut_->font() != PoliceMsSansSerif(taille)) {
        statut_->setFont(PoliceMsSansSerif(taille));
    }
    statut_->setText(q);
    statut_->setToolTip(QString());  // a note's hint goes with it
    statut_->repaint();
}

void FenetrePrincipale::DireBus() {
    // A kernel driver the CH341A was taken from for the last command is said
    // at rest, unless the line says something else by now.
    const auto* usb = dynamic_cast<const BusCh341a*>(bus_);
    if (usb == nullptr) {
        return;
    }
    std::string legende = textes::LegendeCh341a(
        usb->Nom().empty() ? std::string("USB") : usb->Nom(), usb->PiloteDetache());
    if (legende != legendeBus_) {
        const bool auRepos = statut_->text() == Q(legendeBus_);
        legendeBus_ = std::move(legende);
        if (auRepos) {
            Statut("", FondStatut::Repos);
        }
    }
}

void FenetrePrincipale::LegendeBus(std::string legende) {
    legendeBus_ = std::move(legende);
    Statut("", FondStatut::Repos);
}

void FenetrePrincipale::ProgressionMaximum(int maximum) {
    suivi_->Maximum(maximum);
}

void FenetrePrincipale::ProgressionPosition(int position) {
    suivi_->Position(position);
}

void FenetrePrincipale::CommandeEnCours(bool enCours) {
    suivi_->EnCours(enCours);
}

void FenetrePrincipale::Message(std::string_view texte, std::string_view titre, Icone icone) {
    // Kept for any kind of message other than the two tested below.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    if (icone == Icone::Information) {
        icon = QMessageBox::Information;
    } else if (icone == Icone::Avertissement) {
        icon = QMessageBox::Warning;
    }
    QMessageBox boite(icon, Q(titre), Q(texte), QMessageBox::Ok, this);
    ElargirPourLeTitre(boite);
    // Blocks until the user closes the box, so the command that raised the message goes on only
    // after that.
    boite.exec();
}

void FenetrePrincipale::Bip() {
    QApplication::beep();
}

void FenetrePrincipale::FocusGrille() {
    grille_->setFocus(Qt::OtherFocusReason);
}

void FenetrePrincipale::Titre(std::string_view titre) {
    ++titresNommes_;
    titre_ = std::string(titre);
    ActualiserTitre();
}

std::optional<ChoixFichier> FenetrePrincipale::DialogueOuvrir(const ChoixFichier& propose) {
    return (dialogues_ != nullptr ? *dialogues_ : DialoguesQt()).Ouvrir(this, propose);
}

std::optional<ChoixFichier> FenetrePrincipale::DialogueSauver(const ChoixFichier& propose) {
    return (dialogues_ != nullptr ? *dialogues_ : DialoguesQt()).Sauver(this, propose);
}

}  // namespace valdorne
