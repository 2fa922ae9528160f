#!/usr/bin/env bash
# Whole-process time of the largest jump, petrisso-cli evolve -n 2147483647,
# on boards that settle (goal: under 0.5 s each, start-up, reading and
# writing included), beside the same process with -n 0, which only reads and
# writes the board:
#   gun        the toolbar's left glider gun at board (200, 20): generation 673, period 60
#   gosper     Gosper's glider gun at board (132, 96): generation 367, period 60
#   soup-p2    a 20 % soup of the program's own fill, seed 4136: generation 12641, period 2
#   soup-p6    the same with seed 24: generation 7669, period 6
# Before measuring, the script checks each board's jump against a jump of
# G + (N - G) mod P generations, the same board by the rule of repeats.
#
# Each time is the median wall-clock time of RUNS runs of hyperfine, the two
# commands of a board measured together. Installs hyperfine when missing.
#
# Usage: bench/jump_compare.sh              (RUNS=30)
#        BUILD_DIR=... picks the Release build directory (default build-bench).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
RUNS="${RUNS:-30}"
N=2147483647
build="${BUILD_DIR:-$root/build-bench}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

source "$root/tools/setup.sh"
petrisso_install_packages "${PETRISSO_PACKAGES[@]}" hyperfine

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(petrisso_jobs)" --target petrisso-cli >/dev/null
cli="$build/petrisso-cli"

# A Life 1.05 block at #P x y, from rows of . and *.
block() {
    printf '#Life 1.05\r\n#P %s %s\r\n' "$1" "$2"
    shift 2
    printf '%s\r\n' "$@"
}

block 50 -80 '..........*.........................' '..........****......................' \
    '**.........****.......*.............' '**.........*..*......*.*............' \
    '...........****....**...*.........**' '..........****.....**...*.........**' \
    '..........*........**...*...........' '.....................*.*............' \
    '......................*.............' >"$work/gun.lif"
block -18 -4 '........................*...........' '......................*.*...........' \
    '............**......**............**' '...........*...*....**............**' \
    '**........*.....*...**..............' '**........*...*.**....*.*...........' \
    '..........*.....*.......*...........' '...........*...*....................' \
    '............**......................' >"$work/gosper.lif"

# The document's random fill: a linear congruential generator, rows from the
# top, a cell live when the 15 bits drawn are below percent * 32767 / 100.
soup() {
    awk -v seed="$1" -v percent="$2" 'BEGIN {
        state = seed; threshold = int(percent * 32767 / 100)
        printf "#Life 1.05\r\n#N\r\n"
        for (y = 1; y <= 200; y++)
            for (x = 1; x <= 300; x++) {
                state = (state * 214013 + 2531011) % 4294967296
                if (int(state / 65536) % 32768 < threshold) printf "%d %d\r\n", x - 150, y - 100
            }
    }'
}
soup 4136 20 >"$work/soup-p2.lif"
soup 24 20 >"$work/soup-p6.lif"

echo "machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) processors, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "evolve -n $N against -n 0, median wall-clock time of $RUNS runs each"
printf "%-8s | %-26s | %13s | %10s | %14s\n" board settles "-n $N" "-n 0" "share of 0.5 s"
for board in gun gosper soup-p2 soup-p6; do
    in="$work/$board.lif"
    read -r _ g _ p _ <<<"$("$cli" settle "$in")"
    same=$((g + (N - g) % p))
    if ! cmp -s <("$cli" evolve -n "$N" "$in" -) <("$cli" evolve -n "$same" "$in" -); then
        echo "$board: -n $N and -n $same give different boards" >&2
        exit 1
    fi
    if ! hyperfine -N --style none --warmup 3 --runs "$RUNS" --export-json "$work/times.json" \
        "$cli evolve -n $N $in -" "$cli evolve -n 0 $in -" >/dev/null 2>"$work/hyperfine.log"; then
        cat "$work/hyperfine.log" >&2
        exit 1
    fi
    grep '"median"' "$work/times.json" | sed 's/.*: *//; s/,//' | tr '\n' ' ' |
        awk -v board="$board" -v settles="generation $g, period $p" '{
            printf "%-8s | %-26s | %10.1f ms | %7.1f ms | %14.2f\n", board, settles, $1 * 1000, $2 * 1000, $1 / 0.5
        }'
done
