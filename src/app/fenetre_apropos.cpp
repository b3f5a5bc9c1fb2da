#include "app/fenetre_apropos.h"

#include <QPushButton>

namespace valdorne {

TForm3::TForm3(QWidget* fenetrePrincipale) : QWidget(nullptr), principale_(fenetrePrincipale) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral(" A propos du lecteur programmateur..."));
    setFixedSize(521, 401);
    auto* retour = new QPushButton(QStringLiteral("Retour au programme"), this);
    retour->setObjectName(QStringLiteral("BoutonRetour2"));
    retour->setGeometry(168, 360, 185, 25);
    connect(retour, &QPushButton::clicked, this, [this] {
        principale_->show();
        hide();
    });
}

}  // namespace valdorne
