#!/bin/sh
# Runs the Translator's fuzz target (libFuzzer, ASan, UBSan) for a while.
# Usage: scripts/fuzz.sh [seconds]   (default 1800). Not part of the tests.
# Inputs go up to 64 KB, enough to nest far past the parsers' depth limit.
set -e
SECONDS_TO_RUN="${1:-1800}"
BUILD=build-fuzz
cmake -S . -B $BUILD -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVANE_TRANSLATOR_ONLY=ON -DORVANE_SANITIZE=ON -DORVANE_FUZZ=ON > /dev/null
cmake --build $BUILD --target translate_fuzz
mkdir -p $BUILD/fuzz-corpus
cp tests/corpus/programs/*.Alg tree/Lw_exemples/*.Alg $BUILD/fuzz-corpus/ 2>/dev/null || true
# Seeds nested past the Translator's limit (100 levels), so that mutations
# explore the deep end too: parentheses, NON, calls, SI, TANTQUE and POUR.
nest() { # file, head, repeated text, count, tail
  awk -v h="$2" -v r="$3" -v n="$4" -v t="$5" 'BEGIN { printf "%s\n", h;
    for (i = 0; i < n; i++) { printf "%s", r; if (i % 20 == 19) printf "\n" } printf "\n%s\n", t }' > "$1"
}
nest $BUILD/fuzz-corpus/deep_paren.Alg 'SOIT A UN ENTIER; DEBUT A :=' '(' 300 '1 FIN'
nest $BUILD/fuzz-corpus/deep_non.Alg 'SOIT A UN BOOLEEN; DEBUT A :=' 'NON ' 300 'VRAI FIN'
nest $BUILD/fuzz-corpus/deep_call.Alg 'SOIT A UN ENTIER; DEBUT A :=' 'MAX(1,' 300 '1 FIN'
nest $BUILD/fuzz-corpus/deep_si.Alg 'SOIT A UN ENTIER; DEBUT A := 1;' 'SI A = 1 : ' 150 'A := 2 FIN'
nest $BUILD/fuzz-corpus/deep_tq.Alg 'SOIT A UN ENTIER; DEBUT' 'TANTQUE A < 1 : ' 150 'A := 2 FIN'
nest $BUILD/fuzz-corpus/deep_pour.Alg 'SOIT A UN ENTIER; DEBUT' 'POUR A := 1, 2 ' 150 'FIN'
printf 'ALGO\n' > $BUILD/fuzz.dict
for w in SOIT SOIENT DEBUT FIN ACTION FONCTION SI SINON FSI TANTQUE FTQ POUR FPOUR APPEL LIRE ECRIRE \
  ENTIER CHAINE BOOLEEN CAR VECTEUR TABLEAU STRUCTURE LISTE LISTEBI FILE PILE ARB ARM FICHIER ENTETE BUFFER \
  DE UN UNE DES DYNAMIQUE ELEMENT STRUCT AFF_ELEMENT AFF_STRUCT CREER_LISTE INIT_TAB INIT_STRUCT \
  ALLOUER VALEUR SUIVANT EMPILER DEPILER OUVRIR LIRESEQ ECRIRESEQ FINFICH ALLOC_BLOC MOD MAX LONGCHAINE \
  NON NIL ET OU VRAI FAUX Result Type Length Begin '/*' '*/'; do
  printf '"%s"\n' "$w" >> $BUILD/fuzz.dict
done
sed -i '1d' $BUILD/fuzz.dict
exec $BUILD/translator/fuzz/translate_fuzz -max_total_time="$SECONDS_TO_RUN" -timeout=10 \
  -dict=$BUILD/fuzz.dict -max_len=65536 -print_final_stats=1 $BUILD/fuzz-corpus
