// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// While a device command holds the bus, the window's own thread runs it and
// lets the event loop turn now and then from the progress (the bar, the status
// line and the clock stay alive). This filter, on the whole application for
// that time, keeps every key and click out but Escape and a click on the stop
// button, and keeps the windows from closing: nothing can start another
// command, change the buffer or the type under the one that runs.

#include <QObject>
#include <functional>

class QWidget;

namespace valdorne {

class GardeCommande : public QObject {
    Q_OBJECT
  public:
    // arreter: what Escape does (the button's own click does the same).
    GardeCommande(QWidget* boutonArreter, std::function<void()> arreter);
    ~GardeCommande() override;

    void Activer();
    void Desactiver();
    bool Active() const { return active_; }

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    QWidget* bouton_;
    std::function<void()> arreter_;
    bool active_ = false;
};

}  // namespace valdorne
