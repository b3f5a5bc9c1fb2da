#include "bus/ui/fenetre_test_port.h"

#include <QPushButton>

namespace valdorne {

TForm5::TForm5(InterfacePort& port, EtatProgramme& etat, QWidget* parent)
    : QDialog(parent), port_(port), etat_(etat) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QString::fromUtf8(" Test du port parallèle :"));
    setFixedSize(497, 264);
    setModal(true);
    auto* retour = new QPushButton(QStringLiteral("&Retour au programme"), this);
    retour->setObjectName(QStringLiteral("BoutonTestPortP"));
    retour->setGeometry(340, 228, 145, 26);
    connect(retour, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace valdorne
