#!/usr/bin/env bash
# Times the calculator's start against a bare Qt program of the same size: from the start of each
# to its first drawn frame, and the resident memory then, under a virtual X server.
#   ./scripts/bench-startup.sh [ROUNDS]     (40 rounds of each by default)
# A timing, not a test: run it on an idle machine and compare runs made the same way.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-40}
./scripts/install-deps.sh bench
cmake -S . -B build >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target PTambrit bare_window first_frame
unset QT_QPA_PLATFORM
exec xvfb-run -a -s "-screen 0 1024x768x24" \
    python3 tests/bench/startup/compare_startup.py build/bin/first_frame "$rounds" \
    build/bin/PTambrit build/bin/bare_window
