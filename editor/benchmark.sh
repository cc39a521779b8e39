#!/bin/sh
# Times the replay of a simulation trace at the simulator's line limit (or
# LINES lines) and reports the peak memory. Not a test: run it by hand.
# Usage: editor/benchmark.sh [build] [lines]
set -eu
BUILD=${1:-build} LINES=${2:-100002}
cmake --build "$BUILD" --target editor_trace_replay_bench > /dev/null
QT_QPA_PLATFORM=offscreen /usr/bin/time -f "Mémoire de pointe : %M Kio, durée totale %e s" \
  "$BUILD/editor/editor_trace_replay_bench" "$LINES" 2>&1 | grep -v propagateSizeHints
