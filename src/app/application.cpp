// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include <QMessageBox>
#include <exception>

#include "app/boite_message.h"
#include "app/langue_fenetre.h"
#include "app/session.h"

namespace valdorne {

ApplicationValdorne::ApplicationValdorne(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("valdorne"));
    setApplicationVersion(QStringLiteral(VALDORNE_VERSION));
    // The window speaks French whatever the system's language, unless
    // --language says otherwise.
    ChoisirLangue(LangueSource);
}

void ApplicationValdorne::ChoisirLangue(std::string_view langue) {
    langue_.reset();  // one language at a time
    langue_ = std::make_unique<TraductionFenetre>(langue);
}

bool ApplicationValdorne::notify(QObject* destinataire, QEvent* evenement) {
    try {
        return QApplication::notify(destinataire, evenement);
    } catch (const std::exception& e) {
        MontrerException(e.what());
    } catch (...) {
        MontrerException("Unknown exception");
    }
    return false;
}

void ApplicationValdorne::MontrerException(std::string_view message) {
    QMessageBox boite(QMessageBox::Critical, Traduit("Application", TitreApplication),
                      QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())),
                      QMessageBox::Ok);
    ElargirPourLeTitre(boite);
    boite.exec();
}

}  // namespace valdorne
