// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/langue_fenetre.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <stdexcept>

#include "textes/traduction.h"

namespace valdorne {

namespace {

std::string TraduireQt(const char* contexte, const char* source, int nombre) {
    return QCoreApplication::translate(contexte, source, nullptr, nombre).toStdString();
}

QLocale LocaleDe(LangueFenetre langue) {
    return langue == LangueFenetre::Anglais ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                            : QLocale(QLocale::French, QLocale::France);
}

}  // namespace

QString Traduit(const char* contexte, std::string_view source, int nombre) {
    // A view of a table's literal, but maybe not only: copied to end it.
    const std::string texte(source);
    return QCoreApplication::translate(contexte, texte.c_str(), nullptr, nombre);
}

std::optional<LangueFenetre> LangueDuCode(std::string_view code) {
    if (code == "fr") {
        return LangueFenetre::Francais;
    }
    if (code == "en") {
        return LangueFenetre::Anglais;
    }
    return std::nullopt;
}

TraductionFenetre::TraductionFenetre(LangueFenetre langue) : langue_(langue) {
    const QLocale locale = LocaleDe(langue);
    QLocale::setDefault(locale);
    if (langue != LangueFenetre::Francais) {
        // Carried by the program: a build without it is broken, not a
        // French window to be shown in its place.
        if (!fenetre_.load(locale, QStringLiteral("valdorne"), QStringLiteral("_"),
                           QStringLiteral(":/traductions"))) {
            throw std::runtime_error("the window's translation for " + locale.name().toStdString() +
                                     " is missing from the program");
        }
        fenetreInstallee_ = QCoreApplication::installTranslator(&fenetre_);
    }
    // Qt speaks English by itself; its French comes from the system's
    // translations, where they are installed.
    if (langue == LangueFenetre::Francais &&
        qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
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
    QLocale::setDefault(LocaleDe(LangueFenetre::Francais));
}

}  // namespace valdorne
