#!/bin/sh
# Runs the Translator's fuzz target (libFuzzer, ASan, UBSan) for a while.
# Usage: scripts/fuzz.sh [seconds]   (default 1800). Not part of the tests.
set -e
SECONDS_TO_RUN="${1:-1800}"
BUILD=build-fuzz
cmake -S . -B $BUILD -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVANE_TRANSLATOR_ONLY=ON -DORVANE_SANITIZE=ON -DORVANE_FUZZ=ON > /dev/null
cmake --build $BUILD --target translate_fuzz
mkdir -p $BUILD/fuzz-corpus
cp tests/corpus/programs/*.Alg tree/Lw_exemples/*.Alg $BUILD/fuzz-corpus/ 2>/dev/null || true
printf 'ALGO\n' > $BUILD/fuzz.dict
for w in SOIT SOIENT DEBUT FIN ACTION FONCTION SI SINON FSI TANTQUE FTQ POUR FPOUR APPEL LIRE ECRIRE \
  ENTIER CHAINE BOOLEEN CAR VECTEUR TABLEAU STRUCTURE LISTE LISTEBI FILE PILE ARB ARM FICHIER ENTETE BUFFER \
  DE UN UNE DES DYNAMIQUE ELEMENT STRUCT AFF_ELEMENT AFF_STRUCT CREER_LISTE INIT_TAB INIT_STRUCT \
  ALLOUER VALEUR SUIVANT EMPILER DEPILER OUVRIR LIRESEQ ECRIRESEQ FINFICH ALLOC_BLOC MOD MAX LONGCHAINE; do
  printf '"%s"\n' "$w" >> $BUILD/fuzz.dict
done
sed -i '1d' $BUILD/fuzz.dict
exec $BUILD/translator/fuzz/translate_fuzz -max_total_time="$SECONDS_TO_RUN" -timeout=10 \
  -dict=$BUILD/fuzz.dict -max_len=4096 -print_final_stats=1 $BUILD/fuzz-corpus
