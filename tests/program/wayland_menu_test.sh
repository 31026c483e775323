#!/usr/bin/env bash
# Runs a window test on a headless Wayland compositor with its own runtime folder.
#   wayland_menu_test.sh PATH-TO-TEST
set -uo pipefail
if ! command -v weston >/dev/null; then
    echo "SKIP: needs weston"
    exit 77
fi
runtime=$(mktemp -d)
chmod 700 "$runtime"
cleanup() {
    [ -n "${compositor:-}" ] && kill "$compositor" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT

XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=tambrit-menu \
    --idle-time=0 >"$runtime/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do
    [ -S "$runtime/tambrit-menu" ] && break
    sleep 0.1
done
if [ ! -S "$runtime/tambrit-menu" ]; then
    echo "FAIL: weston did not start"
    cat "$runtime/weston.log"
    exit 1
fi
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=tambrit-menu QT_QPA_PLATFORM=wayland "$1"
