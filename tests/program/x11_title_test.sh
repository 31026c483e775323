#!/usr/bin/env bash
# The program's window under the running X server: both its titles, the legacy WM_NAME and
# _NET_WM_NAME, read "Тамбрит" under the caller's locale, and the window is found by that name.
#   x11_title_test.sh PATH-TO-PTambrit
set -euo pipefail
program=$1
title='Тамбрит'

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

window=
for _ in $(seq 100); do
    window=$(xdotool search --class Tambrit 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && xprop -id "$window" WM_NAME | grep -q '=' && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no window of $program appeared" >&2; exit 1; }

# xprop prints a title in UTF-8 under a UTF-8 locale, whatever the caller's own.
for property in WM_NAME _NET_WM_NAME; do
    shown=$(LC_ALL=C.UTF-8 xprop -id "$window" "$property")
    echo "$shown"
    [ "$shown" = "$property(UTF8_STRING) = \"$title\"" ] || {
        echo "$property is not \"$title\" under LANG=${LANG:-}" >&2
        exit 1
    }
done
found=$(xdotool search --name "$title")
echo "xdotool search --name $title: $found"
grep -qx "$window" <<<"$found" || { echo "xdotool does not find the window by its title" >&2; exit 1; }
