// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line's words for the serial numbers, the counter and the log.

#include <optional>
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

// --serial-last TEXT refused (empty when it was read and fits the serial).
std::string DerniereRefuseeAnglais(const std::string& texte, const LectureDerniere& lue,
                                   const Serie& serie);

// After a log refused a line once the chip was touched: the line itself, so
// that it can be put in by hand.
std::string LigneNonJournaliseeAnglais(const std::string& ligne);

// Why the production options do not go with the command `commande`.
std::string RefusOptionsProductionAnglais(RefusOptionsProduction refus,
                                          const std::string& commande);

// --serial TEXT refused: "--serial TEXT: " and why.
std::string SerieRefuseeAnglais(const std::string& texte, RefusSerie refus, const Serie& serie,
                                int tailleMemoire);

// The steps and the summary of a write with a serial.
std::string EtapeCompteurAnglais(const std::string& chemin);
std::string EtapeSerieAnglais(const Serie& serie, std::uint64_t valeur);
// With the block's last value given, the line says when the block is nearly
// used up (SeuilFinDeBloc values or fewer left after this one) or used up.
std::string BilanSerieAnglais(const Serie& serie, std::uint64_t valeur, std::uint64_t suivante,
                              std::optional<std::uint64_t> derniere = std::nullopt);
std::string AttenteCompteurAnglais(const std::string& chemin);
std::string AttenteCompteurInterrompueAnglais(const std::string& commande);

// The log's one-word result.
std::string MotIssue(IssueCommande issue);

// The word for a format, as --serial takes it: be, le, dec, hex, mac.
std::string NomFormatSerie(FormatSerie format);

}  // namespace valdorne::textes
