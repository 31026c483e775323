#!/usr/bin/env bash
# The README's pictures as the screenshot command draws them now must be the committed ones, byte
# for byte. Usage: pictures_test.sh <path of window_screenshots> <docs folder>
# Where the window was changed on purpose, draw them anew: build/bin/window_screenshots docs
set -uo pipefail
drawn=$(mktemp -d)
trap 'rm -rf "$drawn"' EXIT
"$1" "$drawn" >/dev/null || { echo "FAIL: window_screenshots failed"; exit 1; }
status=0
for picture in window.png about.png; do
    if cmp -s "$drawn/$picture" "$2/$picture"; then
        echo "$picture: the same as committed"
    else
        echo "FAIL: $picture differs from $2/$picture; draw the pictures anew if the change is meant"
        status=1
    fi
done
[ $status -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $status
