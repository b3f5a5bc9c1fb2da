// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh working folder for the life of a test: the main window reads and
// writes its settings file in the working folder, and no test may leave one
// in the source or build tree, nor find one that an earlier test left. Qt's
// file dialog keeps its own state in the user's configuration folder: during
// the test that is a hidden folder in here, not the tester's.

#include <QDir>
#include <QTemporaryDir>
#include <string>

namespace valdorne::test {

class DossierTravail {
  public:
    DossierTravail()
        : ancien_(QDir::currentPath()), ancienneConfiguration_(qgetenv("XDG_CONFIG_HOME")) {
        QDir::setCurrent(dossier_.path());
        qputenv("XDG_CONFIG_HOME", dossier_.filePath(".config").toLocal8Bit());
    }
    ~DossierTravail() {
        QDir::setCurrent(ancien_);
        if (ancienneConfiguration_.isEmpty()) {
            qunsetenv("XDG_CONFIG_HOME");
        } else {
            qputenv("XDG_CONFIG_HOME", ancienneConfiguration_);
        }
    }
    DossierTravail(const DossierTravail&) = delete;
    DossierTravail& operator=(const DossierTravail&) = delete;

    std::string Chemin(const char* nom) const { return dossier_.filePath(nom).toStdString(); }
    QString Dossier() const { return dossier_.path(); }

  private:
    QTemporaryDir dossier_;
    QString ancien_;
    QByteArray ancienneConfiguration_;
};

}  // namespace valdorne::test
