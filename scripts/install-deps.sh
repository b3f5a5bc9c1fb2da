#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages one use of the source needs, and nothing more:
#   install-deps.sh window   to build and start the window (make run)
#   install-deps.sh test     the window's, and what the tests and benchmarks run (make test)
#   install-deps.sh fuzz     the window's, and clang for the fuzz targets (make fuzz)
# Does nothing when everything is there. One line per step on the terminal; apt's own
# output goes to the log file ($VALDORNE_APT_LOG, build/apt.log by default).
set -euo pipefail
cd "$(dirname "$0")/.."

# The window: a compiler, CMake, Qt and its translation tools, and the fonts and
# translations it shows.
fenetre=(
    build-essential cmake ninja-build pkg-config libusb-1.0-0-dev
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev qt6-l10n-tools
    fonts-liberation qt6-translations-l10n
)
# The tests: GoogleTest and Google Benchmark, a virtual display with a window manager
# and picture tools, the peers the file formats are checked against, and the
# packaging checks.
tests=(
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    xvfb xauth x11-utils imagemagick xdotool openbox
    srecord binutils sigrok-cli umockdev libumockdev-dev
    python3 libarchive-zip-perl
    desktop-file-utils appstream dpkg-dev lintian
)
fuzz=(clang-14 libclang-rt-14-dev)

usage=${1:-window}
case "$usage" in
    window) paquets=("${fenetre[@]}") pour="the window" ;;
    test) paquets=("${fenetre[@]}" "${tests[@]}") pour="the tests" ;;
    fuzz) paquets=("${fenetre[@]}" "${fuzz[@]}") pour="the fuzz targets" ;;
    *)
        echo "install-deps.sh: window, test or fuzz, not '$usage'" >&2
        exit 2
        ;;
esac

manquants=()
for p in "${paquets[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        manquants+=("$p")
    fi
done

[ ${#manquants[@]} -eq 0 ] && exit 0

journal=${VALDORNE_APT_LOG:-build/apt.log}
mkdir -p "$(dirname "$journal")"
: >"$journal"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive

# Runs one step with its output in the log; on failure shows the log's end.
etape() {
    local texte=$1
    shift
    echo "valdorne: $texte"
    if ! "$@" >>"$journal" 2>&1; then
        echo "valdorne: that failed; the end of $journal:" >&2
        tail -n 20 "$journal" >&2
        exit 1
    fi
}

[ ${#manquants[@]} -eq 1 ] && nombre="1 package" || nombre="${#manquants[@]} packages"
echo "valdorne: $nombre missing for $pour (apt's log: $journal)"
etape "[1/2] updating the package lists" "${sudo_cmd[@]}" apt-get update
etape "[2/2] installing ${manquants[*]} and what they need" \
    "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${manquants[@]}"
echo "valdorne: done"
