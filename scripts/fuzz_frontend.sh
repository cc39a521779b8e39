#!/bin/sh
# Runs the front-end's fuzz targets (libFuzzer, ASan, UBSan) for a while.
# Usage: scripts/fuzz_frontend.sh [front|agree] [seconds]   (default: front, 1800).
# front: the front-end alone on arbitrary bytes; agree: the front-end and the
# Translator on the same bytes, stopping at the first disagreement.
# Not part of the tests. Inputs up to 64 KB, enough for nesting past the limit.
set -e
TARGET="${1:-front}"
SECONDS_TO_RUN="${2:-1800}"
BUILD=build-fuzz
cmake -S . -B $BUILD -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVANE_TRANSLATOR_ONLY=ON -DORVANE_SANITIZE=ON -DORVANE_FUZZ=ON > /dev/null
cmake --build $BUILD --target w_${TARGET}_fuzz
CORPUS=$BUILD/w-fuzz-corpus-$TARGET
mkdir -p $CORPUS
cp tests/corpus/programs/*.Alg tests/corpus/errors/*.Alg tree/Lw_exemples/*.Alg $CORPUS/ 2>/dev/null || true
DICT=$BUILD/w-fuzz.dict
: > $DICT
for w in SOIT SOIENT DEBUT FIN ACTION FONCTION SI SINON FSI TANTQUE FTQ POUR FPOUR APPEL LIRE ECRIRE \
  ENTIER CHAINE BOOLEEN CAR VECTEUR TABLEAU STRUCTURE LISTE LISTEBI FILE PILE ARB ARM FICHIER ENTETE BUFFER \
  DE UN UNE DES DYNAMIQUE ELEMENT STRUCT AFF_ELEMENT AFF_STRUCT CREER_LISTE INIT_TAB INIT_STRUCT NIL NON ET OU \
  ALLOUER VALEUR SUIVANT EMPILER DEPILER OUVRIR LIRESEQ ECRIRESEQ FINFICH ALLOC_BLOC MOD MAX LONGCHAINE VRAI; do
  printf '"%s"\n' "$w" >> $DICT
done
for s in ':=' '(' ')' '[' ']' ';' ',' '{' '}' '/*' '*/' "'"; do printf '"%s"\n' "$s" >> $DICT; done
exec $BUILD/w/fuzz/w_${TARGET}_fuzz -max_total_time="$SECONDS_TO_RUN" -timeout=10 -rss_limit_mb=2048 \
  -dict=$DICT -max_len=65536 -print_final_stats=1 $CORPUS
