#!/usr/bin/env bash
# Compares what the applet plug-ins of two builds answer through their exports
# (exportdump): Info, start-up journal and log, names, ids, descriptions,
# events, both ports' trees and XML, symbolic values and the release, plain
# and with direct register and design-parameter access switched on.
#   tools/compare-exports.sh <plug-in folder A> <plug-in folder B> [exportdump]
# The plug-in folders are "<build>/px5sim/Hardware Applets". Exits 1 on any
# difference and leaves the dumps in a temporary folder it names.
set -euo pipefail
a=$1
b=$2
dump=${3:-"$(dirname "$0")/../build/bin/exportdump"}
out=$(mktemp -d)
status=0
for applet in Tavrin Selvar Dravos Morvek Quenlo; do
    for mode in plain dra dgwa; do
        env=()
        case $mode in
            dra) env=(ORVA_ENABLE_DRA=1) ;;
            dgwa) env=(ORVA_ENABLE_DGWA=1) ;;
        esac
        env "${env[@]}" "$dump" "$a/$applet.so" >"$out/$applet.$mode.a" 2>&1 || true
        env "${env[@]}" "$dump" "$b/$applet.so" >"$out/$applet.$mode.b" 2>&1 || true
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
