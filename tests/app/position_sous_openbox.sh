#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window under a real window manager (openbox on a private Xvfb):
# three start/quit runs leave the frame where it was, title bar on the screen,
# and a stored position off the screen is brought back onto it.
# Usage: position_sous_openbox.sh VALDORNE SCREENSHOT_FOLDER
set -euo pipefail
valdorne=$(realpath "$1")
captures=$(realpath "$2")
travail=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$travail"' EXIT
# The window keeps its size and recent files there: not in the tester's.
export XDG_CONFIG_HOME="$travail/config"

echoue() { echo "FAILED: $*"; exit 1; }

# A display of our own, chosen by the server.
exec 3<> "$travail/affichage"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>"$travail/xvfb" &
for _ in $(seq 50); do [ -s "$travail/affichage" ] && break; sleep 0.1; done
# Without this, a server that failed (a /tmp/.X11-unix not 1777) shows as display ":".
[ -s "$travail/affichage" ] || echoue "Xvfb did not start: $(tail -n 3 "$travail/xvfb")"
export DISPLAY=":$(head -n1 "$travail/affichage")"
openbox --sm-disable >/dev/null 2>&1 &
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
sleep 1  # openbox names itself before it is done taking over the screen

cd "$travail"

# Writes D2A-DAR.CFG with the defaults and the given left, top.
configuration() {
    perl -e 'print "1G11", pack("l<l<", @ARGV)' "$1" "$2" > D2A-DAR.CFG
}
position_fichier() {
    perl -e 'local $/; open my $f, "<", "D2A-DAR.CFG" or die; my @p = unpack("x4 l< l<", <$f>); print "@p"'
}

# Starts the window, prints the frame's left, top, width and height, leaves it running.
lancer() {
    QT_QPA_PLATFORM=xcb "$valdorne" --simulation --image "$travail/puce.bin" >/dev/null 2>"$travail/erreurs" &
    pid=$!
    fenetre=
    for _ in $(seq 100); do
        fenetre=$(xdotool search --onlyvisible --pid $pid 2>/dev/null | head -n1 || true)
        [ -n "$fenetre" ] && break
        sleep 0.2
    done
    [ -n "$fenetre" ] || echoue "no window ($(cat "$travail/erreurs"))"
    # Framed once openbox has taken it, which a busy machine delays.
    local extents= essai
    for essai in $(seq 50); do
        extents=$(xprop -id "$fenetre" _NET_FRAME_EXTENTS 2>/dev/null || true)
        [[ $extents == *=* ]] && break
        sleep 0.2
    done
    [[ $extents == *=* ]] || echoue "no frame around the window: is openbox running?"
    sleep 1  # the window is placed again once framed
    local x y w h l r t b
    x=$(xwininfo -id "$fenetre" | awk '/Absolute upper-left X/ {print $4}')
    y=$(xwininfo -id "$fenetre" | awk '/Absolute upper-left Y/ {print $4}')
    w=$(xwininfo -id "$fenetre" | awk '/Width:/ {print $2}')
    h=$(xwininfo -id "$fenetre" | awk '/Height:/ {print $2}')
    read -r l r t b < <(xprop -id "$fenetre" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    [ "$t" -gt 0 ] || echoue "no frame around the window: is openbox running?"
    cadre="$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}
quitter() {
    # Alt+F4 asks openbox to close it; a busy machine may lose the first one.
    local essai
    for essai in 1 2 3 4; do
        xdotool windowactivate --sync "$fenetre" key --clearmodifiers alt+F4 2>/dev/null || true
        timeout 5 tail --pid=$pid -f /dev/null && break
    done
    kill -0 $pid 2>/dev/null && echoue "the window did not close"
    wait $pid || echoue "valdorne exited with $? ($(cat "$travail/erreurs"))"
}

for tour in 1 2 3; do
    lancer
    read -r gauche haut largeur hauteur <<< "$cadre"
    [ "$gauche $haut" = "5 5" ] || echoue "run $tour: frame at $gauche, $haut instead of 5, 5"
    [ "$tour" = 3 ] && import -window root "$captures/position_sous_openbox.png"
    quitter
    [ "$(position_fichier)" = "5 5" ] || echoue "run $tour: saved $(position_fichier)"
done

# Stored off the screen (the settings allow up to 1600 x 1200): brought back
# whole onto it, the file unchanged while the window runs.
configuration 1600 1200
lancer
read -r gauche haut largeur hauteur <<< "$cadre"
[ "$haut" -ge 0 ] && [ "$gauche" -ge 0 ] || echoue "off-screen position: frame at $gauche, $haut"
[ $((gauche + largeur)) -le 1024 ] && [ $((haut + hauteur)) -le 768 ] ||
    echoue "off-screen position: frame at $gauche, $haut, $largeur x $hauteur"
[ "$(position_fichier)" = "1600 1200" ] || echoue "the file changed before exit"
quitter
[ "$(position_fichier)" = "$gauche $haut" ] || echoue "saved $(position_fichier), not $gauche $haut"
echo "frame kept at 5, 5 over three runs; 1600, 1200 brought to $gauche, $haut"
