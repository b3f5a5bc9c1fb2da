// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/langue_fenetre.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <algorithm>
#include <stdexcept>

#include "textes/traduction.h"

namespace valdorne {

namespace {

const QString DossierTraductions = QStringLiteral(":/traductions");

std::string TraduireQt(const char* contexte, const char* source, int nombre) {
    return QCoreApplication::translate(contexte, source, nullptr, nombre).toStdString();
}

QLocale LocaleDe(std::string_view code) {
    return QLocale(QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())));
}

}  // namespace

std::vector<std::string> LanguesDisponibles() {
    std::vector<std::string> codes{std::string(LangueSource)};
    const QStringList fichiers =
        QDir(DossierTraductions)
            .entryList({QStringLiteral("valdorne_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& f : fichiers) {
        codes.push_back(f.mid(9, f.size() - 9 - 3).toStdString());  // valdorne_LANG.qm
    }
    return codes;
}

bool LangueDisponible(std::string_view code) {
    const std::vector<std::string> codes = LanguesDisponibles();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

QString Traduit(const char* contexte, std::string_view source, int nombre) {
    // A view of a table's literal, but maybe not only: copied to end it.
    const std::string texte(source);
    return QCoreApplication::translate(contexte, texte.c_str(), nullptr, nombre);
}

TraductionFenetre::TraductionFenetre(std::string_view code) {
    const QLocale locale = LocaleDe(code);
    QLocale::setDefault(locale);
    if (code != LangueSource) {
        // Carried by the program: a build without it is broken, not a
        // French window to be shown in its place.
        const QString nom =
            QStringLiteral("valdorne_") + QString::fromUtf8(code.data(), code.size());
        if (!fenetre_.load(nom, DossierTraductions)) {
            throw std::runtime_error("the program carries no translation named " +
                                     std::string(code));
        }
        fenetreInstallee_ = QCoreApplication::installTranslator(&fenetre_);
    }
    // Qt's own texts, from the system's translations where they are installed
    // (Qt speaks English by itself).
    if (qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qtInstallee_ = QCoreApplication::installTranslator(&qt_);
    }
    textes::InstallerTraducteur(&TraduireQt);
}

TraductionFenetre::~TraductionFenetre() {
    textes::InstallerTraducteur(nullptr);
    if (fenetreInstallee_) {
        QCoreApplication::removeTranslator(&fenetre_);
    }
    if (qtInstallee_) {
        QCoreApplication::removeTranslator(&qt_);
    }
    QLocale::setDefault(LocaleDe(LangueSource));
}

}  // namespace valdorne
