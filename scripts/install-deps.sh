#!/usr/bin/env bash
# Installs the Debian packages that a task needs, only those that are missing.
#   install-deps.sh build    building and running the calculator (what ./scripts/run.sh needs)
#   install-deps.sh test     the above, and everything the test command needs
#   install-deps.sh bench    the above, and the start-up benchmark (bench-startup.sh)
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

# The start-up benchmark (bench-startup.sh): the virtual X server, the damage watch, the typeface.
bench_packages=(
    xvfb xauth libxcb-damage0-dev fonts-liberation2 python3
)

packages=()
for group in "${@:-test}"; do
    case "$group" in
        build) packages+=("${build_packages[@]}") ;;
        test) packages+=("${build_packages[@]}" "${test_packages[@]}") ;;
        bench) packages+=("${build_packages[@]}" "${test_packages[@]}" "${bench_packages[@]}") ;;
        *)
            echo "install-deps.sh: unknown group '$group' (build, test, bench)" >&2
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
