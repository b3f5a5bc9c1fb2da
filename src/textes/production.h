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

// Why the production options do not go with the command `commande`.
std::string RefusOptionsProductionAnglais(RefusOptionsProduction refus,
                                          const std::string& commande);

// --serial TEXT refused: "--serial TEXT: " and why.
std::string SerieRefuseeAnglais(const std::string& texte, RefusSerie refus, const Serie& serie,
                                int tailleMemoire);

// The steps and the summary of a write with a serial.
std::string EtapeCompteurAnglais(const std::string& chemin);
std::string EtapeSerieAnglais(const Serie& serie, std::uint64_t valeur);
std::string BilanSerieAnglais(const Serie& serie, std::uint64_t valeur, std::uint64_t suivante);
std::string AttenteCompteurInterrompueAnglais(const std::string& commande);

// The log's one-word result.
std::string MotIssue(IssueCommande issue);

// The word for a format, as --serial takes it: be, le, dec, hex, mac.
std::string NomFormatSerie(FormatSerie format);

}  // namespace valdorne::textes
