// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: toolbar, grid, bottom row and menus, built from the layout
// below and from the command table, whose rows it connects in one place. It is
// also the screen of the device and file commands.

#include <QDialog>
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/commandes_fichier.h"
#include "app/evenements_saisie.h"
#include "app/reglages_fenetre.h"
#include "app/table_commandes.h"
#include "bus/bus_i2c.h"
#include "bus/port.h"
#include "commun/ecran.h"
#include "commun/etat_programme.h"
#include "eeprom/catalogue.h"
#include "eeprom/commandes.h"

class QAction;
class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QMenu;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace valdorne {

class BarreProgression;
class DialoguesFichier;
class EditionBuffer;
class GrilleOctets;
class MenuRecents;
class NavigationDifferences;
class SuiviCommande;
class ZoneExtensible;

class FenetrePrincipale : public QMainWindow, public Ecran {
    Q_OBJECT
  public:
    // The window drives the adapter on `port` at etat.AdressePort; given a bus,
    // the device commands run on it instead, and the commands that only mean
    // something on a parallel port are greyed.
    FenetrePrincipale(EtatProgramme& etat, InterfacePort& port, QWidget* parent = nullptr,
                      BusI2c* bus = nullptr);
    ~FenetrePrincipale() override;

    // The windows that this one shows (created after it).
    void DefinirFenetres(QWidget* schema, QWidget* apropos, QWidget* aide, QDialog* testPort);

    // The screen every command of this window reports to, the window's own
    // drawing included: the window itself, unless another screen was put in
    // front of it (a recorder in the tests, which passes each call on to the
    // window). nullptr gives the window back.
    Ecran& Rapport() { return *rapport_; }
    void RapporterA(Ecran* ecran) { rapport_ = ecran != nullptr ? ecran : this; }

    // Current file name and the dialogs' filters, for the whole run.
    EtatFichiers& Fichiers() { return fichiers_; }

    // ---- the byte editor's access ----
    void BrancherSaisie(EvenementsSaisie* saisie) { saisie_ = saisie; }
    GrilleOctets* Grille() const { return grille_; }
    QLineEdit* BoiteHexa() const { return boiteHexa_; }            // Edit1
    QLineEdit* BoiteCaractere() const { return boiteCaractere_; }  // Edit2
    // Texts as the grid holds them: two hex digits; one byte (not UTF-8), empty for 0x00.
    std::string TexteCellule(int colonne, int ligne) const;
    std::string TexteEdit1() const;
    std::string TexteEdit2() const { return texteEdit2_; }
    void ChangerEdit1(std::string_view hexa);
    void ChangerEdit2(std::string_view octet);
    void ChangerLegendeValeur(std::string_view legende);  // StaticText1
    // The selected byte as the buffer holds it, in the boxes and the value
    // caption (a value typed and not committed goes).
    void MontrerOctetSelectionne();
    bool ColonneHexa() const { return colonneHexa_; }
    void ChangerColonneHexa(bool hexa) { colonneHexa_ = hexa; }
    // The fill commands and the byte editor, with the run's random generator.
    EditionBuffer& Edition() const { return *edition_; }

    // ---- handlers of this window ----
    void FormCreate();
    void InitialiserGrille();
    // The full refresh of the grid from the buffer, with its teal background,
    // status text and progress; the window runs it by itself whenever more
    // than one byte of the buffer or its size changed.
    void AfficherBuffer();
    bool StringGrid1SelectCell(int colonne, int ligne);
    void CommandeBoutonRadioDosWin(JeuCarac jeu);
    // From a menu item, or from the list (which keeps the focus).
    void ChoixMemoire(int index, bool depuisListe);
    void OptionModePageClick(ChoixModeEcriture choix);
    // Steps 2 and 3 of a type choice, without redrawing (the settings use it).
    void AppliquerTypeMemoire(int index);
    void ActualiserModesEcriture();
    void QuitterProgramme();
    // Before a command that would drop changes neither saved nor programmed:
    // true to go on (nothing to drop, saved first, or the user lets them go).
    bool ConfirmerPerteModifications();
    // The save command, and the box when the file chosen is the simulated chip's.
    void Enregistrer();
    void AnnulerModification();
    void RetablirModification();
    // The marks of the last comparison (app/navigation_differences.h), and
    // which one the grid went to (-1: none).
    const std::vector<int>& Differences() const;
    int DifferenceCourante() const;
    void VoirSchema();
    void AideClick();
    void AProposClick();
    // Asks for an address and selects its byte, on the side (hexadecimal or
    // character) the selection is on.
    void AllerAAdresse();
    void AllerAOctet(int index);

    // ---- files opened otherwise than by the dialog ----
    // A file dropped on the window or picked among the recent ones: opened
    // as a file named on the command line is, by the open command's own path.
    void OuvrirChemin(const std::string& chemin);
    // The last files opened or saved (the caption named them), newest first,
    // as the Fichier menu lists them above Quitter (app/menu_recents.h).
    QStringList FichiersRecents() const;
    std::vector<QAction*> ItemsRecents() const;  // those shown, in order

    // With --i2c or --ch341a: the bus and the chip's 7-bit address, shown at
    // the right of the menu bar, with the hint that says what the bus is.
    void MontrerBusI2c(const std::string& legende, std::string_view bulle);
    // The settings file: read and applied at start-up, written at exit. The
    // position in it is the frame's top-left corner, both ways.
    void ChargerConfiguration();
    void EnregistrerConfiguration();

