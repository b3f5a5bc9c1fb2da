#pragma once
// The wiring schematic window.

#include <QWidget>

namespace valdorne {

class TForm2 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm2(QWidget* fenetrePrincipale);

  private:
    QWidget* principale_;
};

}  // namespace valdorne
