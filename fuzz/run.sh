#!/usr/bin/env bash
# Builds the fuzzer in build-fuzz (clang, AddressSanitizer, UndefinedBehaviorSanitizer) and runs
# it from a copy of the seed corpus, so that fuzz/corpus itself is never changed.
#
#   fuzz/run.sh              two minutes, the test command's stage
#   fuzz/run.sh 3600 8       an hour on 8 processes
#
# Fails on a crash, a sanitizer report, a hang (10 s for one input), an input that needs more than
# 2 GB, or a broken invariant of the calculator; the input is then in build-fuzz/fuzz-run/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-120}
workers=${2:-1}
jobs=$(nproc 2>/dev/null || echo 2)

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DTAMBRIT_FUZZ=ON -DTAMBRIT_WINDOW=OFF \
    -DTAMBRIT_TESTS=OFF -DTAMBRIT_WERROR=ON >/dev/null
cmake --build build-fuzz -j "$jobs" --target tambrit_fuzz

run=build-fuzz/fuzz-run
rm -rf "$run"
mkdir -p "$run/corpus"
cp fuzz/corpus/* "$run/corpus/"

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096
      -dict=fuzz/tambrit.dict -artifact_prefix="$run/" -print_final_stats=1)
[ "$workers" -gt 1 ] && args+=(-fork="$workers")

# Every process that ran inputs appends "events inputs" here; with -fork the jobs are many.
export TAMBRIT_FUZZ_TOTALS=$PWD/$run/totals

echo "fuzzing for $seconds s on $workers process(es); log in $run/fuzz.log"
started=$(date +%s%N)
if ! build-fuzz/bin/tambrit_fuzz "${args[@]}" "$run/corpus" >"$run/fuzz.log" 2>&1; then
    tail -n 60 "$run/fuzz.log"
    echo "The fuzzer found a fault; the input is in $run/ (replay: build-fuzz/bin/tambrit_fuzz FILE)" >&2
    exit 1
fi
elapsed_ms=$((($(date +%s%N) - started) / 1000000))

grep -E '^#[0-9]+.*(DONE|cov:)' "$run/fuzz.log" | tail -n 1
if [ "$workers" -gt 1 ]; then
    # The status lines count the executions of all jobs, but their exec/s is the last job's.
    executions=$(grep -oE '^#[0-9]+' "$run/fuzz.log" | tail -n 1 | tr -d '#')
    echo "overall: ${executions:-0} executions in $((elapsed_ms / 1000)) s on $workers processes," \
        "$((${executions:-0} * 1000 / (elapsed_ms > 0 ? elapsed_ms : 1))) exec/s"
    grep -E '^stat::' "$run/fuzz.log" || true
else
    grep -E '^(stat::|Done )' "$run/fuzz.log" || true
fi
awk '{ events += $1; inputs += $2; jobs++ }
     END { printf "tambrit: %d events in %d inputs (%d process%s)\n", events, inputs, jobs,
                  jobs == 1 ? "" : "es" }' "$run/totals" 2>/dev/null ||
    echo "tambrit: no process reported its events"
