#!/usr/bin/env bash
# Builds and runs every test: once in a normal build, once on the software extended type, once
# more with AddressSanitizer and UndefinedBehaviorSanitizer, then a bounded fuzzing run, and the
# engine's tests in an ARM64 cross build under qemu. The first stage that fails stops it with a
# non-zero status; when all pass, the last line sums them up.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh test

jobs=${TAMBRIT_JOBS:-$(nproc 2>/dev/null || echo 2)}
fuzz_seconds=120
export QT_QPA_PLATFORM=offscreen
export CTEST_OUTPUT_ON_FAILURE=1

# Each stage's output is shown as it comes and kept here, to read its count of tests from.
stage_log=$(mktemp)
trap 'rm -f "$stage_log"' EXIT
# The number of tests of the stage just run, from ctest's "... tests failed out of N".
tests_run() { sed -n 's/.* tests failed out of \([0-9][0-9]*\)$/\1/p' "$stage_log" | tail -n 1; }

echo "== build and test =="
cmake -S . -B build -DTAMBRIT_WERROR=ON -DTAMBRIT_TESTS=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --timeout 300 | tee "$stage_log"
build_tests=$(tests_run)

echo "== build and test the engine on the software extended type =="
cmake -S . -B build-soft -DTAMBRIT_WERROR=ON -DTAMBRIT_SOFT_EXTENDED=ON -DTAMBRIT_WINDOW=OFF >/dev/null
cmake --build build-soft -j "$jobs"
ctest --test-dir build-soft -j "$jobs" --timeout 300 | tee "$stage_log"
soft_tests=$(tests_run)

echo "== build and test with AddressSanitizer and UndefinedBehaviorSanitizer =="
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
cmake -S . -B build-asan -DTAMBRIT_WERROR=ON -DTAMBRIT_TESTS=ON -DTAMBRIT_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan -j "$jobs" --timeout 600 | tee "$stage_log"
asan_tests=$(tests_run)

echo "== bounded fuzzing run of the engine =="
./fuzz/run.sh "$fuzz_seconds"

echo "== the engine's tests in an ARM64 cross build, under qemu =="
./scripts/cross-test.sh arm64 | tee "$stage_log"
arm64_tests=$(tests_run)

echo "all stages passed: build $build_tests tests, software type $soft_tests," \
    "ASan/UBSan $asan_tests, fuzzing $fuzz_seconds s, ARM64 $arm64_tests"
