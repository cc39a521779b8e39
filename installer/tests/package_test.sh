#!/bin/sh
# Builds the Debian package from the build folder and checks, with dpkg-deb,
# its file list against the tree as the build laid it out, and its declared
# dependencies.
# Usage: package_test.sh BUILD_DIR PACKAGE_DIR
set -u
BUILD=$1 OUT=$2
TREE="$BUILD/Repertoires_Installation"
fail() { echo "ÉCHEC : $*" >&2; exit 1; }

# What runs leave in the tree must stay out of the package.
STRAY="$TREE/Lw_Tmp/reste_d_une_execution.txt"
ROOT_FILE="$TREE/Lw_editeur/chemin.txt"
: > "$STRAY"
PLANTED_ROOT=""
if ! find "$TREE/Lw_editeur" -maxdepth 1 -iname chemin.txt | grep -q .; then
  echo "$TREE" > "$ROOT_FILE"
  PLANTED_ROOT=yes
fi
cleanup() { rm -f "$STRAY"; [ -n "$PLANTED_ROOT" ] && rm -f "$ROOT_FILE"; }
trap cleanup EXIT

rm -rf "$OUT" && mkdir -p "$OUT"
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$OUT" > "$OUT/cpack.log" 2>&1 || {
  cat "$OUT/cpack.log" >&2; fail "cpack"; }
DEB=$(ls "$OUT"/orvane2_*.deb 2> /dev/null | head -n 1)
[ -n "$DEB" ] || fail "aucun paquet dans $OUT"
echo "paquet : $DEB ($(du -k "$DEB" | cut -f1) Kio)"

# File list: every file and folder of the tree, less the exchange folder's
# contents and the root file, under /opt/orvane2, with its mode.
dpkg-deb -c "$DEB" | awk '{ print $1, $6 }' | sed 's#^\(.\)[^ ]* \./#\1 /#; s#/$##' | grep -v '^d $' | sort > "$OUT/contents"
( cd "$TREE" && find . -mindepth 1 ! -path './Lw_Tmp/*' ! -ipath './lw_editeur/chemin.txt' \
    \( \( -type d -printf 'd /opt/orvane2/Repertoires_Installation/%P\n' \) -o \
       \( -type f -printf '%M /opt/orvane2/Repertoires_Installation/%P\n' \) \) ) |
  sed 's#^\(.\)[^ ]* #\1 #' > "$OUT/expected"
for extra in "d /opt" "d /opt/orvane2" "d /opt/orvane2/Repertoires_Installation" "- /opt/orvane2/installer" \
             "d /usr" "d /usr/share" "d /usr/share/applications" "- /usr/share/applications/orvane2-installer.desktop" \
             "d /usr/share/icons" "d /usr/share/icons/hicolor" "d /usr/share/icons/hicolor/scalable" \
             "d /usr/share/icons/hicolor/scalable/apps" "- /usr/share/icons/hicolor/scalable/apps/orvane2.svg"; do
  echo "$extra" >> "$OUT/expected"
done
sort -o "$OUT/expected" "$OUT/expected"
diff "$OUT/expected" "$OUT/contents" >&2 || fail "liste des fichiers du paquet (attendu <, paquet >)"
grep -q 'lw_vers_pascal$' "$OUT/contents" || fail "le traducteur manque"
grep -q 'Lw_Tmp/' "$OUT/contents" && fail "des fichiers d'échange sont dans le paquet"

# Run bits: the installer and every program of the tree.
dpkg-deb -c "$DEB" > "$OUT/long"
grep -q '^-rwxr-xr-x .* \./opt/orvane2/installer$' "$OUT/long" || fail "installer n'est pas exécutable"
for program in $(cd "$TREE" && find . -type f -perm -u+x ! -path './Lw_Tmp/*' | sed 's#^\./##'); do
  grep -q "^-rwxr-xr-x .* \./opt/orvane2/Repertoires_Installation/$program\$" "$OUT/long" ||
    fail "$program a perdu son droit d'exécution"
done

# Declared fields.
field() { dpkg-deb -f "$DEB" "$1"; }
[ "$(field Package)" = orvane2 ] || fail "nom du paquet : $(field Package)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture : $(field Architecture)"
DEPENDS=$(field Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqscintilla2-qt6-15 libc6; do
  echo "$DEPENDS" | tr ',' '\n' | grep -q "^ *$package\( \|$\)" || fail "$package absent de Depends : $DEPENDS"
done
RECOMMENDS=$(field Recommends)
for package in fpc qt6-translations-l10n; do
  echo "$RECOMMENDS" | tr ',' '\n' | grep -q "^ *$package\( \|$\)" || fail "$package absent de Recommends : $RECOMMENDS"
done
dpkg-deb -I "$DEB" control > /dev/null || fail "fichier control illisible"
echo "paquet vérifié : $(field Package) $(field Version)"
