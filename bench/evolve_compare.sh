#!/usr/bin/env bash
# Whole-process speed of one generation on 50 % random 300 x 200 boards:
# petrisso-cli evolve (on the packed board) against reference-evolve (the same
# tool with the literal two-pass step, built with -O2) and Golly's bgolly
# running the same board as a bounded plane (rule B3/S23:P300,200).
#
# Per generation = (time of N generations - time of 0 generations) / N, so
# start-up, reading and writing drop out. Each time is measured RUNS times with
# hyperfine: the median wall-clock time, and the mean processor time (user +
# system), which a busy machine disturbs less. One board per seed in SEEDS.
# Installs golly and hyperfine when they are missing.
#
# Usage: bench/evolve_compare.sh            (N=2000 RUNS=15 SEEDS="1 2 3")
#        N=5000 RUNS=30 SEEDS=7 bench/evolve_compare.sh
#        BUILD_DIR=... picks the Release build directory (default build-bench).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
N="${N:-2000}"
RUNS="${RUNS:-15}"
SEEDS="${SEEDS:-1 2 3}"
build="${BUILD_DIR:-$root/build-bench}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

source "$root/tools/setup.sh"
petrisso_install_packages "${PETRISSO_PACKAGES[@]}" golly hyperfine

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(petrisso_jobs)" --target petrisso-cli reference-evolve >/dev/null
cli="$build/petrisso-cli"
ref="$build/bench/reference-evolve"

# Writes the board of a seed twice: soup.lif in Life 1.05 (file origin at cell
# (150, 100)) and soup.rle for Golly, whose 300 x 200 plane spans x -150..149,
# y -100..99, so cell (1, 1) goes to (-150, -100).
make_board() {
    awk -v seed="$1" -v lif="$work/soup.lif" -v rle="$work/soup.rle" 'BEGIN {
        srand(seed)
        printf "#Life 1.05\r\n#N\r\n" > lif
        print "#CXRLE Pos=-150,-100" > rle
        print "x = 300, y = 200, rule = B3/S23:P300,200" > rle
        body = ""
        for (y = 1; y <= 200; y++) {
            for (x = 1; x <= 300; x++) {
                live = rand() < 0.5
                if (live) printf "%d %d\r\n", x - 150, y - 100 > lif
                body = body (live ? "o" : "b")
            }
            body = body (y < 200 ? "$" : "!")
        }
        for (i = 1; i <= length(body); i += 70) print substr(body, i, 70) > rle
    }'
}

# Prints "median-wall cpu" in seconds for each command, one line each.
measure() {
    if ! hyperfine -N --style none --warmup 2 --runs "$RUNS" --export-json "$work/times.json" "$@" \
        >/dev/null 2>"$work/hyperfine.log"; then
        cat "$work/hyperfine.log" >&2
        return 1
    fi
    grep -E '"(median|user|system)"' "$work/times.json" | sed 's/.*: *//; s/,//' |
        awk '{ v[NR % 3] = $1 } NR % 3 == 0 { print v[1], v[2] + v[0] }'
}

echo "machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) processors, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "N = $N generations, $RUNS runs per figure; per-generation times in microseconds"
printf "%5s | %-23s | %-23s | %-23s | %-15s | %-15s\n" seed "petrisso-cli wall / cpu" "reference-evolve w / c" \
    "bgolly wall / cpu" "vs ref (goal 40)" "vs bgolly (400)"
for seed in $SEEDS; do
    make_board "$seed"
    # The three tools must agree on the board they reach: live cells after N.
    ours="$("$cli" evolve -n "$N" "$work/soup.lif" - | grep -c '^-\?[0-9]')"
    theirs="$("$ref" -n "$N" "$work/soup.lif" - | grep -c '^-\?[0-9]')"
    golly="$(bgolly -m "$N" "$work/soup.rle" | tail -n 1 | sed 's/.*: //; s/,//g')"
    if [ "$ours" != "$theirs" ] || [ "$ours" != "$golly" ]; then
        echo "seed $seed: live cells after $N differ: petrisso-cli $ours, reference-evolve $theirs, bgolly $golly" >&2
        exit 1
    fi
    measure "$cli evolve -n $N $work/soup.lif $work/out.lif" "$cli evolve -n 0 $work/soup.lif $work/out.lif" \
        "$ref -n $N $work/soup.lif $work/out.lif" "$ref -n 0 $work/soup.lif $work/out.lif" \
        "bgolly -q -q -m $N $work/soup.rle" "bgolly -q -q -m 0 $work/soup.rle" |
        awk -v n="$N" -v seed="$seed" '
            { wall[NR] = $1; cpu[NR] = $2 }
            END {
                for (i = 0; i < 3; i++) {
                    w[i] = (wall[2 * i + 1] - wall[2 * i + 2]) / n * 1e6
                    c[i] = (cpu[2 * i + 1] - cpu[2 * i + 2]) / n * 1e6
                }
                printf "%5s | %10.2f / %10.2f | %10.2f / %10.2f | %10.2f / %10.2f | %6.1fx / %5.1fx | %6.1fx / %5.1fx\n",
                    seed, w[0], c[0], w[1], c[1], w[2], c[2], w[1] / w[0], c[1] / c[0], w[2] / w[0], c[2] / c[0]
            }'
done
