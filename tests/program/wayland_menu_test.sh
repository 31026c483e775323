#!/usr/bin/env bash
# Runs a window test on a headless Wayland compositor.
#   wayland_menu_test.sh PATH-TO-TEST
set -uo pipefail
. "$(dirname "$0")/headless_weston.sh" tambrit-menu
# Qt's Wayland plugin leaves its connection's memory to the end of the process (in libwayland-client
# and in the plugin itself, unloaded by then, so that no suppression can name it): leaks are not
# looked for here; the offscreen window tests look for the window's own.
asan=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=tambrit-menu QT_QPA_PLATFORM=wayland \
    ASAN_OPTIONS="$asan" "$1"
