// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the modal windows a command opens, so that a command ending on a
// message box runs to its end inside a test. Each box is recorded as it was
// shown, the test may look at the world while it is open, then OK is pressed.
// Another modal window goes to `autreFenetre`; whatever is still open after
// the guard delay is closed and fails the test, so nothing ever hangs. A
// question is answered with reponseQuestion.

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace valdorne::test {

struct BoiteVue {
    std::string texte;
    std::string titre;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QMessageBox::StandardButtons boutons;
    QWidget* parent = nullptr;
};

class RepondeurBoites {
  public:
    static constexpr int GardeMs = 5000;

    RepondeurBoites() {
        sonde_.setInterval(2);
        QObject::connect(&sonde_, &QTimer::timeout, [this] { Sonder(); });
        sonde_.start();
    }

    std::vector<BoiteVue> boites;
    // While a message box is open, before OK is pressed.
    std::function<void(const BoiteVue&)> pendant;
    // The button pressed in a box that has no OK button (a question).
    QMessageBox::StandardButton reponseQuestion = QMessageBox::NoButton;
    // A modal window other than a message box; it should close it.
    std::function<void(QWidget*)> autreFenetre;

  private:
    void Sonder() {
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr || !w->isVisible()) {
            enCours_.clear();
            return;
        }
        if (w != enCours_) {
            enCours_ = w;
            depuis_.start();
            if (auto* m = qobject_cast<QMessageBox*>(w)) {
                boites.push_back({m->text().toStdString(), m->windowTitle().toStdString(),
                                  m->icon(), m->standardButtons(), m->parentWidget()});
                if (pendant) {
                    pendant(boites.back());
                }
                if (QAbstractButton* ok = m->button(QMessageBox::Ok)) {
                    ok->click();
                } else if (QAbstractButton* r = m->button(reponseQuestion)) {
                    r->click();
                } else {
                    ADD_FAILURE() << "message box without an OK button, or a question not expected";
                    m->reject();
                }
            } else if (autreFenetre) {
                autreFenetre(w);
            }
            if (!w->isVisible()) {
                enCours_.clear();  // the next box may reuse the same address
            }
            return;
        }
        if (depuis_.elapsed() > GardeMs) {
            ADD_FAILURE() << "modal window left open: " << w->objectName().toStdString() << " "
                          << w->windowTitle().toStdString();
            w->close();
            enCours_.clear();
        }
    }

    QTimer sonde_;
    QPointer<QWidget> enCours_;
    QElapsedTimer depuis_;
};

}  // namespace valdorne::test
