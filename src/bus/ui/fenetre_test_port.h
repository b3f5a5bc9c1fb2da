// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The port test window: the eight data lines of a port as boxes to tick, its
// five status inputs as texts. It works on a port of its own, PortTest, and
// never changes the main window's port.

#include <QDialog>
#include <QRect>
#include <array>
#include <cstdint>
#include <functional>

#include "bus/port.h"
#include "commun/etat_programme.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace valdorne {

// Where a frame of `cadre` goes on `ecran` (a screen's available area): in the
// middle, unless that covers `libre` (a part of another window to keep in
// sight); then just above it, else just below it, else at the screen's top.
QPoint PlaceHorsDe(const QRect& ecran, const QSize& cadre, const QRect& libre);

class FenetreTestPort : public QDialog {
    Q_OBJECT

  public:
    FenetreTestPort(InterfacePort& port, EtatProgramme& etat, QWidget* parent);

    std::uint16_t PortTest() const { return portTest_; }

    // What the window must leave in sight when it opens, in screen
    // coordinates (the main window's status line and Quitter button); none
    // by default.
    std::function<QRect()> ZoneLibre;

  signals:
    // A write that did not read back; the system beep has sounded.
    void BipEmis();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Construire();
    void FormShow();
    void BRLPTClick(QRadioButton* sender);
    void CCB0a7Click();
    void BoutonLireEntreesClick();
    void BoutonTestPortPClick();
    void AfficherSorties();
    void AfficherEntrees();
    void Bip();

    InterfacePort& port_;
    EtatProgramme& etat_;
    std::uint16_t portTest_ = AdresseLPT1;

    QGroupBox* cadreEntrees_ = nullptr;
    QGroupBox* cadreSorties_ = nullptr;
    QGroupBox* cadrePort_ = nullptr;
    QRadioButton* radioLPT1_ = nullptr;
    QRadioButton* radioLPT2_ = nullptr;
    QRadioButton* radioLPT3_ = nullptr;
    std::array<QCheckBox*, 8> casesSorties_{};  // index = data bit: casesSorties_[7] is CCB7
    QLabel* legendeSorties_ = nullptr;
    QLabel* texteErreur_ = nullptr;
    QLabel* texteSelection_ = nullptr;
    QLabel* textePapier_ = nullptr;
    QLabel* texteAcquittement_ = nullptr;
    QLabel* texteOccupe_ = nullptr;
    QPushButton* boutonLireEntrees_ = nullptr;
    QPushButton* boutonRetour_ = nullptr;
};

}  // namespace valdorne
