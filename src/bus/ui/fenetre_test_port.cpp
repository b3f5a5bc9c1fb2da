// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/ui/fenetre_test_port.h"

#include "bus/lien_parallele.h"

#include "commun/ui/polices.h"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>

namespace valdorne {

namespace {

// Each label is dotted out to 17 characters so that the values line up.
struct Entree {
    int bit;
    const char* etiquette;
    bool inversee;  // Busy: bit 7 is the inverse of pin 11
};
constexpr std::array<Entree, 5> Entrees{{
    {3, "Error (15)....... :", false},
    {4, "Selected (13).... :", false},
    {5, "Paper Error (12). :", false},
    {6, "Acknowledge (10). :", false},
    {7, "Busy (11)........ :", true},
}};

}  // namespace

FenetreTestPort::FenetreTestPort(InterfacePort& port, EtatProgramme& etat, QWidget* parent)
    : QDialog(parent), port_(port), etat_(etat) {
    setObjectName("TForm5");
    setWindowTitle(tr(" Test du port parallèle :"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(497, 264);
    setFont(PoliceMsSansSerif(11));
    Construire();
}

void FenetreTestPort::Construire() {
    // Left column: the port, then the outputs.
    cadrePort_ = new QGroupBox(tr(" Port // concerné : "), this);
    cadrePort_->setObjectName("GroupBox3");
    cadrePort_->setGeometry(8, 8, 233, 92);
    radioLPT1_ = new QRadioButton("LPT1 ($378 / $379)", cadrePort_);
    radioLPT2_ = new QRadioButton("LPT2 ($278 / $279)", cadrePort_);
    radioLPT3_ = new QRadioButton("LPT3 ($3BC / 3BD)", cadrePort_);
    int y = 22;
    for (auto [bouton, nom] : {std::pair{radioLPT1_, "BRLPT1"}, std::pair{radioLPT2_, "BRLPT2"},
                               std::pair{radioLPT3_, "BRLPT3"}}) {
        bouton->setObjectName(nom);
        bouton->setGeometry(16, y, 200, 20);
        connect(bouton, &QRadioButton::clicked, this, [this, b = bouton] { BRLPTClick(b); });
        y += 22;
    }
    radioLPT1_->setChecked(true);

    cadreSorties_ = new QGroupBox(tr(" Sorties : "), this);
    cadreSorties_->setObjectName("GroupBox2");
    cadreSorties_->setGeometry(8, 108, 233, 108);
    for (int bit = 7; bit >= 0; --bit) {
        const int x = 14 + (7 - bit) * 26;
        auto* nom = new QLabel(QString("B%1").arg(bit), cadreSorties_);
        nom->setObjectName(QString("EtiquetteB%1").arg(bit));
        nom->setGeometry(x, 20, 24, 14);
        nom->setAlignment(Qt::AlignCenter);
        auto* broche = new QLabel(QString("(%1)").arg(bit + 2), cadreSorties_);
        broche->setObjectName(QString("EtiquetteBroche%1").arg(bit + 2));
        broche->setGeometry(x, 34, 24, 14);
        broche->setAlignment(Qt::AlignCenter);
        // The caption is there for the name only; the width hides it.
        auto* boite = new QCheckBox(QString("B%1").arg(bit), cadreSorties_);
        boite->setObjectName(QString("CCB%1").arg(bit));
        boite->setGeometry(x + 5, 52, 15, 17);
        connect(boite, &QCheckBox::clicked, this, &FenetreTestPort::CCB0a7Click);
        casesSorties_[static_cast<std::size_t>(bit)] = boite;
    }
    legendeSorties_ = new QLabel(tr("Case cochée = sortie mise à '1'"), cadreSorties_);
    legendeSorties_->setObjectName("StaticText8");
    legendeSorties_->setGeometry(8, 80, 217, 16);
    legendeSorties_->setAlignment(Qt::AlignCenter);

    // Right column: the inputs.
    cadreEntrees_ = new QGroupBox(tr(" Entrées : "), this);
    cadreEntrees_->setObjectName("GroupBox1");
    cadreEntrees_->setGeometry(256, 8, 233, 170);
    const QFont fixe = PoliceCourierNew(13);
    std::array<QLabel**, 5> textes{&texteErreur_, &texteSelection_, &textePapier_,
                                   &texteAcquittement_, &texteOccupe_};
    const std::array<const char*, 5> noms{"txtError", "txtSelected", "txtPE", "txtAcknowledge",
                                          "txtBusy"};
    for (std::size_t i = 0; i < textes.size(); ++i) {
        auto* texte = new QLabel(QString(Entrees[i].etiquette) + "[0]", cadreEntrees_);
        texte->setObjectName(noms[i]);
        texte->setFont(fixe);
        texte->setGeometry(20, 24 + static_cast<int>(i) * 28, 200, 18);
        *textes[i] = texte;
    }

    boutonLireEntrees_ = new QPushButton(tr("Lire les entrées"), this);
    boutonLireEntrees_->setObjectName("BoutonLireEntrees");
    boutonLireEntrees_->setGeometry(256, 188, 233, 28);
    connect(boutonLireEntrees_, &QPushButton::clicked, this,
            &FenetreTestPort::BoutonLireEntreesClick);

    boutonRetour_ = new QPushButton(tr("&Retour au programme"), this);
    boutonRetour_->setObjectName("BoutonTestPortP");
    boutonRetour_->setGeometry(168, 228, 161, 28);
    connect(boutonRetour_, &QPushButton::clicked, this, &FenetreTestPort::BoutonTestPortPClick);

    // Tab order as the controls read: ports, outputs, inputs, buttons.
    QWidget* precedent = radioLPT1_;
    for (QWidget* w : std::initializer_list<QWidget*>{
             radioLPT2_, radioLPT3_, casesSorties_[7], casesSorties_[6], casesSorties_[5],
             casesSorties_[4], casesSorties_[3], casesSorties_[2], casesSorties_[1],
             casesSorties_[0], boutonLireEntrees_, boutonRetour_}) {
        setTabOrder(precedent, w);
        precedent = w;
    }
}

void FenetreTestPort::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
    }
}

void FenetreTestPort::keyPressEvent(QKeyEvent* event) {
    // Escape is the return button's, as a Cancel button would have it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        boutonRetour_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

QPoint PlaceHorsDe(const QRect& ecran, const QSize& cadre, const QRect& libre) {
    constexpr int Marge = 8;
    QRect r(QPoint(0, 0), cadre);
    r.moveCenter(ecran.center());
    if (libre.isEmpty() || !r.intersects(libre.adjusted(-Marge, -Marge, Marge, Marge))) {
        return r.topLeft();
    }
    if (const int haut = libre.top() - Marge - cadre.height(); haut >= ecran.top()) {
        r.moveTop(haut);
    } else if (const int bas = libre.bottom() + 1 + Marge;
               bas + cadre.height() <= ecran.bottom() + 1) {
        r.moveTop(bas);
    } else {
        r.moveTop(ecran.top());
    }
    return r.topLeft();
}

void FenetreTestPort::FormShow() {
    if (QScreen* ecran = parentWidget() ? parentWidget()->screen() : screen()) {
        // The frame's size: known once the window manager framed the window,
        // guessed the first time (a title bar and thin borders).
        QSize cadre = frameGeometry().size();
        if (cadre == size()) {
            cadre += QSize(8, 32);
        }
        move(PlaceHorsDe(ecran->availableGeometry(), cadre, ZoneLibre ? ZoneLibre() : QRect()));
    }
    portTest_ = etat_.AdressePort;
    QRadioButton* choisi = radioLPT1_;
    if (portTest_ == AdresseLPT2) {
        choisi = radioLPT2_;
    } else if (portTest_ == AdresseLPT3) {
        choisi = radioLPT3_;
    } else {
        portTest_ = AdresseLPT1;
    }
    {
        const QSignalBlocker bloque(choisi);
        choisi->setChecked(true);
    }
    AfficherSorties();
    AfficherEntrees();
    boutonRetour_->setFocus();
}

void FenetreTestPort::BRLPTClick(QRadioButton* sender) {
    if (sender == radioLPT1_) {
        portTest_ = AdresseLPT1;
    } else if (sender == radioLPT2_) {
        portTest_ = AdresseLPT2;
    } else if (sender == radioLPT3_) {
        portTest_ = AdresseLPT3;
    }
    AfficherSorties();
    AfficherEntrees();
}

void FenetreTestPort::CCB0a7Click() {
    std::uint8_t octet = 0;
    for (int bit = 7; bit >= 0; --bit) {
        if (casesSorties_[static_cast<std::size_t>(bit)]->isChecked()) {
            octet = static_cast<std::uint8_t>(octet | (1u << bit));
        }
    }
    LienParallele lien(port_, portTest_);
    const PriseDuBus prise(lien);        // for this click only
    port_.EcrirePort(portTest_, octet);  // all eight lines at once
    const std::uint8_t relu = port_.LirePort(portTest_);
    if (relu != octet) {
        AfficherSorties();
        Bip();
    }
}

void FenetreTestPort::BoutonLireEntreesClick() {
    AfficherEntrees();
}

void FenetreTestPort::BoutonTestPortPClick() {
    done(QDialog::Accepted);
}

void FenetreTestPort::AfficherSorties() {
    // Setting the boxes must not write the port box by box: only the user's
    // clicks do.
    LienParallele lien(port_, portTest_);
    const PriseDuBus prise(lien);
    const std::uint8_t v = port_.LirePort(portTest_);
    for (int bit = 7; bit >= 0; --bit) {
        QCheckBox* boite = casesSorties_[static_cast<std::size_t>(bit)];
        const QSignalBlocker bloque(boite);
        boite->setChecked(((v >> bit) & 1) != 0);
    }
}

void FenetreTestPort::AfficherEntrees() {
    LienParallele lien(port_, portTest_);
    const PriseDuBus prise(lien);
    const std::uint8_t s = port_.LirePort(static_cast<std::uint16_t>(portTest_ + 1));
    const std::array<QLabel*, 5> textes{texteErreur_, texteSelection_, textePapier_,
                                        texteAcquittement_, texteOccupe_};
    for (std::size_t i = 0; i < Entrees.size(); ++i) {
        const bool un = ((s >> Entrees[i].bit) & 1) != 0;
        textes[i]->setText(QString(Entrees[i].etiquette) +
                           (un != Entrees[i].inversee ? "[1]" : "[0]"));
    }
}

void FenetreTestPort::Bip() {
    QApplication::beep();
    emit BipEmis();
}

}  // namespace valdorne
