// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogue_adresse.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/langue_fenetre.h"
#include "commun/hexa.h"
#include "commun/ui/polices.h"
#include "textes/indications.h"
#include "textes/modifications.h"

namespace valdorne {

namespace {

QString Q(std::string_view texte) {
    return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

}  // namespace

DialogueAdresse::DialogueAdresse(int adresse, int tailleMemoire, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      taille_(tailleMemoire) {
    setObjectName(QStringLiteral("DialogueAdresse"));
    setWindowTitle(Traduit("Indications", textes::fenetre::TitreAllerAdresse));
    setFont(PoliceMsSansSerif(13));
    setFixedSize(330, 112);

    auto* legende = new QLabel(Traduit("Indications", textes::fenetre::LegendeAllerAdresse), this);
    legende->setObjectName(QStringLiteral("LegendeAdresse"));
    legende->setGeometry(12, 14, 150, 20);

    saisie_ =
        new QLineEdit(QString::fromStdString(HexaDollar(static_cast<unsigned>(adresse), 4)), this);
    saisie_->setObjectName(QStringLiteral("SaisieAdresse"));
    saisie_->setGeometry(166, 12, 92, 24);
    saisie_->setFont(PoliceCourierNew(17, false));
    saisie_->setMaxLength(12);
    saisie_->selectAll();
    legende->setBuddy(saisie_);

    indication_ = new QLabel(this);
    indication_->setObjectName(QStringLiteral("IndicationAdresse"));
    indication_->setGeometry(12, 42, 306, 30);
    indication_->setWordWrap(true);

    ok_ = new QPushButton(Traduit("Indications", textes::fenetre::BoutonOK), this);
    ok_->setObjectName(QStringLiteral("BoutonOK"));
    ok_->setGeometry(146, 78, 84, 25);
    ok_->setDefault(true);
    auto* annuler = new QPushButton(Traduit("Modifications", textes::BoutonAnnuler), this);
    annuler->setObjectName(QStringLiteral("BoutonAnnuler"));
    annuler->setGeometry(236, 78, 84, 25);

    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(saisie_, &QLineEdit::textChanged, this, &DialogueAdresse::Verifier);
    Verifier();
}

std::optional<int> DialogueAdresse::Adresse() const {
    const SaisieAdresse s = LireAdresse(saisie_->text().toStdString(), taille_);
    return s.Acceptee() ? std::optional<int>(s.Adresse) : std::nullopt;
}

void DialogueAdresse::Verifier() {
    const SaisieAdresse s = LireAdresse(saisie_->text().toStdString(), taille_);
    ok_->setEnabled(s.Acceptee());
    // An accepted address shows the memory's range, a refused one why.
    indication_->setText(Q(textes::fenetre::IndicationAdresse(s.Refus, taille_)));
    QPalette p = indication_->palette();
    p.setColor(QPalette::WindowText, s.Acceptee() || s.Refus == RefusAdresse::Vide
                                         ? palette().color(QPalette::WindowText)
                                         : QColor(160, 0, 0));
    indication_->setPalette(p);
}

std::optional<int> DialogueAdresse::Demander(int adresse, int tailleMemoire, QWidget* parent) {
    DialogueAdresse dialogue(adresse, tailleMemoire, parent);
    if (dialogue.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialogue.Adresse();
}

}  // namespace valdorne
