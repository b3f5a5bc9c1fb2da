#pragma once
// The help window.

#include <QWidget>

namespace valdorne {

class TForm4 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm4(QWidget* fenetrePrincipale);

  private:
    QWidget* principale_;
};

}  // namespace valdorne
