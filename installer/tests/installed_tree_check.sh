#!/bin/sh
# Installs with `INSTALLER --destination DEST` (no window), then checks the
# copy against the tree next to the installer, the root file, and that the
# installed Translator turns an example into a Pascal program that fpc
# compiles and that prints the expected output.
# Usage: installed_tree_check.sh INSTALLER DEST CORPUS_EXAMPLES
set -u
INSTALLER=$1 DEST=$2 EXAMPLES=$3
SOURCE=$(dirname "$INSTALLER")/Repertoires_Installation
fail() { echo "ÉCHEC : $*" >&2; exit 1; }

"$INSTALLER" --destination "$DEST" > "$DEST.out" 2> "$DEST.err" || {
  cat "$DEST.out" "$DEST.err" >&2; fail "installer --destination a échoué"; }
[ -s "$DEST.err" ] && { cat "$DEST.err" >&2; fail "erreurs pendant l'installation"; }
grep -qx "Installation terminée : $DEST" "$DEST.out" || fail "statut final absent"
diff -r -x Lw_Tmp -x Chemin.txt -x chemin.txt "$SOURCE" "$DEST" >&2 || fail "la copie diffère de l'arborescence"
ROOT_FILE=$(find "$DEST" -maxdepth 2 -ipath "$DEST/lw_editeur/chemin.txt")
[ "$(cat "$ROOT_FILE")" = "$DEST" ] || fail "chemin.txt ne contient pas $DEST"

TMP="$DEST/Lw_Tmp"
[ -x "$DEST/lw_pascal/lw_vers_pascal" ] || fail "lw_vers_pascal a perdu son droit d'exécution"
cp "$DEST/Lw_exemples/Somme.Alg" "$TMP/F_A_X"
env -u DISPLAY -u WAYLAND_DISPLAY "$DEST/lw_pascal/lw_vers_pascal" "$TMP/F_A_X" || fail "traduction"
[ "$(head -n 1 "$TMP/f_erreur.txt")" = "1 0" ] || fail "statut de la traduction : $(cat "$TMP/f_erreur.txt")"
if command -v fpc > /dev/null; then
  fpc -Mobjfpc -FE"$TMP" -o"$TMP/somme" "$TMP/Prog_Pascal.txt" > "$TMP/fpc.log" 2>&1 || {
    cat "$TMP/fpc.log" >&2; fail "fpc ne compile pas la traduction"; }
  "$TMP/somme" < "$EXAMPLES/Somme.in" > "$TMP/somme.out" || fail "le programme traduit a échoué"
  diff "$EXAMPLES/Somme.out" "$TMP/somme.out" >&2 || fail "sortie du programme traduit"
fi
echo "installation dans $DEST vérifiée"
