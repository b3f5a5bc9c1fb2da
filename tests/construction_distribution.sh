#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's build for a distribution, as a packager types it: a plain CMake
# Release build with CMake's default generator, then an install into a staging
# root. It must build the two programs only, print no compiler warning, and
# leave programs that take the C++ runtime from the system.
set -uo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT

echec() {
    echo "$*"
    exit 1
}

cmake -S "$source" -B "$dossier/build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    >"$dossier/configure.log" 2>&1 || { cat "$dossier/configure.log"; echec "configure failed"; }
cmake --build "$dossier/build" -j "$(nproc)" >"$dossier/build.log" 2>&1 ||
    { tail -40 "$dossier/build.log"; echec "the build failed"; }
if grep -q "warning:" "$dossier/build.log"; then
    grep -A4 "warning:" "$dossier/build.log" | head -60
    echec "the Release build printed $(grep -c 'warning:' "$dossier/build.log") warning(s)"
fi
DESTDIR="$dossier/racine" cmake --install "$dossier/build" >"$dossier/install.log" 2>&1 ||
    { cat "$dossier/install.log"; echec "the install failed"; }

for programme in valdorne valdorne-cli; do
    binaire="$dossier/racine/usr/bin/$programme"
    [ -x "$binaire" ] || echec "usr/bin/$programme is not installed"
    readelf -d "$binaire" | grep -q 'NEEDED.*libstdc++\.so' ||
        echec "$programme does not link the C++ runtime dynamically"
done
tests=$(find "$dossier/build" -maxdepth 2 -type f -executable \( -name 'test_*' -o -name 'bench_*' \))
[ -z "$tests" ] || echec "tests or benchmarks were built: $tests"
echo "Release build: the two programs, no warning, installed"
