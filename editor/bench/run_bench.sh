#!/bin/sh
# Builds and runs the Editor's benchmark, offscreen, with its peak memory.
# Usage: editor/bench/run_bench.sh [build folder] [lines]
set -eu
build=${1:-build}
lines=${2:-10000}
cmake --build "$build" --target editor_bench
QT_QPA_PLATFORM=offscreen /usr/bin/time -f "mémoire maximale : %M Ko, durée totale : %e s" \
    "$build/editor/editor_bench" "$lines" 2>&1 | grep -v propagateSizeHints
