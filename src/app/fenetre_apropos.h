// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FenetreAPropos (TForm3): the about box, shown in place of the main window.

#include <QImage>
#include <QString>

#include "app/fenetres_info_commun.h"

class QLabel;

namespace valdorne {

class FenetreAPropos : public FenetreInformation {
    Q_OBJECT
  public:
    explicit FenetreAPropos(QWidget* fenetrePrincipale);

    QLabel* Titre;         // StaticText1
    QLabel* Photo24C16;    // Image1
    QLabel* PhotoPCF8582;  // Image2
    QLabel* Version;       // StaticText2
    QLabel* Licence;       // StaticText3
    QLabel* Conditions;    // StaticText6
    QLabel* Contact;       // StaticText4

  public slots:
    void BoutonRetour2Click();

  protected:
    // The two pictures are drawn the first time the box is shown, not at start.
    void showEvent(QShowEvent* evenement) override;
};

// A 179 x 159 colour picture of an 8-pin DIP chip bearing `marquage` and,
// smaller, `lot` on its back.
QImage DessinerPhotoCircuit(const QString& marquage, const QString& lot);

}  // namespace valdorne
