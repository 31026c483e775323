#!/usr/bin/env bash
# Installs the Debian packages that a task needs, only those that are missing.
#   install-deps.sh build    building and running the calculator (what ./scripts/run.sh needs)
#   install-deps.sh test     the above, and everything the test command needs
# Each group below is one list; add a package to the group whose work needs it.
set -euo pipefail

# Building the program and running its window.
build_packages=(
    cmake g++ make pkgconf
    qt6-base-dev libgl-dev fonts-dejavu-core
    fonts-liberation2 # the window's typeface
    qt6-wayland       # the window on a Wayland desktop
    xvfb xauth        # the virtual display that the program suggests where there is none
)

# The test suite, the sanitizer build and the fuzzing run.
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev
    locales
    clang libclang-rt-14-dev
    weston x11-utils # the program's start under a headless compositor and its X11 window class
    dbus-daemon at-spi2-core python3 python3-gi gir1.2-atspi-2.0 # the window over AT-SPI
)

packages=()
for group in "${@:-test}"; do
    case "$group" in
        build) packages+=("${build_packages[@]}") ;;
        test) packages+=("${build_packages[@]}" "${test_packages[@]}") ;;
        *)
            echo "install-deps.sh: unknown group '$group' (build, test)" >&2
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
