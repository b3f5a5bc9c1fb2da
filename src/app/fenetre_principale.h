#pragma once
// The main window: toolbar, grid, bottom row and menus, built from the layout
// below and from the command table. It is also the screen of the device and
// file commands.

#include <QDialog>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/evenements_saisie.h"
#include "bus/programmateur.h"
#include "commun/ecran.h"
#include "commun/etat_programme.h"

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;

namespace valdorne {

class DialoguesFichier;
class EditionBuffer;
class GrilleOctets;

class FenetrePrincipale : public QMainWindow, public Ecran {
    Q_OBJECT
  public:
    // A command handler; it receives the control that raised the event.
    using Gestionnaire = std::function<void(QObject* emetteur)>;

    FenetrePrincipale(EtatProgramme& etat, Programmateur& programmateur, QWidget* parent = nullptr);
    ~FenetrePrincipale() override;

    // The windows that this one shows (created after it).
    void DefinirFenetres(QWidget* schema, QWidget* apropos, QWidget* aide, QDialog* testPort);

    // ---- connecting commands ----
    // Every item of the command table served by `gestionnaire` (its name in the
    // table, "LectureMemoire"), with its toolbar or window control, runs `action`.
    void ConnecterCommande(std::string_view gestionnaire, Gestionnaire action);
    // One object only, by objectName: a menu item, a button or the combo box.
    void ConnecterObjet(std::string_view nomObjet, Gestionnaire action);
    QAction* Action(std::string_view nomObjet) const;

    // ---- the byte editor's access ----
    void BrancherSaisie(EvenementsSaisie* saisie) { saisie_ = saisie; }
    GrilleOctets* StringGrid1() const { return grille_; }
    QLineEdit* Edit1() const { return edit1_; }
    QLineEdit* Edit2() const { return edit2_; }
    // Texts as the grid holds them: two hex digits; one byte (not UTF-8), empty for 0x00.
    std::string TexteCellule(int colonne, int ligne) const;
    std::string TexteEdit1() const;
    std::string TexteEdit2() const { return texteEdit2_; }
    void ChangerEdit1(std::string_view hexa);
    void ChangerEdit2(std::string_view octet);
    void ChangerLegendeValeur(std::string_view legende);  // StaticText1
    // A byte of the buffer changed in place: its two cells are drawn again.
    void OctetModifie(int index);
    bool ColonneHexa() const { return colonneHexa_; }
    void ChangerColonneHexa(bool hexa) { colonneHexa_ = hexa; }
    // The fill commands and the byte editor, with the run's random generator.
    EditionBuffer& Edition() const { return *edition_; }

    // ---- handlers of this window ----
    void FormCreate();
    void InitialiserGrille();
    void AfficherBuffer(const std::uint8_t* donnees, int nombre);
    bool StringGrid1SelectCell(int colonne, int ligne);
    void CommandeBoutonRadioDosWin(QObject* emetteur);
    void ChoixMemoire(QObject* emetteur);
    void OptionModePageClick(QObject* emetteur);
    // Steps 2 and 3 of a type choice, without redrawing (the settings use it).
    void AppliquerTypeMemoire(int index);
    void ActualiserModesEcriture();
    void QuitterProgramme(QObject* emetteur);
    void VoirSchema(QObject* emetteur);
    void AideClick(QObject* emetteur);
    void AProposClick(QObject* emetteur);
    // The settings file: read and applied at start-up, written at exit.
    void ChargerConfiguration();
    void EnregistrerConfiguration();

    // ---- device and port commands (fenetre_peripherique.cpp) ----
    // They drive the port of the window's Programmateur, on AdressePort.
    void LectureMemoire(QObject* emetteur);
    void ProgrammerMemoire(QObject* emetteur);
    void Comparer(QObject* emetteur);
    void LPTactif(QObject* emetteur);
    void AutodetectionClick(QObject* emetteur);
    void TestduportparalleleClick(QObject* emetteur);

    // ---- Ecran ----
    void Statut(std::string_view texte, FondStatut fond) override;
    void ProgressionMaximum(int maximum) override;
    void ProgressionPosition(int position) override;
    void Message(std::string_view texte, std::string_view titre, Icone icone) override;
    void Bip() override;
    void AfficherBuffer() override;
    void FocusGrille() override;
    void Titre(std::string_view titre) override;
    std::optional<ChoixFichier> DialogueOuvrir(const ChoixFichier& propose) override;
    std::optional<ChoixFichier> DialogueSauver(const ChoixFichier& propose) override;

    // Every screen call this window makes or receives (file dialogs excepted)
    // is repeated to `espion` after it took effect; for tests.
    void Espionner(Ecran* espion) { espion_ = espion; }
    // Who answers the file dialogs: Qt's own unless a test puts a script here
    // (nullptr gives Qt's back).
    void ChangerDialogues(DialoguesFichier* dialogues) { dialogues_ = dialogues; }

    static const QColor CouleurRafraichissement;  // teal

  protected:
    void showEvent(QShowEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    void ConstruireControles();
    void ConstruireMenus();
    void OrdreTabulation();
    void ConnecterPropres();
    void ConnecterPeripherique();
    void Brancher(QObject* objet, const Gestionnaire& action);
    bool EstRaccourciMenu(const QKeyEvent& touche) const;

    EtatProgramme& etat_;
    Programmateur& programmateur_;
    EvenementsSaisie* saisie_ = nullptr;
    Ecran* espion_ = nullptr;
    DialoguesFichier* dialogues_ = nullptr;

    QWidget* schema_ = nullptr;
    QWidget* apropos_ = nullptr;
    QWidget* aide_ = nullptr;
    QDialog* testPort_ = nullptr;

    GrilleOctets* grille_ = nullptr;
    QLineEdit* edit1_ = nullptr;
    QLineEdit* edit2_ = nullptr;
    QLabel* staticText1_ = nullptr;
    QLabel* staticText2_ = nullptr;
    QLabel* statut_ = nullptr;
    QProgressBar* progression_ = nullptr;
    QComboBox* combo_ = nullptr;
    QRadioButton* radioDos_ = nullptr;
    QRadioButton* radioWin_ = nullptr;

    std::string texteEdit2_;
    bool colonneHexa_ = true;
    std::unique_ptr<EditionBuffer> edition_;
};

}  // namespace valdorne
