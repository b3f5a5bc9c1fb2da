#pragma once
// A fresh working folder for the life of a test: the main window reads and
// writes its settings file in the working folder, and no test may leave one
// in the source or build tree, nor find one that an earlier test left.

#include <QDir>
#include <QTemporaryDir>
#include <string>

namespace valdorne::test {

class DossierTravail {
  public:
    DossierTravail() : ancien_(QDir::currentPath()) { QDir::setCurrent(dossier_.path()); }
    ~DossierTravail() { QDir::setCurrent(ancien_); }
    DossierTravail(const DossierTravail&) = delete;
    DossierTravail& operator=(const DossierTravail&) = delete;

    std::string Chemin(const char* nom) const { return dossier_.filePath(nom).toStdString(); }
    QString Dossier() const { return dossier_.path(); }

  private:
    QTemporaryDir dossier_;
    QString ancien_;
};

}  // namespace valdorne::test
