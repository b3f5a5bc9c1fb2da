// The main window's device and port commands. Each runs the window-free
// command on the window's port with the window as its screen, then does what
// only the window can: mark the menu item of the port chosen.
#include <QAction>
#include <QDialog>
#include <string>

#include "app/fenetre_principale.h"
#include "bus/autodetection.h"
#include "eeprom/commandes.h"

namespace valdorne {

namespace {

bool Nomme(const QObject* objet, const char* a, const char* b) {
    return objet != nullptr &&
           (objet->objectName() == QLatin1String(a) || objet->objectName() == QLatin1String(b));
}

std::string ItemLPT(int numero) {
    return "OptionLPT" + std::to_string(numero);
}

}  // namespace

void FenetrePrincipale::ConnecterPeripherique() {
    ConnecterCommande("LectureMemoire", [this](QObject* e) { LectureMemoire(e); });
    ConnecterCommande("ProgrammerMemoire", [this](QObject* e) { ProgrammerMemoire(e); });
    ConnecterCommande("Comparer", [this](QObject* e) { Comparer(e); });
    ConnecterCommande("LPTactif", [this](QObject* e) { LPTactif(e); });
    ConnecterCommande("AutodetectionClick", [this](QObject* e) { AutodetectionClick(e); });
    ConnecterCommande("TestduportparalleleClick",
                      [this](QObject* e) { TestduportparalleleClick(e); });
}

void FenetrePrincipale::LectureMemoire(QObject* /*emetteur*/) {
    valdorne::LectureMemoire(etat_, programmateur_.Port(), *this);
}

void FenetrePrincipale::ProgrammerMemoire(QObject* emetteur) {
    if (Nomme(emetteur, "BoutonProgMem", "OptionProgramMem")) {
        valdorne::ProgrammerMemoire(etat_, programmateur_.Port(), *this,
                                    CibleProgrammation::Memoire);
    } else if (Nomme(emetteur, "BoutonProgOctet", "OptionProgramOctet")) {
        valdorne::ProgrammerMemoire(etat_, programmateur_.Port(), *this,
                                    CibleProgrammation::OctetSelectionne);
    }
}

void FenetrePrincipale::Comparer(QObject* /*emetteur*/) {
    valdorne::Comparer(etat_, programmateur_.Port(), *this);
}

void FenetrePrincipale::LPTactif(QObject* emetteur) {
    int numero = 0;
    for (int n = 1; n <= 3; ++n) {
        if (emetteur != nullptr && emetteur == Action(ItemLPT(n))) {
            numero = n;
        }
    }
    if (numero != 0) {
        Action(ItemLPT(numero))->setChecked(true);
    }
    valdorne::LPTactif(numero, etat_, *this);
    // Closing the window powers the adapter down on this port.
    programmateur_.ChangerAdressePort(etat_.AdressePort);
}

void FenetrePrincipale::AutodetectionClick(QObject* /*emetteur*/) {
    // The item is marked once the box has been closed, as the command returns.
    const int trouve = valdorne::AutodetectionClick(programmateur_.Port(), etat_, *this);
    if (trouve != 0) {
        Action(ItemLPT(trouve))->setChecked(true);
    }
    programmateur_.ChangerAdressePort(etat_.AdressePort);
}

void FenetrePrincipale::TestduportparalleleClick(QObject* /*emetteur*/) {
    if (testPort_ != nullptr) {
        testPort_->exec();  // modal over this window, on its own PortTest
    }
}

}  // namespace valdorne
