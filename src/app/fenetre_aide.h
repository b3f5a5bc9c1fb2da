#pragma once
// FenetreAide: the help text, shown in place of the main window.

#include <QPointer>
#include <QString>
#include <QWidget>

class QCloseEvent;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;

class FenetreAide : public QWidget {
    Q_OBJECT
  public:
    // A top-level of its own, deleted with `fenetrePrincipale`.
    explicit FenetreAide(QWidget* fenetrePrincipale);

    QPlainTextEdit* Memo1;
    QPushButton* BoutonRetour3;

  public slots:
    void BoutonRetour3Click();

  protected:
    void showEvent(QShowEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

  private:
    QPointer<QWidget> FenetrePrincipale;
};

namespace valdorne {

// The help text as the window shows it, the version filled in.
QString TexteAide();

// The text as written in texte_aide.cpp, UTF-8.
extern const char* const SourceTexteAide;

}  // namespace valdorne
