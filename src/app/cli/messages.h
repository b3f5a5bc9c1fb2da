// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where valdorne-cli's words go. Errors and warnings go to standard error. The
// results (identify's report, "identical", the digests) go to standard output,
// unless standard output carries the command's data (read -, convert IN -):
// then they go to standard error as well, and the data stays clean.

#include <cstdio>
#include <string>

namespace valdorne::cli {

void Erreur(const std::string& message);         // "valdorne-cli: <message>"
void Avertissement(const std::string& message);  // "valdorne-cli: warning: <message>"

// Whether everything written to standard output so far reached it: flushed
// and checked after each write (ecrit: the writer's own result), and at the
// end of the run. The first failure is kept, with the reason it came with,
// and said once: "standard output: No space left on device".
bool SortieStandardIntacte(bool ecrit = true);

struct Canal {
    std::FILE* resultats = stdout;
    bool silencieux = false;  // -q: no summary
    bool bavard = false;      // -v: each step, on standard error

    // What the command was run for (identify's report, the differing
    // addresses, a --json document): always.
    void Rapport(const std::string& texte) const;
    // One line of summary ("identical (2048 bytes)", the digests): unless -q.
    void Bilan(const std::string& ligne) const;
    // One step, as it starts: with -v only.
    void Etape(const std::string& ligne) const;
};

}  // namespace valdorne::cli
