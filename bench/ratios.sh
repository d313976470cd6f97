#!/usr/bin/env bash
# Runs the benchmarks that measure the applets against their floors and
# prints one table: per benchmark and applet the ratio of the median run (and
# the allocations of a start-up), for this build's plug-ins and, when a
# baseline folder is given, another build's plug-ins measured against the
# same floors in the same run.
#   bench/ratios.sh [build dir] [baseline plug-in folder] [-- benchmark options]
# The build dir defaults to build/; the baseline folder is
# "<other build>/px5sim/Hardware Applets". Options after "--" go to every
# benchmark program (default: --benchmark_repetitions=5).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
if (($#)) && [ "$1" != "--" ]; then
    build=$1
    shift
fi
if (($#)) && [ "$1" != "--" ]; then
    export PX5_BASELINE_APPLETS=$1
    shift
fi
[ "${1:-}" = "--" ] && shift
options=("$@")
((${#options[@]})) || options=(--benchmark_repetitions=5)

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for program in applet_startup_bench dispatch_bench camera_handler_bench line_trigger_bench \
    configuration_bench exports_bench; do
    "$build/bin/$program" --benchmark_format=json --benchmark_out="$out/$program.json" \
        --benchmark_out_format=json "${options[@]}" >/dev/null
done

python3 - "$out"/*.json <<'EOF'
import json
import statistics
import sys

# (benchmark, counter shown, what it is)
shown = [
    ("StartAndFree", "ratio", "start-up + free / floor"),
    ("StartAndFree", "ratio_with_board_calls",
     "start-up + free / (floor + the design-id lookups and reads it makes)"),
    ("CachedTypedGet", "ratio", "cached typed get / map find"),
    ("CachedTypedGetThreads", "scaling", "4 threads / 1 thread, gets per second"),
    ("WidthSet", "ratio", "set FG_WIDTH / its design writes"),
    ("LinePeriodSet", "ratio", "set FG_LINEPERIODE / its design writes"),
    ("SaveAndLoad", "ratio", "save + load / design reads and writes"),
    ("SaveAndLoad", "ratio_with_files",
     "save + load / (design reads and writes + the same file work with plain stdio)"),
    ("XmlOfOnePort", "ratio", "XML size query + fill / consumer parse"),
    ("XmlAfterSet", "ratio", "the same, rendered again after a set / consumer parse"),
]
benchmarks = {name for name, _, _ in shown}
rows = {}
for path in sys.argv[1:]:
    with open(path) as f:
        for run in json.load(f)["benchmarks"]:
            if run.get("run_type") == "aggregate" or run.get("error_occurred"):
                continue
            parts = run["run_name"].split("/")
            if parts[0] not in benchmarks or len(parts) < 3:
                continue
            key = (parts[0], parts[1], parts[2])
            rows.setdefault(key, {"allocs": []})
            for name, counter, _ in shown:
                if name == parts[0]:
                    rows[key].setdefault(counter, []).append(run.get(counter, 0.0))
            if "own_allocs" in run:
                rows[key]["allocs"].append(run["own_allocs"])

print(f"{'benchmark':24} {'applet':8} {'current':>10} {'baseline':>10}   counter")
for name, counter, meaning in shown:
    applets = list(dict.fromkeys(k[1] for k in rows if k[0] == name))
    for applet in applets:
        cells = []
        for side in ("current", "baseline"):
            r = rows.get((name, applet, side))
            cells.append(f"{statistics.median(r[counter]):10.3f}" if r else f"{'-':>10}")
        line = f"{name:24} {applet:8} {cells[0]} {cells[1]}   {counter}: {meaning}"
        allocs = [rows.get((name, applet, s), {}).get("allocs") for s in ("current", "baseline")]
        if allocs[0]:
            line += "; own allocations " + " / ".join(
                f"{statistics.median(a):.0f}" for a in allocs if a)
        print(line)
EOF
