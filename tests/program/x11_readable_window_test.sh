#!/usr/bin/env bash
# The program's window is on the screen and readable, or the program says in one line why not:
# on a screen smaller than the window its top-left corner is at the screen's, on one it fits it
# is centred, and a scale below 1 or a system without a usable font is said at start. Each case
# runs on a virtual X server of its own, without a window manager.
#   x11_readable_window_test.sh PATH-TO-PTambrit
set -uo pipefail
program=$1
for tool in Xvfb xwininfo; do
    command -v $tool >/dev/null || { echo "SKIP: needs $tool"; exit 77; }
done
# (The X keyboard library reads its names with strndup past their end, which AddressSanitizer's
# strict string checks report in a sanitized build; that check is off for these runs.)
unset DISPLAY
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Starts the program with the environment given on a screen of SIZE; sets place to the window's
# top-left corner "X,Y" (empty if no window appeared) and said to what it wrote on stderr. The
# server picks its own free display number.
start_window() {
    local size=$1 number server pid id=
    shift
    place= said=
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
    server=$!
    for _ in $(seq 100); do
        number=$(cat "$work/display")
        [ -n "$number" ] && break
        sleep 0.05
    done
    if [ -z "$number" ]; then
        kill $server 2>/dev/null
        fail "Xvfb did not start"
        return
    fi
    export DISPLAY=:$number
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@" "$program" 2>"$work/stderr" &
    pid=$!
    for _ in $(seq 100); do
        id=$(xwininfo -root -tree | awk '/"Тамбрит": \("/ { print $1; exit }')
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] && place=$(xwininfo -id "$id" |
        awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
             END { print x "," y }')
    kill $pid $server 2>/dev/null
    wait $pid $server 2>/dev/null
    : >"$work/display"
    said=$(grep -v '^QStandardPaths:' "$work/stderr")
}

start_window 640x480 QT_SCALE_FACTOR=3
echo "640x480 at scale 3 (a window of 936x729): at $place"
[ "$place" = "0,0" ] || fail "a window larger than the screen is at '$place', not at 0,0"
[ -z "$said" ] || fail "at scale 3: '$said'"

start_window 1024x768
echo "1024x768 at scale 1 (a window of 312x243): at $place"
[[ $place == 356,26[23] ]] || fail "a window that fits the screen is at '$place', not centred"
[ -z "$said" ] || fail "at scale 1: '$said'"

start_window 1024x768 QT_SCALE_FACTOR=0.5
echo "at scale 0.5: $said"
[ "$(wc -l <<<"$said")" -eq 1 ] && grep -q "scale below 1" <<<"$said" ||
    fail "at scale 0.5: '$said'"

# A font configuration that knows no fonts at all.
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>$work/font-cache</cachedir></fontconfig>
CONF
start_window 1024x768 FONTCONFIG_FILE="$work/fonts.conf"
echo "without fonts: $said"
[ "$(wc -l <<<"$said")" -eq 1 ] && grep -q "No usable font.*fonts-liberation2" <<<"$said" ||
    fail "without fonts: '$said'"

[ $failures -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $((failures > 0))
