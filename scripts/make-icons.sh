#!/usr/bin/env bash
# Renders the program's icon from its one source image, resources/icons/tambrit.svg, into the
# hicolor sizes that are installed and into the 32x32 image that the window and the about box
# show. The output is committed; run this again after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh icons

source=resources/icons/tambrit.svg
name=io.github.tambrit.Tambrit
for size in 16 22 24 32 48 64 128 256; do
    dir=resources/icons/hicolor/${size}x${size}/apps
    mkdir -p "$dir"
    rsvg-convert --width "$size" --height "$size" "$source" --output "$dir/$name.png"
done
cp "resources/icons/hicolor/32x32/apps/$name.png" resources/tambrit.png
# The same pixels built into the program, which draws its icon without decoding an image.
python3 scripts/icon-pixels.py resources/tambrit.png window/widgets/program_icon_pixels.inc
