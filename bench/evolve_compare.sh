#!/usr/bin/env bash
# Whole-process speed of one generation on 50 % random 300 x 200 boards:
# petrisso-cli evolve (on the packed board) against reference-evolve (the same
# tool with the literal two-pass step, built with -O2) and Golly's bgolly
# running the same board as a bounded plane (rule B3/S23:P300,200).
#
# Per generation = (time of N generations - time of 0 generations) / N, so
# start-up and reading drop out. Writing does not quite: -n 0 writes the whole
# soup (about 30,000 cells), -n N only what is left of it (about 1,700), and
# for petrisso-cli that difference costs more than the N generations. So the
# script also measures it, as whole processes too: the cost of writing a board
# is the time of "evolve -n 0" on it minus the time of "settle --max 0" on it,
# which reads the board, writes one line and stops. The figures below have the
# difference added back for both tools that write ("writing" column: what was
# added, per generation); bgolly writes nothing. Boards go to standard output,
# which hyperfine throws away, so that no flush to disk adds its noise.
#
# Each time is measured with hyperfine, RUNS times for the slow commands and
# FAST_RUNS times for petrisso-cli: the median wall-clock time, and the mean
# processor time (user + system), which a busy machine disturbs less. The
# differences between petrisso-cli's runs are a few milliseconds, less than the
# drift of a shared machine over the seconds that 400 runs of one command
# take, so its five commands are measured in rounds of one run each. One board
# per seed in SEEDS. Installs golly and hyperfine when they are missing.
#
# Usage: bench/evolve_compare.sh            (N=2000 RUNS=15 FAST_RUNS=400 SEEDS="1 2 3")
#        N=5000 RUNS=30 SEEDS=7 bench/evolve_compare.sh
#        BUILD_DIR=... picks the Release build directory (default build-bench).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
N="${N:-2000}"
RUNS="${RUNS:-15}"
FAST_RUNS="${FAST_RUNS:-400}"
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

# Prints "median-wall cpu" in seconds for each command, one line each; the
# first argument is the number of runs. Exit statuses are not checked, since
# "settle --max 0" ends with 3 (not settled); the outputs were checked above.
measure() {
    local runs="$1"
    shift
    if ! hyperfine -N -i --style none --warmup "$((runs > 1 ? 3 : 0))" --runs "$runs" --export-json "$work/times.json" "$@" \
        >/dev/null 2>"$work/hyperfine.log"; then
        cat "$work/hyperfine.log" >&2
        return 1
    fi
    grep -E '"(median|user|system)"' "$work/times.json" | sed 's/.*: *//; s/,//' |
        awk '{ v[NR % 3] = $1 } NR % 3 == 0 { print v[1], v[2] + v[0] }'
}

# Like measure, but one run of every command per round, so that a machine
# whose load drifts disturbs all of them alike.
measure_in_rounds() {
    local runs="$1" round
    shift
    : >"$work/rounds.txt"
    for ((round = 0; round < runs; round++)); do
        measure 1 "$@" | awk '{ print NR, $0 }' >>"$work/rounds.txt"
    done
    sort -k1,1n -k2,2g "$work/rounds.txt" | awk '
        { wall[$1, ++n[$1]] = $2; cpu[$1] += $3; if ($1 > last) last = $1 }
        END {
            for (c = 1; c <= last; c++) {
                m = n[c] % 2 ? wall[c, (n[c] + 1) / 2] : (wall[c, n[c] / 2] + wall[c, n[c] / 2 + 1]) / 2
                print m, cpu[c] / n[c]
            }
        }'
}

echo "machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) processors, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "N = $N generations, $RUNS runs per figure ($FAST_RUNS for petrisso-cli); per-generation times in microseconds"
printf "%5s | %-23s | %-23s | %-23s | %-15s | %-15s | %-15s\n" seed "petrisso-cli wall / cpu" \
    "reference-evolve w / c" "bgolly wall / cpu" "writing w / c" "vs ref (goal 40)" "vs bgolly (400)"
for seed in $SEEDS; do
    make_board "$seed"
    # The three tools must agree on the board they reach: live cells after N.
    "$cli" evolve -n "$N" "$work/soup.lif" "$work/after.lif"
    ours="$(grep -c '^-\?[0-9]' "$work/after.lif")"
    theirs="$("$ref" -n "$N" "$work/soup.lif" - | grep -c '^-\?[0-9]')"
    golly="$(bgolly -m "$N" "$work/soup.rle" | tail -n 1 | sed 's/.*: //; s/,//g')"
    if [ "$ours" != "$theirs" ] || [ "$ours" != "$golly" ]; then
        echo "seed $seed: live cells after $N differ: petrisso-cli $ours, reference-evolve $theirs, bgolly $golly" >&2
        exit 1
    fi
    {
        measure_in_rounds "$FAST_RUNS" "$cli evolve -n $N $work/soup.lif -" "$cli evolve -n 0 $work/soup.lif -" \
            "$cli settle --max 0 $work/soup.lif" "$cli evolve -n 0 $work/after.lif -" \
            "$cli settle --max 0 $work/after.lif"
        measure "$RUNS" "$ref -n $N $work/soup.lif -" "$ref -n 0 $work/soup.lif -" \
            "bgolly -q -q -m $N $work/soup.rle" "bgolly -q -q -m 0 $work/soup.rle"
    } | awk -v n="$N" -v seed="$seed" '
        { wall[NR] = $1; cpu[NR] = $2 }
        END {
            # Lines: 1-5 petrisso-cli (N, 0, settle on the soup, 0 and settle
            # on the board after N), 6-7 reference-evolve, 8-9 bgolly.
            ww = ((wall[2] - wall[3]) - (wall[4] - wall[5])) / n * 1e6
            wc = ((cpu[2] - cpu[3]) - (cpu[4] - cpu[5])) / n * 1e6
            w[0] = (wall[1] - wall[2]) / n * 1e6 + ww; c[0] = (cpu[1] - cpu[2]) / n * 1e6 + wc
            w[1] = (wall[6] - wall[7]) / n * 1e6 + ww; c[1] = (cpu[6] - cpu[7]) / n * 1e6 + wc
            w[2] = (wall[8] - wall[9]) / n * 1e6;      c[2] = (cpu[8] - cpu[9]) / n * 1e6
            printf "%5s | %10.2f / %10.2f | %10.2f / %10.2f | %10.2f / %10.2f | %6.2f / %6.2f | %6.1fx / %5.1fx | %6.1fx / %5.1fx\n",
                seed, w[0], c[0], w[1], c[1], w[2], c[2], ww, wc, w[1] / w[0], c[1] / c[0], w[2] / w[0], c[2] / c[0]
        }'
done
