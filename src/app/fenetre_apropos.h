#pragma once
// The about box.

#include <QWidget>

namespace valdorne {

class TForm3 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm3(QWidget* fenetrePrincipale);

  private:
    QWidget* principale_;
};

}  // namespace valdorne
