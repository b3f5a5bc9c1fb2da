// SPDX-License-Identifier: GPL-3.0-or-later
#include "commun/ui/polices.h"

#include <QStringList>

namespace valdorne {

// Qt keeps one substitution table for the whole process, so an entry added here serves every later
// font asking for that name.
void InstallerSubstitutionsPolices() {
    // insertSubstitution appends, so guard against piling up duplicates.
    if (!QFont::substitutes(QStringLiteral("MS Sans Serif")).contains("Liberation Sans")) {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                                  QStringLiteral("Liberation Sans"));
    }
    if (!QFont::substitutes(QStringLiteral("Courier New")).contains("Liberation Mono")) {
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    }
}

QFont PoliceMsSansSerif(int pixels, bool gras) {
    // Done at each request, so callers need no set-up call first.
    InstallerSubstitutionsPolices();
    QFont police(QStringLiteral("MS Sans Serif"));
    // The hint guides Qt's choice when neither the named face nor its substitute is installed.
    police.setStyleHint(QFont::SansSerif);
    // pixels must be above 0; Qt ignores other sizes with a warning.
    police.setPixelSize(pixels);
    police.setBold(gras);
    return police;
}

QFont PoliceCourierNew(int pixels, bool gras) {
    InstallerSubstitutionsPolices();
    QFont police(QStringLiteral("Courier New"));
    police.setStyleHint(QFont::TypeWriter);
    police.setFixedPitch(true);
    police.setPixelSize(pixels);
    police.setBold(gras);
    return police;
}

}  // namespace valdorne
