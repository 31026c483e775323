#!/usr/bin/env bash
# "Поверх всех окон" under a window manager on the running X server: ticked from the keyboard (the
# Menu key, then the item), the program's window carries _NET_WM_STATE_ABOVE and stays above a
# window shown after it; cleared, it no longer does, and the later window comes over it.
#   x11_on_top_test.sh PATH-TO-PTambrit
set -euo pipefail
program=$1
if ! command -v openbox >/dev/null; then
    echo "SKIP: needs openbox"
    exit 77
fi

pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

# Starts a program's window and prints its id once it has been mapped.
start() {
    "$@" >/dev/null 2>&1 &
    pids+=($!)
    local pid=$! window=
    for _ in $(seq 100); do
        window=$(xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "no window of $*" >&2; exit 1; }
    echo "$window"
}

# The client windows from the bottom of the stack to its top, as decimal ids.
stacking() {
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,/ /g' |
        xargs -n 1 printf '%d\n'
}
is_above() { # is $1 above $2 in the stack?
    local order
    order=$(stacking)
    [ "$(grep -nx "$1" <<<"$order" | cut -d: -f1)" -gt "$(grep -nx "$2" <<<"$order" | cut -d: -f1)" ]
}
state() { xprop -id "$1" _NET_WM_STATE; }

# Ticks or clears the item: from the bottom of the menu, past "О программе".
toggle_on_top() {
    xdotool windowactivate --sync "$1"
    sleep 0.3
    xdotool key --window "$1" Menu
    sleep 0.5
    xdotool key Up Up Return
    sleep 0.5
}

failed=0
check() { # what, then a command that must succeed
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAIL: $what"; failed=1; fi
}

calculator=$(start "$program")
check "a window manager manages the window" test -n "$(stacking | grep -x "$calculator")"
check "not above others at start" bash -c "! xprop -id $calculator _NET_WM_STATE | grep -q ABOVE"

toggle_on_top "$calculator"
echo "$(state "$calculator")"
check "ticked: _NET_WM_STATE_ABOVE" bash -c "xprop -id $calculator _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE"
other=$(start "$program")
xdotool windowactivate --sync "$other"
sleep 0.3
check "ticked: above a window shown and activated after it" is_above "$calculator" "$other"

toggle_on_top "$calculator"
echo "$(state "$calculator")"
check "cleared: no _NET_WM_STATE_ABOVE" bash -c "! xprop -id $calculator _NET_WM_STATE | grep -q ABOVE"
xdotool windowactivate --sync "$other"
sleep 0.3
check "cleared: the other window comes over it" is_above "$other" "$calculator"

[ $failed -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $failed
