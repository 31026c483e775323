#!/usr/bin/env bash
# Installs the Debian packages that a task needs, only those that are missing.
#   install-deps.sh build    building and running the calculator (what ./scripts/run.sh needs)
#   install-deps.sh test     the above, and everything the test command needs
#   install-deps.sh cross-arm64 / cross-windows    a cross build and its emulator (cross-test.sh)
# Each group below is one list; add a package to the group whose work needs it.
set -euo pipefail

# Building the program and running its window.
build_packages=(
    cmake g++ make pkgconf
    qt6-base-dev libgl-dev fonts-dejavu-core
)

# The test suite, the sanitizer build and the fuzzing run.
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev
    locales
    clang libclang-rt-14-dev
)

# The cross builds of scripts/cross-test.sh: the compilers, the emulators, GoogleTest's sources,
# and what the tools of this machine need to build.
cross_common_packages=(
    cmake g++ make
    libgtest-dev libgmock-dev libbenchmark-dev googletest locales
)
cross_arm64_packages=(g++-aarch64-linux-gnu qemu-user)
cross_windows_packages=(g++-mingw-w64-x86-64 wine wine64)

packages=()
for group in "${@:-test}"; do
    case "$group" in
        build) packages+=("${build_packages[@]}") ;;
        test) packages+=("${build_packages[@]}" "${test_packages[@]}") ;;
        cross-arm64) packages+=("${cross_common_packages[@]}" "${cross_arm64_packages[@]}") ;;
        cross-windows) packages+=("${cross_common_packages[@]}" "${cross_windows_packages[@]}") ;;
        *)
            echo "install-deps.sh: unknown group '$group' (build, test, cross-arm64, cross-windows)" >&2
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
