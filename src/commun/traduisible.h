// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Marks a French text of the window for the translation files without Qt:
// QT_TRANSLATE_NOOP("Context", "text") is the literal itself, which the
// window translates where it shows it (QT_TRANSLATE_N_NOOP when the
// translation has a singular and plural forms). The same spelling as Qt's
// own, so that the translation tools find both; identical when both are seen.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif
