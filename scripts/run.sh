#!/bin/sh
# The main job: starts the Editor where a display is available; otherwise
# translates a bundled example algorithm and prints the Pascal program.
set -e
TREE="${1:-build}/Repertoires_Installation"
EDITOR="$TREE/Lw_editeur/orvane2_plus"
if { [ -n "$DISPLAY" ] || [ -n "$WAYLAND_DISPLAY" ]; } && [ -x "$EDITOR" ]; then
  cd "$TREE/Lw_editeur"
  exec ./orvane2_plus
fi
EXAMPLE="${EXAMPLE:-$TREE/Lw_exemples/Somme.Alg}"
cp "$EXAMPLE" "$TREE/Lw_Tmp/F_A_X"
echo "=== Algorithme : $EXAMPLE"
cat "$EXAMPLE"
echo
echo "=== Traduction en Pascal ($TREE/Lw_Tmp/Prog_Pascal.txt)"
DISPLAY= WAYLAND_DISPLAY= "$TREE/lw_pascal/lw_vers_pascal" "$(cd "$TREE/Lw_Tmp" && pwd)/F_A_X"
cat "$TREE/Lw_Tmp/Prog_Pascal.txt"
