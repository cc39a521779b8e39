#!/bin/sh
# Runs the indenter's fuzz target (libFuzzer, ASan, UBSan) for a while.
# Usage: scripts/fuzz_indenter.sh [seconds]   (default 1800). Not part of the tests.
# The first byte of each input chooses the step and the keyword case; the
# seeds are the corpus algorithms behind such a byte.
set -e
SECONDS_TO_RUN="${1:-1800}"
BUILD=build-fuzz
cmake -S . -B $BUILD -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVANE_TRANSLATOR_ONLY=ON -DORVANE_SANITIZE=ON -DORVANE_FUZZ=ON > /dev/null
cmake --build $BUILD --target arrange_fuzz
CORPUS=$BUILD/indenter-fuzz-corpus
mkdir -p $CORPUS
for f in tests/corpus/programs/*.Alg tests/corpus/errors/*.Alg tree/Lw_exemples/*.Alg; do
  [ -f "$f" ] || continue
  { printf '\204'; cat "$f"; } > "$CORPUS/seed_$(basename "$f")"
done
DICT=$BUILD/indenter-fuzz.dict
: > $DICT
for w in SOIT SOIENT DEBUT FIN ACTION FONCTION SI SINON FSI TANTQUE FTQ POUR FPOUR APPEL LIRE ECRIRE \
  ENTIER CHAINE BOOLEEN CAR VECTEUR TABLEAU STRUCTURE LISTE FICHIER ENTETE BUFFER DE UN UNE DES \
  ELEMENT STRUCT AFF_ELEMENT CREER_LISTE INIT_STRUCT NIL NON ET OU VALEUR MOD VRAI; do
  printf '"%s"\n' "$w" >> $DICT
done
for s in ':=' '(' ')' '[' ']' ';' ',' ':' '-' '^' '^=' '<>' '{' '}' '/*' '*/' "'" '\x0A' '\x0A   '; do
  printf '"%s"\n' "$s" >> $DICT
done
exec $BUILD/indenter/fuzz/arrange_fuzz -max_total_time="$SECONDS_TO_RUN" -timeout=10 \
  -rss_limit_mb=2048 -artifact_prefix=$BUILD/indenter-fuzz- -dict=$DICT -max_len=16384 -print_final_stats=1 $CORPUS
