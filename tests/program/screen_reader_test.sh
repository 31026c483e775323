#!/usr/bin/env bash
# Runs screen_reader_test.py inside a private session bus (which starts the accessibility bus on
# demand) and a virtual X server. Usage: screen_reader_test.sh <path of PTambrit>
set -uo pipefail
here=$(dirname "$0")
if ! command -v dbus-run-session >/dev/null || ! command -v xvfb-run >/dev/null ||
    ! /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
    echo "SKIP: needs dbus-run-session, xvfb-run and the AT-SPI bindings for Python"
    exit 77
fi
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
# The X keyboard library reads its names with strndup past their end, which AddressSanitizer's
# strict string checks report in a sanitized build: that check is off here.
x11_asan=${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0
# The buses' own chatter goes to a log; the test's lines to the output.
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" ASAN_OPTIONS="$x11_asan" \
    dbus-run-session -- xvfb-run -a /usr/bin/python3 "$here/screen_reader_test.py" "$1" \
    2>"$runtime/log"
status=$?
[ $status -eq 0 ] || grep -v "dbus-daemon\|SpiRegistry" "$runtime/log" | head -20
exit $status