    // ---- device and port commands (fenetre_peripherique.cpp, on app/conduite_peripherique.h) ----
    void LectureMemoire();
    void ProgrammerMemoire(CibleProgrammation cible);
    void Comparer();
    void Cadencer();
    void DireBus();
    void LPTactif(int numero);
    void AutodetectionClick();
    void TestduportparalleleClick();

    // ---- Ecran: what the window's widgets show ----
    void Statut(std::string_view texte, FondStatut fond) override;
    // What the status line shows at rest: the bus the commands run on ("" : nothing).
    void LegendeBus(std::string legende);
    void ProgressionMaximum(int maximum) override;
    void ProgressionPosition(int position) override;
    // While true: the stop button shows, Escape and it stop the command at
    // its next byte, every other input is kept out, and the progress lets
    // the window's events through now and then (app/suivi_commande.h).
    void CommandeEnCours(bool enCours) override;
    void Message(std::string_view texte, std::string_view titre, Icone icone) override;
    void Bip() override;
    void FocusGrille() override;
    void Titre(std::string_view titre) override;
    std::optional<ChoixFichier> DialogueOuvrir(const ChoixFichier& propose) override;
    std::optional<ChoixFichier> DialogueSauver(const ChoixFichier& propose) override;

    // Who answers the file dialogs: Qt's own unless a test puts a script here
    // (nullptr gives Qt's back).
    void ChangerDialogues(DialoguesFichier* dialogues) { dialogues_ = dialogues; }

    static const QColor CouleurRafraichissement;  // teal

  protected:
    void showEvent(QShowEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void dragEnterEvent(QDragEnterEvent* evenement) override;
    void dropEvent(QDropEvent* evenement) override;

  private:
    void ConstruireControles();
    void ConstruireMenus();
    void OrdreTabulation();
    void ConnecterCommandes();
    void Executer(const Commande& commande);
    void ExecuterCommande(const Commande& commande);
    // What the window does when the buffer tells it of a change.
    void BufferChange(const ChangementBuffer& changement);
    void ActualiserTitre();
    void ActualiserAnnulation();
    void MarquerPort(int numero);
    // The frame's corner at positionVoulue_, on a screen: before the window
    // is shown (no frame yet), then again once the window manager framed it.
    void PlacerFenetre();
    void AttendreLeCadre(int essais);
    // A control of the client area by objectName; a name the table gives and
    // the window lacks is a programming error, thrown at construction.
    QWidget* Controle(std::string_view nom) const;
    bool EstRaccourciMenu(const QKeyEvent& touche) const;
    void AncrerControles();
    void AjusterPoliceListeTypes();
    // Runs a file command; a file the caption then names joins the recent ones.
    template <class F>
    void CommandeFichier(F&& commande);
    // The main window's bottom row, in screen coordinates.
    QRect RangeeDuBas() const;

    EtatProgramme& etat_;
    InterfacePort& port_;
    BusI2c* bus_ = nullptr;  // another bus than the adapter on port_
    EtatFichiers fichiers_;
    Ecran* rapport_ = this;
    EvenementsSaisie* saisie_ = nullptr;
    DialoguesFichier* dialogues_ = nullptr;

    QWidget* schema_ = nullptr;
    QWidget* apropos_ = nullptr;
    QWidget* aide_ = nullptr;
    QDialog* testPort_ = nullptr;

    ZoneExtensible* client_ = nullptr;
    GrilleOctets* grille_ = nullptr;
    QLineEdit* boiteHexa_ = nullptr;
    QLineEdit* boiteCaractere_ = nullptr;
    QLabel* legendeValeur_ = nullptr;   // StaticText1
    QLabel* legendeAdresse_ = nullptr;  // StaticText2
    QLabel* statut_ = nullptr;
    BarreProgression* progression_ = nullptr;
    std::unique_ptr<SuiviCommande> suivi_;  // the bar and the stop while a command runs
    QComboBox* listeTypes_ = nullptr;
    QRadioButton* radioOem_ = nullptr;   // BoutonRadioDos
    QRadioButton* radioAnsi_ = nullptr;  // BoutonRadioWin

    std::vector<std::pair<const Commande*, QAction*>> items_;  // every row's menu item
    // The menu items the window marks itself, by what they stand for. The
    // command table has exactly one row for each, so none stays null.
    std::array<QAction*, NombreTypesMemoire> itemsType_{};
    std::array<QAction*, 3> itemsLPT_{};  // LPT1..LPT3
    QAction* itemPageNon_ = nullptr;
    QAction* itemPageOui_ = nullptr;
    QAction* itemAnsi_ = nullptr;
    QAction* itemOem_ = nullptr;
    QMenu* menuFichier_ = nullptr;
    QAction* itemQuitter_ = nullptr;
    int titresNommes_ = 0;  // captions set: a file command that set one named its file
    QAction* itemAnnuler_ = nullptr;
    QAction* itemRetablir_ = nullptr;

    std::string titre_;   // the caption without the modified mark
    int abonnement_ = 0;  // to the buffer
    std::string texteEdit2_;
    bool colonneHexa_ = true;
    QPoint positionVoulue_{5, 5};  // where the settings file puts the frame
    bool placeeEncadree_ = false;  // placed again with the frame's real size
    std::unique_ptr<EditionBuffer> edition_;
    std::unique_ptr<NavigationDifferences> differences_;
    std::unique_ptr<MenuRecents> recents_;
    std::string legendeBus_;
};

}  // namespace valdorne
