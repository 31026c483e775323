#!/usr/bin/env bash
# Builds the engine, its tests and the replay driver for another platform and runs them there
# through an emulator: the engine tests, the hard inputs and every scenario file.
#   cross-test.sh arm64     ARM64 Linux (Debian's aarch64 cross compiler) under qemu-user,
#                           in build-arm64/; the software extended type
#   cross-test.sh windows   64-bit Windows (Debian's MinGW-w64) under Wine, in build-windows/;
#                           the x87 long double, and the comparison with the software type
# The scenario runner and the comparison are programs of this machine, built in
# build-<target>/host-tools, which start the foreign driver through the emulator. TAMBRIT_JOBS
# caps the parallel jobs (all processors by default).
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:-}
case "$target" in
    arm64 | windows) ;;
    *)
        echo "usage: cross-test.sh arm64|windows" >&2
        exit 2
        ;;
esac
./scripts/install-deps.sh "cross-$target"

jobs=${TAMBRIT_JOBS:-$(nproc 2>/dev/null || echo 2)}
dir=build-$target
export CTEST_OUTPUT_ON_FAILURE=1
if [ "$target" = windows ]; then
    # A Wine prefix of the build's own, set up without a display and without asking to install
    # the .NET or HTML runtimes, which console programs do not need.
    export WINEPREFIX=$PWD/$dir/wine
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml="
    mkdir -p "$WINEPREFIX"
    DISPLAY= wineboot --init >/dev/null 2>&1 || true
fi

echo "== $target: tools of this machine =="
cmake -S . -B "$dir/host-tools" -DTAMBRIT_WINDOW=OFF >/dev/null
cmake --build "$dir/host-tools" -j "$jobs" --target tambrit-scenario tambrit-compare

echo "== $target: cross build =="
cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/$target.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAMBRIT_WERROR=ON -DTAMBRIT_WINDOW=OFF \
    -DTAMBRIT_GTEST_SOURCE_DIR=/usr/src/googletest \
    -DTAMBRIT_HOST_TOOLS="$PWD/$dir/host-tools/bin" >/dev/null
cmake --build "$dir" -j "$jobs"

echo "== $target: tests under emulation =="
ctest --test-dir "$dir" -j "$jobs" --timeout 900
