#include "app/fenetre_schema.h"

#include <QPushButton>

namespace valdorne {

TForm2::TForm2(QWidget* fenetrePrincipale) : QWidget(nullptr), principale_(fenetrePrincipale) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(
        QString::fromUtf8(" Schéma électrique du lecteur-programmateur d'EEPROMs I2C :"));
    setFixedSize(542, 339);
    auto* retour = new QPushButton(QStringLiteral("&Retour au programme"), this);
    retour->setObjectName(QStringLiteral("BoutonRetour"));
    retour->setGeometry(389, 307, 145, 26);
    connect(retour, &QPushButton::clicked, this, [this] {
        principale_->show();
        hide();
    });
}

}  // namespace valdorne
