// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: an exception that escapes an event handler is shown
// in the standard box and the loop goes on, as for a handler that failed.

#include <QApplication>
#include <memory>
#include <string_view>

#include "app/langue_fenetre.h"

namespace valdorne {

class ApplicationValdorne : public QApplication {
    Q_OBJECT
  public:
    ApplicationValdorne(int& argc, char** argv);
    bool notify(QObject* destinataire, QEvent* evenement) override;

    static void MontrerException(std::string_view message);

    // French from the start; the options may choose another language before
    // the first window is built.
    void ChoisirLangue(std::string_view langue);

  private:
    std::unique_ptr<TraductionFenetre> langue_;
};

}  // namespace valdorne
