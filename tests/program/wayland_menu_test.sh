#!/usr/bin/env bash
# Runs a window test on a headless Wayland compositor.
#   wayland_menu_test.sh PATH-TO-TEST
set -uo pipefail
. "$(dirname "$0")/headless_weston.sh" tambrit-menu
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=tambrit-menu QT_QPA_PLATFORM=wayland "$1"
