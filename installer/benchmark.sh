#!/bin/sh
# Times the Installer without a window and reports its peak memory, on a
# generated tree (FOLDERS folders of FILES small files each, plus one large
# file) and on the build's own tree. Not a test: run it by hand.
# Usage: installer/benchmark.sh [build] [folders] [files] [large-MiB]
set -eu
BUILD=${1:-build} FOLDERS=${2:-100} FILES=${3:-100} LARGE=${4:-64}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
MEDIUM="$WORK/medium"
mkdir -p "$MEDIUM/Repertoires_Installation/Lw_editeur"
cp "$BUILD/installer" "$MEDIUM/"
i=0
while [ $i -lt "$FOLDERS" ]; do
  d="$MEDIUM/Repertoires_Installation/Lw_expose/dossier$i"
  mkdir -p "$d"
  j=0
  while [ $j -lt "$FILES" ]; do
    printf 'page %s %s\n' $i $j > "$d/page$j.htm"
    j=$((j + 1))
  done
  i=$((i + 1))
done
head -c $((LARGE * 1024 * 1024)) /dev/urandom > "$MEDIUM/Repertoires_Installation/Lw_editeur/gros_fichier"

measure() { # label installer destination
  /usr/bin/time -f "%e %M" -o "$WORK/time" "$2" --destination "$3" > /dev/null
  read -r seconds kib < "$WORK/time"
  echo "$1 : $seconds s, mémoire de pointe $((kib / 1024)) Mio"
}
echo "arbre généré : $((FOLDERS * FILES)) fichiers dans $FOLDERS dossiers et un fichier de $LARGE Mio"
measure "première installation" "$MEDIUM/installer" "$WORK/dest"
measure "réinstallation       " "$MEDIUM/installer" "$WORK/dest"
echo "arbre de la construction : $(du -sh "$BUILD/Repertoires_Installation" | cut -f1)"
measure "première installation" "$BUILD/installer" "$WORK/dest_build"
measure "réinstallation       " "$BUILD/installer" "$WORK/dest_build"
