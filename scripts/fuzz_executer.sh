#!/bin/sh
# Runs the interpreter's fuzz target (libFuzzer, ASan, UBSan) for a while.
# Usage: scripts/fuzz_executer.sh [seconds]   (default 1800). Not part of the tests.
set -e
SECONDS_TO_RUN="${1:-1800}"
BUILD=build-fuzz
cmake -S . -B $BUILD -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVANE_TRANSLATOR_ONLY=ON -DORVANE_SANITIZE=ON -DORVANE_FUZZ=ON > /dev/null
cmake --build $BUILD --target interpret_fuzz
mkdir -p $BUILD/interpret-corpus
cp tests/corpus/programs/*.Alg tree/Lw_exemples/*.Alg $BUILD/interpret-corpus/ 2>/dev/null || true
printf '' > $BUILD/interpret.dict
for w in SOIT SOIENT DEBUT FIN ACTION FONCTION SI SINON FSI TANTQUE FTQ POUR FPOUR APPEL LIRE ECRIRE \
  ENTIER CHAINE BOOLEEN CAR VECTEUR TABLEAU STRUCTURE LISTE LISTEBI FILE PILE ARB ARM FICHIER ENTETE BUFFER \
  DE UN UNE DES DYNAMIQUE ELEMENT STRUCT AFF_ELEMENT AFF_STRUCT CREER_LISTE CREER_ARB CREER_ARM INIT_TAB \
  INIT_STRUCT ALLOUER LIBERER VALEUR SUIVANT AFF_VAL AFF_ADR EMPILER DEPILER ENFILER DEFILER CREERPILE \
  CREERFILE CREERNOEUD FG FD INFO INFOR FILS DEGRE OUVRIR FERMER LIRESEQ ECRIRESEQ LIREDIR ECRIREDIR \
  FINFICH ALLOC_BLOC MOD MAX EXP LONGCHAINE CARACT NIL VRAI FAUX ET OU NON; do
  printf '"%s"\n' "$w" >> $BUILD/interpret.dict
done
# The target's scratch folders go under TMPDIR: a child killed on a timeout
# leaves its folder there, and the whole of it goes when the run ends.
TMPDIR="$PWD/$BUILD/interpret-tmp"
export TMPDIR
mkdir -p "$TMPDIR"
trap 'rm -rf "$TMPDIR"' EXIT
# -fork with -ignore_timeouts: a hang goes to a timeout-* file and the run goes on.
$BUILD/executer/interpret_fuzz -max_total_time="$SECONDS_TO_RUN" -timeout=10 -rss_limit_mb=2048 \
  -fork=1 -ignore_timeouts=1 -artifact_prefix=$BUILD/ \
  -dict=$BUILD/interpret.dict -max_len=4096 -print_final_stats=1 $BUILD/interpret-corpus
