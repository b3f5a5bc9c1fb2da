#pragma once
// FenetreAPropos: the about box, shown in place of the main window.

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

class QCloseEvent;
class QLabel;
class QPushButton;
class QShowEvent;

class FenetreAPropos : public QWidget {
    Q_OBJECT
  public:
    // A top-level of its own, deleted with `fenetrePrincipale`.
    explicit FenetreAPropos(QWidget* fenetrePrincipale);

    QLabel* StaticText1;
    QLabel* Image1;
    QLabel* Image2;
    QLabel* StaticText2;
    QLabel* StaticText3;
    QLabel* StaticText6;
    QLabel* StaticText4;
    QPushButton* BoutonRetour2;

  public slots:
    void BoutonRetour2Click();

  protected:
    void showEvent(QShowEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

  private:
    QPointer<QWidget> FenetrePrincipale;
};

namespace valdorne {

// A 179 x 159 colour picture of an 8-pin DIP chip bearing `marquage` and,
// smaller, `lot` on its back.
QImage DessinerPhotoCircuit(const QString& marquage, const QString& lot);

}  // namespace valdorne
