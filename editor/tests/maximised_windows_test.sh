#!/bin/sh
# Under a real window manager (openbox on Xvfb), the Editor's main window,
# reached from the start and environment windows, starts maximised, and so does the translated-program window after a
# translation to Pascal.
# Usage: maximised_windows_test.sh <built installation tree> [WIDTHxHEIGHT]
set -eu

if [ "${1:-}" = "--inside" ]; then
    root=$2
    size=$3
    width=${size%x*}
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
    (cd "$root/Lw_editeur" && exec ./orvane2_plus) >/dev/null 2>&1 &
    editor=$!
    trap 'kill $editor $wm 2>/dev/null || true' EXIT

    # Maximised: the window manager's state, and the whole screen's width.
    check() {
        wid=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1)
        [ -n "$wid" ] || { echo "fenêtre « $1 » introuvable" >&2; exit 1; }
        sleep 1
        state=$(xprop -id "$wid" _NET_WM_STATE)
        case "$state" in
            *MAXIMIZED_VERT*MAXIMIZED_HORZ* | *MAXIMIZED_HORZ*MAXIMIZED_VERT*) ;;
            *) echo "« $1 » n'est pas maximisée : $state" >&2; exit 1 ;;
        esac
        got=$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
        [ "$got" -ge $((width - 10)) ] || { echo "« $1 » : largeur $got sur $width" >&2; exit 1; }
        echo "« $1 » maximisée ($size)" >&2
        echo "$wid"
    }

    # The start window, then the environment window, lead to the main window.
    start=$(timeout 20 xdotool search --sync --onlyvisible --name "O  R  V  A  N  E   II  +" | head -n 1)
    [ -n "$start" ] || { echo "fenêtre de démarrage introuvable" >&2; exit 1; }
    xdotool windowactivate --sync "$start" 2>/dev/null || true
    sleep 1
    xdotool key alt+d
    sleep 2
    xdotool key alt+c
    main=$(check "Editeur de texte pour O R V A N E - II +")
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    xdotool type --delay 20 "DEBUT ECRIRE(1) FIN"
    xdotool key alt+p
    check "Traduction vers PASCAL" >/dev/null
    exit 0
fi

tree=$1
size=${2:-1366x768}
for tool in xvfb-run openbox xdotool xprop; do
    command -v "$tool" >/dev/null || { echo "$tool est introuvable (scripts/setup.sh)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$tree" "$work/root"
echo "$work/root" >"$work/root/Lw_editeur/Chemin.txt"
xvfb-run -a -s "-screen 0 ${size}x24" sh "$0" --inside "$work/root" "$size"
