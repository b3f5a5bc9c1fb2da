// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FenetreSchema (TForm2): the adapter's wiring diagram, shown in place of the
// main window, with a copy to the clipboard.

#include "app/fenetres_info_commun.h"
#include "app/schema_cablage.h"

class QLabel;
class QPushButton;

namespace valdorne {

class FenetreSchema : public FenetreInformation {
    Q_OBJECT
  public:
    explicit FenetreSchema(QWidget* fenetrePrincipale);

    QLabel* Schema;             // Image1
    QPushButton* BoutonCopier;  // BoutonCopierPP

  public slots:
    void BoutonCopierPPClick();
    void BoutonRetourProg();

  protected:
    // The picture is drawn the first time the window is shown, not at start.
    void showEvent(QShowEvent* evenement) override;
};

}  // namespace valdorne
