#pragma once
// FenetreSchema: the adapter's wiring diagram, shown in place of the main window,
// with a copy to the clipboard.

#include <QPointer>
#include <QWidget>

#include "app/schema_cablage.h"

class QLabel;
class QPushButton;
class QCloseEvent;
class QShowEvent;

class FenetreSchema : public QWidget {
    Q_OBJECT
  public:
    // The window is a top-level of its own (so it keeps a taskbar entry while
    // the main window is hidden) and is deleted with `fenetrePrincipale`.
    explicit FenetreSchema(QWidget* fenetrePrincipale);

    QLabel* Image1;
    QPushButton* BoutonCopierPP;
    QPushButton* BoutonRetour;

  public slots:
    void BoutonCopierPPClick();
    void BoutonRetourProg();

  protected:
    void showEvent(QShowEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

  private:
    QPointer<QWidget> FenetrePrincipale;
};
