#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every package that scripts/install-deps.sh would install is one that apt knows:
# a misspelt or renamed name fails the whole install on a newcomer's machine, where
# no package is there yet to hide it. Exit 77 (skipped) without apt's lists.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)

if ! command -v apt-cache >/dev/null || ! compgen -G '/var/lib/apt/lists/*_Packages*' >/dev/null; then
    echo "no apt package lists here"
    exit 77
fi

# A name apt has a candidate for; one that only some package provides has none,
# and apt-get refuses to install it.
installables=$(for usage in window test fuzz; do
    bash "$racine/scripts/install-deps.sh" --list "$usage"
done | sort -u | xargs apt-cache policy 2>/dev/null | awk '
    /^[^ ].*:$/ { nom = substr($0, 1, length($0) - 1) }
    /^  Candidate: / && $2 != "(none)" { print nom }')

inconnus=()
declare -A vus
for usage in window test fuzz; do
    while read -r p; do
        [ -n "${vus[$p]:-}" ] && continue
        vus[$p]=1
        grep -qxF "$p" <<<"$installables" || inconnus+=("$p ($usage)")
    done < <(bash "$racine/scripts/install-deps.sh" --list "$usage")
done

if [ ${#inconnus[@]} -gt 0 ]; then
    echo "unknown to apt: ${inconnus[*]}"
    exit 1
fi
