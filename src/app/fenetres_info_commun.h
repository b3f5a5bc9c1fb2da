// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the schematic, about and help windows have in common: a top-level of
// their own with a fixed client area, minimise as the only title-bar button
// and the dialog font; shown in place of the main window, in the middle of the
// screen with the return button focused, and left through that button only.

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <initializer_list>

class QCloseEvent;
class QPushButton;
class QShowEvent;

namespace valdorne {

class FenetreInformation : public QWidget {
    Q_OBJECT
  public:
    // A top-level of its own (so it keeps a taskbar entry while the main
    // window is hidden), deleted with `fenetrePrincipale`.
    FenetreInformation(QWidget* fenetrePrincipale, const char* nomObjet, const QString& titre,
                       QSize client);

    QPushButton* BoutonRetour = nullptr;

  protected:
    // The window's return button, pressed by each of `touches` too.
    void DefinirRetour(QPushButton* bouton, std::initializer_list<Qt::Key> touches);
    // What the return button does: the main window first, so that the screen
    // is never left empty, then this one hidden.
    void RetourAuProgramme();

    void showEvent(QShowEvent* evenement) override;
    // The window manager can close a window that has no close box (Alt+F4).
    // With the main window hidden that would leave nothing on screen and end
    // the program without its shutdown: a close request is the return button.
    void closeEvent(QCloseEvent* evenement) override;

    QPointer<QWidget> FenetrePrincipale;
};

// Centres the window on the screen of `reference` (its own screen when null).
void CentrerSurEcran(QWidget* fenetre, const QWidget* reference);

}  // namespace valdorne
