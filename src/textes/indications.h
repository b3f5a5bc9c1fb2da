// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's words for finding one's way: a read that wrapped round a
// smaller chip, the go-to dialog and why an address cannot be gone to, the
// recent files, the I2C bus in use. The constants are translated where the
// window shows them (context "Indications"), the functions' words here.

#include <string>
#include <string_view>

#include "buffer/saisie_adresse.h"
#include "eeprom/catalogue.h"
#include "eeprom/identification.h"
#include "textes/traduction.h"

namespace valdorne::textes::fenetre {

// A size as the type list shows it: "256 o", "2 ko".
std::string TailleCourte(int octets);

// The status line after such a read (a few words: "Répété tous les 2 ko"),
// and the whole sentence, for the status line's hint.
std::string StatutRepetition(const RepetitionLecture& repetition);
std::string Repetition(const RepetitionLecture& repetition, const EntreeMemoire& type);

inline constexpr std::string_view TitreAllerAdresse =
    QT_TRANSLATE_NOOP("Indications", " Aller à l'adresse...");
inline constexpr std::string_view LegendeAllerAdresse =
    QT_TRANSLATE_NOOP("Indications", "Adresse &hexadécimale :");
inline constexpr std::string_view BoutonOK = QT_TRANSLATE_NOOP("Indications", "OK");
// What the dialog says under the address: the memory's range while the text
// is one of its addresses or nothing yet, otherwise why it is refused.
std::string IndicationAdresse(RefusAdresse refus, int tailleMemoire);

// A recent file that is not there any more.
std::string FichierRecentDisparu(std::string_view chemin);
inline constexpr std::string_view TitreFichierRecentDisparu =
    QT_TRANSLATE_NOOP("Indications", "Erreur d'ouverture...");

// The bus and 7-bit address the device commands use: "Bus /dev/i2c-1, adresse $50".
std::string BusI2cUtilise(std::string_view chemin, int adresse);
inline constexpr std::string_view BulleBusI2c = QT_TRANSLATE_NOOP(
    "Indications",
    "Les commandes de la mémoire passent par ce bus I2C du noyau, vers la puce à cette "
    "adresse (7 bits).");
inline constexpr std::string_view BulleCh341aUtilise = QT_TRANSLATE_NOOP(
    "Indications",
    "Les commandes de la mémoire passent par ce programmateur USB, vers la puce à cette "
    "adresse (7 bits).");

}  // namespace valdorne::textes::fenetre
