#!/bin/sh
# Times replace-all on a long algorithm (100 000 lines, or LINES) and reports
# the peak memory. Not a test: run it by hand.
# Usage: editor/bench/replace_all.sh [build] [lines]
set -eu
BUILD=${1:-build} LINES=${2:-100000}
cmake --build "$BUILD" --target editor_replace_all_bench > /dev/null
QT_QPA_PLATFORM=offscreen /usr/bin/time -f "Mémoire de pointe : %M Kio, durée totale %e s" \
  "$BUILD/editor/editor_replace_all_bench" "$LINES" 2>&1 | grep -v -e propagateSizeHints -e XDG_RUNTIME
