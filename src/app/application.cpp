#include "app/application.h"

#include <QMessageBox>
#include <exception>

#include "app/session.h"

namespace valdorne {

ApplicationValdorne::ApplicationValdorne(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("valdorne"));
    setApplicationVersion(QStringLiteral(VALDORNE_VERSION));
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
    QMessageBox::critical(
        nullptr, QString::fromUtf8(TitreApplication),
        QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
}

}  // namespace valdorne
