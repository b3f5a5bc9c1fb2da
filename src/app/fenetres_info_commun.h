#pragma once
// What the schematic, about and help windows have in common: a fixed client
// area, minimise as the only title-bar button, the dialog font, and a place in
// the middle of the screen each time they are shown.

#include "commun/ui/polices.h"

#include <QFont>
#include <QSize>
#include <QString>

class QCloseEvent;
class QWidget;

namespace valdorne {

void PreparerFenetreInformation(QWidget* fenetre, const QString& titre, QSize client);

// Centres the window on the screen of `reference` (its own screen when null).
void CentrerSurEcran(QWidget* fenetre, const QWidget* reference);

// The window manager can close a window that has no close box (Alt+F4). With
// the main window hidden that would leave nothing on screen, and the program
// would end without its shutdown. True when the close was refused and the
// caller must run its return button instead.
bool RetourSurFermeture(const QWidget* fenetre, QCloseEvent* evenement);

}  // namespace valdorne
