#!/bin/sh
# Runs the C translator's fuzz target (libFuzzer, ASan, UBSan) for a while.
# Usage: scripts/fuzz_c.sh [seconds]   (default 600). Not part of the tests.
# The dictionary is W's keyword table; the seeds are the corpus and examples.
set -e
SECONDS_TO_RUN="${1:-600}"
BUILD=build-fuzz
cmake -S . -B $BUILD -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVANE_TRANSLATOR_ONLY=ON -DORVANE_SANITIZE=ON -DORVANE_FUZZ=ON > /dev/null
cmake --build $BUILD --target translate_c_fuzz
CORPUS=$BUILD/c-fuzz-corpus
mkdir -p $CORPUS
cp tests/corpus/programs/*.Alg tree/Lw_exemples/*.Alg $CORPUS/ 2>/dev/null || true
grep -o '{"[A-Z_]*"' w/syntax/keywords.cpp | tr -d '{' > $BUILD/c-fuzz.dict
exec $BUILD/translator_c/fuzz/translate_c_fuzz -max_total_time="$SECONDS_TO_RUN" -timeout=10 \
  -rss_limit_mb=2048 -dict=$BUILD/c-fuzz.dict -max_len=16384 -print_final_stats=1 $CORPUS
