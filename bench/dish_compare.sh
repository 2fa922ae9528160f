#!/usr/bin/env bash
# The packed board on a 4096 x 4096 50 % random soup inside walls, over its
# first 1,000 generations, against Golly's bgolly running a soup of the same
# size and density as the same bounded grid (rule B3/S23:P4096,4096).
#
# Petrisso: dish_bench's Packed benchmark (Life walls), processor time per
# generation, in process. bgolly: the processor time (user + system) of
# "-m 1000" minus that of "-m 0" (start-up and reading), divided by 1,000. The two
# run in alternating rounds, so that both see the same machine; each round
# gives a ratio, and the median of the rounds is the verdict. The two soups
# are drawn by different generators (dish_bench's from std::mt19937_64 seeded
# with 42, bgolly's from awk's rand seeded with 42): the same size and
# density, not the same cells. Installs golly when it is missing.
#
# Usage: bench/dish_compare.sh            (ROUNDS=3)
#        BUILD_DIR=... picks the Release build directory (default build-bench).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
ROUNDS="${ROUNDS:-3}"
build="${BUILD_DIR:-$root/build-bench}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

source "$root/tools/setup.sh"
petrisso_install_packages "${PETRISSO_PACKAGES[@]}" golly

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPETRISSO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(petrisso_jobs)" --target dish_bench >/dev/null

# The soup as RLE, one line per row.
awk -v seed=42 'BEGIN {
    srand(seed); n = 4096
    print "x = " n ", y = " n ", rule = B3/S23:P" n "," n
    for (y = 0; y < n; y++) {
        row = ""; previous = -1; run = 0
        for (x = 0; x < n; x++) {
            c = rand() < 0.5
            if (c == previous) { run++; continue }
            if (previous >= 0) row = row (run > 1 ? run : "") (previous ? "o" : "b")
            previous = c; run = 1
        }
        if (previous == 1) row = row (run > 1 ? run : "") "o"
        print row (y < n - 1 ? "$" : "!")
    }
}' > "$work/soup.rle"

# Processor seconds of one command.
cpu_seconds() {
    /usr/bin/time -f "%U %S" -o "$work/time" "$@" >/dev/null 2>&1
    awk '{ print $1 + $2 }' "$work/time"
}

echo "machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) processors, load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-6s %14s %14s %8s\n' round "petrisso/gen" "bgolly/gen" ratio
ratios=()
for round in $(seq "$ROUNDS"); do
    ours=$("$build/bench/dish_bench" --benchmark_filter='^Packed/side:4096/dish:0$' --benchmark_format=csv 2>/dev/null |
        awk -F, '/^"Packed/ { print $4 / 1000 }')  # ms per 1,000 generations -> ms per generation
    start=$(cpu_seconds bgolly -q -q -m 0 "$work/soup.rle")
    full=$(cpu_seconds bgolly -q -q -m 1000 "$work/soup.rle")
    theirs=$(awk -v a="$full" -v b="$start" 'BEGIN { print (a - b) * 1000 / 1000 }')  # ms per generation
    ratio=$(awk -v a="$theirs" -v b="$ours" 'BEGIN { printf "%.0f", a / b }')
    ratios+=("$ratio")
    printf '%-6s %11.3f ms %11.3f ms %7sx\n' "$round" "$ours" "$theirs" "$ratio"
done
median=$(printf '%s\n' "${ratios[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
echo "median ratio: ${median}x (goal 30x)"
