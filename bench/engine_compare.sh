#!/usr/bin/env bash
# The engines of this tree against those of an earlier commit, side by side
# in one session: generation_bench, settle_bench and the Go! generation of
# gui_bench (a 50 % board, the window's own size, no plot), built from both
# (Release), run alternately, ROUNDS times each; for every benchmark the
# processor time per iteration is summed up as the smallest and the median
# over the rounds, with this tree's time divided by the earlier one's.
#
# Usage: bench/engine_compare.sh BASE        (ROUNDS=8; BASE a commit, e.g. e717dc5)
#        BUILD_DIR=... picks this tree's Release build directory (default build-bench).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
base="${1:?usage: bench/engine_compare.sh BASE}"
ROUNDS="${ROUNDS:-8}"
build="${BUILD_DIR:-$root/build-bench}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

source "$root/tools/setup.sh"
petrisso_install_packages "${PETRISSO_PACKAGES[@]}"

targets=(generation_bench settle_bench gui_bench)
declare -A filter=([generation_bench]=. [settle_bench]=. [gui_bench]='GoGeneration/big:0/plot:0')
export QT_QPA_PLATFORM=offscreen
mkdir "$work/src-old"
git -C "$root" archive "$base" | tar -x -C "$work/src-old"
cmake -S "$work/src-old" -B "$work/build-old" -DCMAKE_BUILD_TYPE=Release -DPETRISSO_BUILD_TESTS=OFF >/dev/null
cmake --build "$work/build-old" -j "$(petrisso_jobs)" --target "${targets[@]}" >/dev/null
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPETRISSO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(petrisso_jobs)" --target "${targets[@]}" >/dev/null

echo "machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) processors, load $(cut -d' ' -f1-3 /proc/loadavg)"
for b in "${targets[@]}"; do
    for round in $(seq "$ROUNDS"); do
        for side in old new; do
            if [ $side = old ]; then bin="$work/build-old/bench/$b"; else bin="$build/bench/$b"; fi
            "$bin" --benchmark_filter="${filter[$b]}" --benchmark_min_time=0.2 --benchmark_format=csv 2>/dev/null |
                grep '^"' | grep -v '^"name' |
                sed "s/^/$side,/" >> "$work/$b.csv"
        done
    done
    echo "== $b, $ROUNDS rounds, processor time per iteration (ns)"
    python3 - "$work/$b.csv" <<'PY'
import csv, statistics, sys
times = {}
for row in csv.reader(open(sys.argv[1])):
    side, name, cpu, unit = row[0], row[1], float(row[4]), row[5]
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[unit]
    times.setdefault(name, {}).setdefault(side, []).append(cpu * scale)
print(f"{'benchmark':36s} {'before min':>11s} {'now min':>11s} {'ratio':>6s} {'before med':>11s} {'now med':>11s} {'ratio':>6s}")
for name, t in times.items():
    if "old" not in t or "new" not in t: continue
    a, b = t["old"], t["new"]
    print(f"{name:36s} {min(a):11.0f} {min(b):11.0f} {min(b) / min(a):6.2f} "
          f"{statistics.median(a):11.0f} {statistics.median(b):11.0f} {statistics.median(b) / statistics.median(a):6.2f}")
PY
done
