#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages one use of the source needs, and nothing more:
#   install-deps.sh window   to build and start the window (make run)
#   install-deps.sh test     the window's, and what the tests and benchmarks run (make test)
#   install-deps.sh fuzz     the window's, and clang for the fuzz targets (make fuzz)
#   install-deps.sh --list USE   prints that use's packages, one a line, and installs nothing
# Does nothing when everything is there. One line per step on the terminal; apt's own
# output goes to the log file ($VALDORNE_APT_LOG, build/apt.log by default).
set -euo pipefail
cd "$(dirname "$0")/.."

# The window: a compiler, CMake, Qt and its translation tools, and the fonts and
# translations it shows. g++ and make rather than build-essential, whose dpkg-dev
# only the package build needs (the tests' list has it).
fenetre=(
    g++ make cmake ninja-build pkg-config libusb-1.0-0-dev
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

liste=0
if [ "${1:-}" = --list ]; then
    liste=1
    shift
fi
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

if [ $liste -eq 1 ]; then
    printf '%s\n' "${paquets[@]}"
    exit 0
fi

manquants=()
for p in "${paquets[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        manquants+=("$p")
    fi
done

[ ${#manquants[@]} -eq 0 ] && exit 0

[ ${#manquants[@]} -eq 1 ] && nombre="1 package" || nombre="${#manquants[@]} packages"
journal=${VALDORNE_APT_LOG:-build/apt.log}
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    # Without sudo, apt would only fail in the log: say what to do instead.
    if ! command -v sudo >/dev/null; then
        echo "valdorne: $nombre missing for $pour, and installing them needs root:" \
            "run this again as root, or install sudo and give yourself its rights" >&2
        exit 1
    fi
    sudo_cmd=(sudo)
fi
mkdir -p "$(dirname "$journal")"
: >"$journal"
export DEBIAN_FRONTEND=noninteractive
# A fresh system's first boot often has its daily upgrade holding apt's lock: wait
# for it rather than fail.
attente=(-o DPkg::Lock::Timeout=600)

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

echo "valdorne: $nombre missing for $pour (apt's log: $journal)"
etape "[1/2] updating the package lists" "${sudo_cmd[@]}" apt-get "${attente[@]}" update
# The names go to the log and the whole count to the terminal: a list of thirty names
# filled four lines of it, and said nothing of the hundreds they bring.
echo "missing: ${manquants[*]}" >>"$journal"
# New packages only: an upgrade of one already there shows its old version in brackets.
en_tout=$(apt-get -s install --no-install-recommends "${manquants[@]}" 2>/dev/null |
    grep -cE '^Inst [^ ]+ \(' || true)
if [ "${en_tout:-0}" -gt ${#manquants[@]} ]; then
    texte="installing them and what they need, $en_tout new packages in all"
else
    texte="installing them"
fi
etape "[2/2] $texte" \
    "${sudo_cmd[@]}" apt-get "${attente[@]}" install -y --no-install-recommends "${manquants[@]}"
echo "valdorne: done"
