#!/usr/bin/env bash
# Installs the Debian packages that a task needs, only those that are missing.
#   install-deps.sh build    building and running the calculator (what ./scripts/run.sh needs)
#   install-deps.sh test     the above, and everything the test command needs
#   install-deps.sh package  building the Debian package (cpack -G DEB)
#   install-deps.sh icons    redrawing the icons from their source image (scripts/make-icons.sh)
#   install-deps.sh cross-arm64 / cross-windows    a cross build and its emulator (cross-test.sh)
#   install-deps.sh bench    the above, and the start-up benchmark (bench-startup.sh)
# Each group below is one list; add a package to the group whose work needs it.
set -euo pipefail

# Building the program and running its window.
build_packages=(
    cmake g++ make pkgconf
    qt6-base-dev libgl-dev fonts-dejavu-core
    libxcb1-dev libx11-dev
    libfontconfig-dev # the font configuration that start-up reads ahead
    fonts-liberation2 # the window's typeface
    qt6-wayland       # the window on a Wayland desktop
    xvfb xauth        # the virtual display that the program suggests where there is none
)

# The test suite, the sanitizer build, the fuzzing run, and the virtual X server and X tools of
# the X11 window tests.
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev
    locales
    clang libclang-rt-dev # the fuzzer and its sanitizers, of the default clang
    x11-utils xdotool # the X11 tests: window properties and real key presses through the server
    openbox           # a window manager that keeps a window above the others when it asks
    weston            # the program's start under a headless compositor
    dbus-daemon at-spi2-core python3 python3-gi gir1.2-atspi-2.0 # the window over AT-SPI
    lintian desktop-file-utils appstream
    fontconfig # the package test asks it for the typeface's file
)

# The Debian package: cpack tells the program among the files with file, and dpkg-shlibdeps
# finds its runtime dependencies.
package_packages=(
    dpkg-dev file
)

# Rendering the icons from their SVG.
icons_packages=(
    librsvg2-bin python3
)

# The cross builds of scripts/cross-test.sh: the compilers, the emulators, GoogleTest's sources,
# and what the tools of this machine need to build.
cross_common_packages=(
    cmake g++ make
    libgtest-dev libgmock-dev libbenchmark-dev googletest locales
)
cross_arm64_packages=(g++-aarch64-linux-gnu qemu-user)
cross_windows_packages=(g++-mingw-w64-x86-64 wine wine64)

# The start-up benchmark (bench-startup.sh): the virtual X server, the damage watch, the typeface.
bench_packages=(
    xvfb xauth libxcb-damage0-dev fonts-liberation2 python3
)

packages=()
for group in "${@:-test}"; do
    case "$group" in
        build) packages+=("${build_packages[@]}") ;;
        test) packages+=("${build_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
        package) packages+=("${build_packages[@]}" "${package_packages[@]}") ;;
        icons) packages+=("${icons_packages[@]}") ;;
        cross-arm64) packages+=("${cross_common_packages[@]}" "${cross_arm64_packages[@]}") ;;
        cross-windows) packages+=("${cross_common_packages[@]}" "${cross_windows_packages[@]}") ;;
        bench) packages+=("${build_packages[@]}" "${test_packages[@]}" "${bench_packages[@]}") ;;
        *)
            echo "install-deps.sh: unknown group '$group'" \
                "(build, test, package, icons, cross-arm64, cross-windows, bench)" >&2
            exit 2
            ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    echo "These packages are missing and there is neither root nor sudo: ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
