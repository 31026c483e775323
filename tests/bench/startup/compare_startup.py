#!/usr/bin/env python3
"""Starts two programs in turn on the current X display, times each one's first frame with
first_frame, and prints the medians, their ratio with its spread, the resident memory and the
processor time taken until the first frame.

    compare_startup.py FIRST_FRAME ROUNDS PROGRAM BARE

Each round starts both programs, the one first in even rounds and the other first in odd rounds,
so that a slow spell of the machine falls on both. The first rounds warm the caches and are left
out. The spread of the ratio is a bootstrap over the rounds (resampled as pairs, fixed seed).
"""
import random
import statistics
import subprocess
import sys
import time

WARM_UP = 3
RESAMPLES = 2000


def start(first_frame, program):
    # A display shared with other users may refuse a connection now and then; the program has not
    # started then, so the launch is made again.
    for attempt in range(3):
        out = subprocess.run([first_frame, program], capture_output=True, text=True)
        if out.returncode == 0 or "cannot open the display" not in out.stderr:
            break
        time.sleep(0.5)
    if out.returncode != 0:
        sys.exit(f"{program}: {out.stderr.strip()}")
    ms, kib, cpu = out.stdout.split()
    return float(ms), int(kib), float(cpu)


def quartiles(values):
    q = statistics.quantiles(values, n=4)
    return q[0], q[2]


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    first_frame, rounds, program, bare = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
    times = {program: [], bare: []}
    memory = {program: [], bare: []}
    processor = {program: [], bare: []}
    for n in range(WARM_UP + rounds):
        for p in (program, bare) if n % 2 == 0 else (bare, program):
            ms, kib, cpu = start(first_frame, p)
            if n >= WARM_UP:
                times[p].append(ms)
                memory[p].append(kib)
                processor[p].append(cpu)

    def ratio_of_medians(pairs):
        return statistics.median(a for a, _ in pairs) / statistics.median(b for _, b in pairs)

    pairs = list(zip(times[program], times[bare]))
    ratio = ratio_of_medians(pairs)
    rng = random.Random(12)
    boot = sorted(ratio_of_medians(rng.choices(pairs, k=len(pairs))) for _ in range(RESAMPLES))
    low, high = boot[int(0.025 * RESAMPLES)], boot[int(0.975 * RESAMPLES) - 1]
    per_round = [a / b for a, b in pairs]
    memory_ratio = statistics.median(memory[program]) / statistics.median(memory[bare])
    processor_ratio = statistics.median(processor[program]) / statistics.median(processor[bare])

    print(f"first drawn frame and resident memory, {rounds} rounds each, in turn"
          f" ({WARM_UP} warm-up rounds left out)")
    print(f"{'':10} {'median ms':>10} {'quartiles ms':>16} {'median KiB':>11} {'cpu ms':>7}")
    for label, p in (("program", program), ("bare Qt", bare)):
        q1, q3 = quartiles(times[p])
        print(f"{label:10} {statistics.median(times[p]):10.2f} {q1:7.2f} – {q3:6.2f}"
              f" {statistics.median(memory[p]):11.0f} {statistics.median(processor[p]):7.2f}")
    q1, q3 = quartiles(per_round)
    print(f"ratio of medians {ratio:.3f} (95 % bootstrap interval {low:.3f} – {high:.3f});"
          f" round by round {statistics.median(per_round):.3f} (quartiles {q1:.3f} – {q3:.3f})")
    print(f"memory ratio {memory_ratio:.3f}; processor time ratio {processor_ratio:.3f}")


if __name__ == "__main__":
    main()
