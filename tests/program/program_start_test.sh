#!/usr/bin/env bash
# The program as a user starts it: --help and --version without any display, a refused option,
# one line and status 1 where no display can be opened, and the window's class under a virtual
# X server. Usage: program_start_test.sh <path of PTambrit> <version>
set -uo pipefail
program=$1 version=$2
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Runs the program without any display; sets out, err and status.
run_bare() {
    local outfile errfile
    outfile=$(mktemp) errfile=$(mktemp)
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" >"$outfile" 2>"$errfile"
    status=$?
    out=$(cat "$outfile") err=$(cat "$errfile")
    rm -f "$outfile" "$errfile"
}

run_bare "$program" --help
[ $status -eq 0 ] || fail "--help: status $status"
[[ $out == Usage:* ]] || fail "--help: no usage: $out"
[ -z "$err" ] || fail "--help: stderr: $err"

run_bare "$program" --version
[ $status -eq 0 ] && [ "$out" = "Тамбрит $version" ] || fail "--version: status $status, '$out'"

run_bare "$program" --frobnicate
[ $status -ne 0 ] && [ -z "$out" ] && [ "$(wc -l <<<"$err")" -eq 1 ] ||
    fail "unknown option: status $status, out '$out', err '$err'"

# Where no display can be opened: one line of the program's own, status 1.
runtime=$(mktemp -d)
check_no_display() {
    local what=$1
    shift
    run_bare "$@"
    [ $status -eq 1 ] || fail "$what: status $status"
    [ "$(wc -l <<<"$err")" -eq 1 ] || fail "$what: not one line: $err"
    grep -qi reinstall <<<"$err" && fail "$what: the toolkit's abort: $err"
    echo "$what: $err"
}
check_no_display "no display at all" "$program"
check_no_display "DISPLAY without a server" DISPLAY=:7919 "$program"
check_no_display "WAYLAND_DISPLAY without a compositor" XDG_RUNTIME_DIR="$runtime" \
    WAYLAND_DISPLAY=tambrit-nobody "$program"
check_no_display "unknown QT_QPA_PLATFORM" QT_QPA_PLATFORM=nosuch "$program"
grep -q "xvfb-run -a $program" <<<"$(run_bare "$program"; echo "$err")" ||
    fail "the message does not name the command as started"
run_bare PATH="$(dirname "$program"):$PATH" "$(basename "$program")"
grep -q "xvfb-run -a PTambrit$" <<<"$err" || fail "started from PATH: $err"
rmdir "$runtime"

# An X server that accepts the connection and never answers (a frozen server, a hung tunnel): one
# line within the program's bound of 5 s, not a program that hangs for ever. A listener on
# 127.0.0.1:6000+N stands in for it.
silent_x_server() {
    python3 -c '
import socket, sys
for n in range(400, 600):
    s = socket.socket()
    try:
        s.bind(("127.0.0.1", 6000 + n))
    except OSError:
        continue
    s.listen(8)
    print(n, flush=True)
    sys.stdin.read()  # until the test closes the pipe
    break'
}
if command -v python3 >/dev/null; then
    coproc listener { silent_x_server; }
    read -r number <&"${listener[0]}"
    started=$(date +%s%N)
    run_bare DISPLAY=127.0.0.1:$number timeout 20 "$program"
    took=$((($(date +%s%N) - started) / 1000000))
    exec {listener[1]}>&-
    wait "$listener_PID" 2>/dev/null
    echo "X server that does not answer: after $took ms: $err"
    [ $status -eq 1 ] || fail "silent X server: status $status after $took ms"
    [ "$(wc -l <<<"$err")" -eq 1 ] && grep -q "does not answer" <<<"$err" ||
        fail "silent X server: $err"
else
    echo "SKIP: X server that does not answer (needs python3)"
fi

# The window's class is ASCII and is "Tambrit", the desktop entry's StartupWMClass, whatever the
# program's file is called; the instance name is the file's.
# (The X keyboard library reads its names with strndup past their end, which AddressSanitizer's
# strict string checks report in a sanitized build; that check is off for the X11 runs.)
x11_asan=${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0
if command -v xvfb-run >/dev/null && command -v xprop >/dev/null; then
    class=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY ASAN_OPTIONS="$x11_asan" xvfb-run -a bash -c '
        "$1" & pid=$!
        for _ in $(seq 100); do
            id=$(xwininfo -root -tree | awk "/\"Тамбрит\": \\(\"/ { print \$1; exit }")
            [ -n "$id" ] && break
            sleep 0.1
        done
        [ -n "$id" ] && xprop -id "$id" WM_CLASS
        kill $pid' _ "$program" 2>/dev/null)
    echo "under Xvfb: $class"
    [[ $class == 'WM_CLASS(STRING) = "PTambrit", "Tambrit"' ]] || fail "WM_CLASS: '$class'"

    # A screen that the server does not have is named as the cause.
    err=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY ASAN_OPTIONS="$x11_asan" xvfb-run -a bash -c '
        DISPLAY=$DISPLAY.7 timeout 20 "$1"; echo "status $?"' _ "$program" 2>&1)
    echo "screen 7 of a server with one: $err"
    grep -q "has no screen 7; its first screen is DISPLAY=:[0-9]*\.0$" <<<"$err" &&
        grep -q "^status 1$" <<<"$err" || fail "a screen the server does not have: $err"
else
    echo "SKIP: WM_CLASS (needs xvfb-run and xprop)"
fi

[ $failures -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $((failures > 0))
