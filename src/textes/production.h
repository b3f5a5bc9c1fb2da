// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line's words for the serial numbers, the counter and the log.

#include <string>

#include "files/production.h"

namespace valdorne::textes {

// Why --serial TEXT is refused, after "--serial TEXT: ".
std::string RefusSerieAnglais(RefusSerie refus, const Serie& serie, int tailleMemoire);

// Why the counter file at chemin cannot be used or stepped.
std::string RefusCompteurAnglais(const EtatCompteur& etat, const std::string& chemin,
                                 const Serie& serie, std::uint64_t valeur);

// Why a line could not be added to the log at chemin.
std::string RefusJournalAnglais(const EtatJournal& etat, const std::string& chemin);

// The log's one-word result.
std::string MotIssue(IssueCommande issue);

// The word for a format, as --serial takes it: be, le, dec, hex, mac.
std::string NomFormatSerie(FormatSerie format);

}  // namespace valdorne::textes
