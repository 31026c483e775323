#!/usr/bin/env bash
# The program on a Wayland desktop: a headless compositor with its own runtime folder, and the
# program's window on it, seen in the protocol trace as a titled top-level surface that the
# compositor configured and that drew a frame. Usage: wayland_start_test.sh <path of PTambrit>
set -uo pipefail
program=$1
. "$(dirname "$0")/headless_weston.sh" tambrit-test
trace=$runtime/trace

env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=tambrit-test \
    WAYLAND_DEBUG=client "$program" 2>"$trace" &
app=$!
# The trace names an object as interface@id (libwayland 1.21) or interface#id (1.23).
seen=no
for _ in $(seq 100); do
    if grep -q 'xdg_toplevel[@#][0-9]*\.set_title("Тамбрит")' "$trace" &&
        grep -q 'xdg_surface[@#][0-9]*\.ack_configure' "$trace" &&
        grep -q 'wl_surface[@#][0-9]*\.attach(wl_buffer' "$trace"; then
        seen=yes
        break
    fi
    sleep 0.1
done
if [ $seen = yes ] && kill -0 "$app" 2>/dev/null; then
    echo "the window is on the compositor: $(grep -o 'set_app_id("[^"]*")' "$trace" | head -1)"
    echo "1 passed, 0 failed"
    exit 0
fi
echo "FAIL: no window on the compositor"
grep -v '^\[' "$trace" | head -20
echo "0 passed, 1 failed"
exit 1
