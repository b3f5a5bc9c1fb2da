#pragma once
// The parallel port test window (modal).

#include <QDialog>

#include "buffer/etat_programme.h"
#include "bus/port.h"

namespace valdorne {

class TForm5 : public QDialog {
    Q_OBJECT
  public:
    TForm5(InterfacePort& port, EtatProgramme& etat, QWidget* parent);

  private:
    InterfacePort& port_;
    EtatProgramme& etat_;
};

}  // namespace valdorne
