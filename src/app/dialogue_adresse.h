// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Aller à l'adresse": asks for an address of the memory, in hexadecimal, and
// says at once why what is typed cannot be gone to; OK waits for one that can.

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace valdorne {

class DialogueAdresse : public QDialog {
    Q_OBJECT
  public:
    // Proposes `adresse` (the selected byte) in a memory of tailleMemoire bytes.
    DialogueAdresse(int adresse, int tailleMemoire, QWidget* parent);

    QLineEdit* Saisie() const { return saisie_; }
    QLabel* Indication() const { return indication_; }
    QPushButton* BoutonOK() const { return ok_; }
    // The address typed, once it is one of the memory's.
    std::optional<int> Adresse() const;

    // Modal; the address to go to, or nothing when cancelled.
    static std::optional<int> Demander(int adresse, int tailleMemoire, QWidget* parent);

  private:
    void Verifier();

    int taille_;
    QLineEdit* saisie_ = nullptr;
    QLabel* indication_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace valdorne
