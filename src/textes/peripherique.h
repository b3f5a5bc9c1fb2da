// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the device commands' results: the window's French (its status
// texts, box captions and box texts) and the command line's English.

#include <cstdint>
#include <string>
#include <string_view>

#include "bus/autodetection.h"
#include "bus/pilotage_adaptateur.h"
#include "eeprom/commandes.h"
#include "eeprom/ecriture.h"
#include "eeprom/identification.h"
#include "textes/traduction.h"

namespace valdorne::textes::fenetre {

// Titles and status texts, translated where they are shown (context "Peripherique").

inline constexpr std::string_view TitreLecture =
    QT_TRANSLATE_NOOP("Peripherique", "Attention, erreur de lecture !");
inline constexpr std::string_view StatutLecture =
    QT_TRANSLATE_NOOP("Peripherique", "Lecture de la mémoire...");
inline constexpr std::string_view TitreProgrammationMemoire =
    QT_TRANSLATE_NOOP("Peripherique", "Programmation de la mémoire :");
inline constexpr std::string_view TitreProgrammationOctet =
    QT_TRANSLATE_NOOP("Peripherique", "Programmation d'un octet :");
inline constexpr std::string_view StatutProgrammation =
    QT_TRANSLATE_NOOP("Peripherique", "Programmation en cours");
// The whole-memory programming's read of the chip, before its first write.
inline constexpr std::string_view StatutLectureAvantProgrammation =
    QT_TRANSLATE_NOOP("Peripherique", "Lecture avant écriture...");
inline constexpr std::string_view StatutProgrammationFinie =
    QT_TRANSLATE_NOOP("Peripherique", "Programmation terminée");
inline constexpr std::string_view TitreComparaison =
    QT_TRANSLATE_NOOP("Peripherique", "Comparaison Buffer / Mémoire :");
inline constexpr std::string_view StatutComparaison =
    QT_TRANSLATE_NOOP("Peripherique", "Comparaison en cours...");
inline constexpr std::string_view StatutComparaisonFinie =
    QT_TRANSLATE_NOOP("Peripherique", "Comparaison terminée");
inline constexpr std::string_view TitreAutodetectionEchec =
    QT_TRANSLATE_NOOP("Peripherique", "Autodétection du Port // :");
inline constexpr std::string_view TitreAutodetectionTrouve =
    QT_TRANSLATE_NOOP("Peripherique", "Adresse du port actif :");

// The read's box: only when the chip did not answer; empty otherwise.
std::string TexteLecture(const ResultatLecture& r);
// The programming's box, after the last write made (a selection outside the
// memory wrote nothing, so it is no success either).
std::string TexteProgrammation(ResultatEcriture resultat);
// The whole-memory programming's box when the chip read first repeats below
// the type's size (PuceTropPetite): the size seen, the likely type, nothing written.
std::string TexteMemoirePlusPetite(const RepetitionLecture& vue, const EntreeMemoire& type);
// What the chip holds after a programming that a failed port or bus stopped:
// the addresses with the new content, the page that may be garbled.
std::string EtatPuceApresPanne(const BilanPlages& bilan);
// The comparison's box: the count of differences, or the chip that did not answer.
std::string TexteComparaison(const ResultatComparaison& r);
// The autodetection's box: the port found (Trouve), or why none was.
std::string TexteAutodetection(const Autodetection& d);

}  // namespace valdorne::textes::fenetre

namespace valdorne::textes::cli {

// A read whose chip did not answer, on the parallel adapter.
std::string PuceMuetteAdaptateur();

// The same on a kernel I2C bus, at premiere and the blocs - 1 addresses after
// it: the chip, its bus and its address are what to check.
std::string PuceMuetteBus(const std::string& bus, int premiere, int blocs);

// What the chip holds after a write that did not end well, from its bilan:
// the addresses with the new content, the write a stop let finish, the page
// that may hold neither its old nor its new bytes, the rest as it was, and
// where the backup is. parPages: page writes (else byte by byte), unite:
// their size.
std::string EtatPuce(const BilanPlages& bilan, bool parPages, int unite,
                     const std::string& sauvegarde);
// A programming that ended on a refused write (Bilan.Resultat): "the memory
// does not answer: ..." or "programming stopped at ...", then EtatPuce.
std::string EchecProgrammation(const BilanPlages& bilan, bool parPages, int unite,
                               const std::string& sauvegarde);
// Where a write's backup went, for a message: "; its old content is in PATH",
// or "; no backup was made" (sauvegarde empty).
std::string OuEstLAncien(const std::string& sauvegarde);
// A programming cut short by a stop: how far it went, then EtatPuce.
std::string ProgrammationInterrompue(const BilanPlages& bilan, bool parPages, int unite,
                                     const std::string& sauvegarde);
// "write: programmed 3 of 128 pages", once a programming ended well.
std::string PagesProgrammees(int programmees, int total, bool parPages);

// verify's report in text, at most `montrees` differences listed, the count last.
std::string RapportComparaison(const ResultatComparaison& r, int montrees);
// "verify: identical (2048 bytes)".
std::string ComparaisonIdentique(const ResultatComparaison& r);

// The measure, and the phases the class needs, in two lines for -v.
std::string DecrireTempsBus(const PilotageAdaptateur& lien);

// 8192 -> "8,192", as the messages write counts.
std::string Milliers(int n);
// "1 byte", "2 bytes".
std::string Octets(int nombre);

}  // namespace valdorne::textes::cli
