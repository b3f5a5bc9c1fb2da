#include "app/fenetre_aide.h"

#include <QPushButton>

namespace valdorne {

TForm4::TForm4(QWidget* fenetrePrincipale) : QWidget(nullptr), principale_(fenetrePrincipale) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral(" Aide..."));
    setFixedSize(570, 426);
    auto* retour = new QPushButton(QStringLiteral("Retour"), this);
    retour->setObjectName(QStringLiteral("BoutonRetour3"));
    retour->setGeometry(0, 400, 567, 25);
    connect(retour, &QPushButton::clicked, this, [this] {
        principale_->show();
        hide();
    });
}

}  // namespace valdorne
