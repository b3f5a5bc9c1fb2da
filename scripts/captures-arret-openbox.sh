#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of the window's stop and of the marked differences, driven from the
# keyboard under openbox on a private Xvfb, as a user would: an 11-second page
# programming of a 24C512 stopped with Escape 1.5 s in, then a comparison with
# three differences walked with F3 and F2.
# Usage: captures-arret-openbox.sh VALDORNE OUTPUT_FOLDER
# (docs/images/arret_pendant.png, arret_boite.png and differences_marquees.png
# are arret_pendant, arret_boite and differences_f3.)
set -uo pipefail
valdorne=$(realpath "$1"); out=$2; mkdir -p "$out"
travail=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
exec 3<> "$travail/affichage"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
for _ in $(seq 50); do [ -s "$travail/affichage" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$travail/affichage")"
openbox --sm-disable >/dev/null 2>&1 &
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
sleep 1
cd "$travail"
photo() { import -window root -crop 700x520+0+0 "$out/$1.png"; }
lancer() { # $1 config type letter, rest: args
    perl -e 'print "1'"$1"'11", pack("l<l<", 5, 5)' > D2A-DAR.CFG; shift
    QT_QPA_PLATFORM=xcb "$valdorne" "$@" >/dev/null 2>"$travail/erreurs" &
    pid=$!
    for _ in $(seq 100); do
        fenetre=$(xdotool search --onlyvisible --pid $pid 2>/dev/null | head -n1 || true)
        [ -n "$fenetre" ] && break; sleep 0.1
    done
    sleep 1; xdotool windowactivate --sync "$fenetre"; sleep 0.5
}
touche() { xdotool key --clearmodifiers "$@"; }

# 1. Stop an 11-second programming 1.5 s in.
lancer L --simulation=24C512 --real-time --image "$travail/puce512.bin"
touche ctrl+F1; sleep 1.5          # the buffer all $00 (the chip is $FF)
date +%s.%N > t0; touche ctrl+m; sleep 1.0; photo arret_pendant
sleep 0.5; touche Escape; date +%s.%N > t1; sleep 1.2; photo arret_boite
touche Return; sleep 0.8
# The window still works: Ctrl+C compares the whole chip to its end.
touche ctrl+c; sleep 9; photo arret_puis_comparaison
touche Return; sleep 0.5; photo arret_apres
touche ctrl+q; sleep 1.5
[ -d /proc/$pid ] && { touche Right; touche Return; sleep 1; }
echo "escape after $(echo "$(cat t1) - $(cat t0)" | bc) s"
python3 - "$travail/puce512.bin" <<'PY'
import sys; d=open(sys.argv[1],'rb').read(); print("chip bytes programmed (now 00):", sum(1 for b in d if b==0), "of", len(d))
PY

# 2. Three differences, walked with F3.
python3 - <<'PY'
img = bytes((i * 7) & 0xFF for i in range(8192))
open("puce64.bin","wb").write(img)
b = bytearray(img)
for a in (0x12, 0x47, 0xA3): b[a] ^= 0xFF
open("buffer.bin","wb").write(b)
PY
lancer I --simulation=24C64 --image "$travail/puce64.bin" "$travail/buffer.bin"
touche Return; sleep 0.8
touche ctrl+c; sleep 2; photo differences_boite
touche Return; sleep 0.8; photo differences_premiere
touche F3; sleep 0.5; photo differences_f3
touche F3; sleep 0.5; photo differences_f3_f3
touche F2; sleep 0.5; photo differences_f2
touche ctrl+q; sleep 1.5
cp "$travail/erreurs" "$out/erreurs.txt"
