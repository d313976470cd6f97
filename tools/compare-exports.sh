#!/usr/bin/env bash
# Compares what the applet plug-ins of two builds answer through their exports
# (exportdump), for every applet in either folder: Info, the calls start-up
# makes on the board and its log, names, ids, descriptions, events, both
# ports' trees and XML, symbolic values, a fixed session of typed reads and
# sets with the calls each set makes, a save and a load of the configuration
# with the file and the load's calls in order, and the release; plain and
# with direct register and design-parameter access switched on.
#   tools/compare-exports.sh [--all-calls] <plug-in folder A> <plug-in folder B> [exportdump]
# The plug-in folders are "<build>/px5sim/Hardware Applets". The calls
# compared are those that change the board (typed sets, register writes,
# handles); --all-calls compares the queries too. Exits 1 on any difference
# and leaves the dumps in a temporary folder it names.
set -euo pipefail
options=()
if [ "${1:-}" = "--all-calls" ]; then
    options+=(--all-calls)
    shift
fi
if [ $# -lt 2 ]; then
    echo "usage: $0 [--all-calls] <plug-in folder A> <plug-in folder B> [exportdump]" >&2
    exit 2
fi
a=$1
b=$2
dump=${3:-"$(dirname "$0")/../build/bin/exportdump"}
out=$(mktemp -d)
jobs=$("$(dirname "$0")/jobs.sh")

applets=$({ ls -- "$a" "$b" 2>/dev/null || true; } | sed -n 's/\.so$//p' | sort -u)
[ -n "$applets" ] || { echo "no plug-ins in $a or $b" >&2; exit 2; }

# One dump of one plug-in file in one mode.
run() {
    local file=$1 mode=$2 to=$3
    local env=()
    case $mode in
        dra) env=(ORVA_ENABLE_DRA=1) ;;
        dgwa) env=(ORVA_ENABLE_DGWA=1) ;;
    esac
    if [ -f "$file" ]; then
        env "${env[@]}" "$dump" "${options[@]}" "$file" >"$to" 2>&1 || true
    else
        echo "no plug-in $file" >"$to"
    fi
}

for applet in $applets; do
    for mode in plain dra dgwa; do
        for side in a b; do
            folder=$a
            [ $side = b ] && folder=$b
            while (($(jobs -rp | wc -l) >= jobs)); do wait -n; done
            run "$folder/$applet.so" $mode "$out/$applet.$mode.$side" &
        done
    done
done
wait

status=0
for applet in $applets; do
    for mode in plain dra dgwa; do
        if cmp -s "$out/$applet.$mode.a" "$out/$applet.$mode.b"; then
            echo "same: $applet ($mode), $(wc -l <"$out/$applet.$mode.a") lines"
        else
            echo "DIFFERENT: $applet ($mode): diff $out/$applet.$mode.a $out/$applet.$mode.b"
            status=1
        fi
    done
done
echo "dumps in $out"
exit $status
