// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the safety nets that keep a fault from losing data: the backup
// folder refused or pruned, two names of one command that are one file.
// The window's in French (namespace fenetre), the command line's in English
// (namespace cli).

#include <string>

#include "commun/fichiers_confondus.h"
#include "files/sauvegardes.h"

namespace valdorne::textes {

namespace fenetre {

// Why the backup folder was not used, with what to do; empty when it was.
std::string TexteRefusDossierSauvegardes(const Sauvegarde& sauvegarde);

// What the pruning removed ("3 sauvegardes anciennes retirées ..."); empty
// when it removed nothing.
std::string TexteElagage(const Elagage& elagage, const std::string& dossier);

// The status line after a read's copy: that it was not kept (the folder
// refused), or how many the pruning removed; empty when there is nothing to
// say. A few words: the line holds about twenty characters.
std::string TexteStatutCopie(const Sauvegarde& sauvegarde);

// Two names of the command that are one file, and what would be lost.
std::string TexteFichiersConfondus(const FichiersConfondus& confondus);

}  // namespace fenetre

namespace cli {

std::string TexteRefusDossierSauvegardes(const Sauvegarde& sauvegarde);
// "removed 3 older backups (96 KiB) ..."
std::string TexteElagage(const Elagage& elagage, const std::string& dossier);
std::string TexteFichiersConfondus(const FichiersConfondus& confondus);

}  // namespace cli

}  // namespace valdorne::textes
