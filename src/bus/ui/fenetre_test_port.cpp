#include "bus/ui/fenetre_test_port.h"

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
    setWindowTitle(QString::fromUtf8(" Test du port parallèle :"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(497, 264);
    setFont(PoliceMsSansSerif(11));
    Construire();
}

void FenetreTestPort::Construire() {
    // Left column: the port, then the outputs.
    GroupBox3 = new QGroupBox(QString::fromUtf8(" Port // concerné : "), this);
    GroupBox3->setObjectName("GroupBox3");
    GroupBox3->setGeometry(8, 8, 233, 92);
    BRLPT1 = new QRadioButton("LPT1 ($378 / $379)", GroupBox3);
    BRLPT2 = new QRadioButton("LPT2 ($278 / $279)", GroupBox3);
    BRLPT3 = new QRadioButton("LPT3 ($3BC / 3BD)", GroupBox3);
    int y = 22;
    for (auto [bouton, nom] :
         {std::pair{BRLPT1, "BRLPT1"}, std::pair{BRLPT2, "BRLPT2"}, std::pair{BRLPT3, "BRLPT3"}}) {
        bouton->setObjectName(nom);
        bouton->setGeometry(16, y, 200, 20);
        connect(bouton, &QRadioButton::clicked, this, [this, b = bouton] { BRLPTClick(b); });
        y += 22;
    }
    BRLPT1->setChecked(true);

    GroupBox2 = new QGroupBox(" Sorties : ", this);
    GroupBox2->setObjectName("GroupBox2");
    GroupBox2->setGeometry(8, 108, 233, 108);
    for (int bit = 7; bit >= 0; --bit) {
        const int x = 14 + (7 - bit) * 26;
        auto* nom = new QLabel(QString("B%1").arg(bit), GroupBox2);
        nom->setObjectName(QString("EtiquetteB%1").arg(bit));
        nom->setGeometry(x, 20, 24, 14);
        nom->setAlignment(Qt::AlignCenter);
        auto* broche = new QLabel(QString("(%1)").arg(bit + 2), GroupBox2);
        broche->setObjectName(QString("EtiquetteBroche%1").arg(bit + 2));
        broche->setGeometry(x, 34, 24, 14);
        broche->setAlignment(Qt::AlignCenter);
        // The caption is there for the name only; the width hides it.
        auto* boite = new QCheckBox(QString("B%1").arg(bit), GroupBox2);
        boite->setObjectName(QString("CCB%1").arg(bit));
        boite->setGeometry(x + 5, 52, 15, 17);
        connect(boite, &QCheckBox::clicked, this, &FenetreTestPort::CCB0a7Click);
        CCB[static_cast<std::size_t>(bit)] = boite;
    }
    StaticText8 = new QLabel(QString::fromUtf8("Case cochée = sortie mise à '1'"), GroupBox2);
    StaticText8->setObjectName("StaticText8");
    StaticText8->setGeometry(8, 80, 217, 16);
    StaticText8->setAlignment(Qt::AlignCenter);

    // Right column: the inputs.
    GroupBox1 = new QGroupBox(QString::fromUtf8(" Entrées : "), this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(256, 8, 233, 170);
    const QFont fixe = PoliceCourierNew(13);
    std::array<QLabel**, 5> textes{&txtError, &txtSelected, &txtPE, &txtAcknowledge, &txtBusy};
    const std::array<const char*, 5> noms{"txtError", "txtSelected", "txtPE", "txtAcknowledge",
                                          "txtBusy"};
    for (std::size_t i = 0; i < textes.size(); ++i) {
        auto* texte = new QLabel(QString(Entrees[i].etiquette) + "[0]", GroupBox1);
        texte->setObjectName(noms[i]);
        texte->setFont(fixe);
        texte->setGeometry(20, 24 + static_cast<int>(i) * 28, 200, 18);
        *textes[i] = texte;
    }

    BoutonLireEntrees = new QPushButton(QString::fromUtf8("Lire les entrées"), this);
    BoutonLireEntrees->setObjectName("BoutonLireEntrees");
    BoutonLireEntrees->setGeometry(256, 188, 233, 28);
    connect(BoutonLireEntrees, &QPushButton::clicked, this,
            &FenetreTestPort::BoutonLireEntreesClick);

    BoutonTestPortP = new QPushButton("&Retour au programme", this);
    BoutonTestPortP->setObjectName("BoutonTestPortP");
    BoutonTestPortP->setGeometry(168, 228, 161, 28);
    connect(BoutonTestPortP, &QPushButton::clicked, this, &FenetreTestPort::BoutonTestPortPClick);

    // Tab order as the controls read: ports, outputs, inputs, buttons.
    QWidget* precedent = BRLPT1;
    for (QWidget* w : std::initializer_list<QWidget*>{BRLPT2, BRLPT3, CCB[7], CCB[6], CCB[5],
                                                      CCB[4], CCB[3], CCB[2], CCB[1], CCB[0],
                                                      BoutonLireEntrees, BoutonTestPortP}) {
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
        BoutonTestPortP->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FenetreTestPort::FormShow() {
    if (QScreen* ecran = parentWidget() ? parentWidget()->screen() : screen()) {
        const QRect zone = ecran->availableGeometry();
        move(zone.center() - rect().center());
    }
    portTest_ = etat_.AdressePort;
    QRadioButton* choisi = BRLPT1;
    if (portTest_ == AdresseLPT2) {
        choisi = BRLPT2;
    } else if (portTest_ == AdresseLPT3) {
        choisi = BRLPT3;
    } else {
        portTest_ = AdresseLPT1;
    }
    {
        const QSignalBlocker bloque(choisi);
        choisi->setChecked(true);
    }
    AfficherSorties();
    AfficherEntrees();
    BoutonTestPortP->setFocus();
}

void FenetreTestPort::BRLPTClick(QRadioButton* sender) {
    if (sender == BRLPT1) {
        portTest_ = AdresseLPT1;
    } else if (sender == BRLPT2) {
        portTest_ = AdresseLPT2;
    } else if (sender == BRLPT3) {
        portTest_ = AdresseLPT3;
    }
    AfficherSorties();
    AfficherEntrees();
}

void FenetreTestPort::CCB0a7Click() {
    std::uint8_t octet = 0;
    for (int bit = 7; bit >= 0; --bit) {
        if (CCB[static_cast<std::size_t>(bit)]->isChecked()) {
            octet = static_cast<std::uint8_t>(octet | (1u << bit));
        }
    }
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
    const std::uint8_t v = port_.LirePort(portTest_);
    for (int bit = 7; bit >= 0; --bit) {
        QCheckBox* boite = CCB[static_cast<std::size_t>(bit)];
        const QSignalBlocker bloque(boite);
        boite->setChecked(((v >> bit) & 1) != 0);
    }
}

void FenetreTestPort::AfficherEntrees() {
    const std::uint8_t s = port_.LirePort(static_cast<std::uint16_t>(portTest_ + 1));
    const std::array<QLabel*, 5> textes{txtError, txtSelected, txtPE, txtAcknowledge, txtBusy};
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
