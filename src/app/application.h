// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: an exception that escapes an event handler is shown
// in the standard box and the loop goes on, as for a handler that failed.

#include <QApplication>
#include <QTranslator>
#include <string_view>

namespace valdorne {

class ApplicationValdorne : public QApplication {
    Q_OBJECT
  public:
    ApplicationValdorne(int& argc, char** argv);
    bool notify(QObject* destinataire, QEvent* evenement) override;

    static void MontrerException(std::string_view message);

  private:
    QTranslator traductionQt_;
};

}  // namespace valdorne
