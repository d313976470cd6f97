#!/usr/bin/env bash
# Checks the export and import tables of applet plug-in DLLs (objdump -p):
#  - exactly the 32 plug-in functions of boardapi/plugin.h are exported, by
#    their plain names (no decoration);
#  - cfgrun.dll and orva_hw.dll are imported by ordinal only, with ordinals
#    their .def files in boardapi/windows list;
#  - grablib5.dll is not imported (the applet loads it at run time), and
#    nothing but Windows, the C run time, cfgrun and orva_hw is.
# Usage: tools/windows-check-exports.sh <objdump> <plug-in.dll>...
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
objdump=$1
shift

expected_exports=$(sed -n '/#define PX5_PLUGIN_EXPORTS/,/^\/\*/p' "$root/boardapi/include/boardapi/plugin.h" |
    grep -o 'X([A-Za-z_]*)' | sed 's/X(\(.*\))/\1/' | sort)
[ "$(wc -l <<<"$expected_exports")" -eq 32 ] || {
    echo "boardapi/plugin.h does not list 32 exports" >&2
    exit 1
}
ordinals_of() { grep -o "@[0-9]*" "$root/boardapi/windows/$1.def" | tr -d @ | sort; }
allowed_dlls="KERNEL32.dll msvcrt.dll cfgrun.dll orva_hw.dll"

failures=0
fail() {
    echo "$dll: $*" >&2
    failures=$((failures + 1))
}
for dll in "$@"; do
    failures_before=$failures
    dump=$("$objdump" -p "$dll")
    exports=$(sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$dump" |
        sed -n 's/^\s*\[ *[0-9]*\] \(.*\)$/\1/p' | sort)
    if [ "$exports" != "$expected_exports" ]; then
        fail "exports differ from the 32 plug-in functions:"
        diff <(echo "$expected_exports") <(echo "$exports") >&2 || true
    fi
    # Imports: "DLL Name: x" followed by one row per function whose first
    # column is the thunk: with its top bit set the import is by ordinal (the
    # low 16 bits), else by name. Rows become "<dll> <ordinal or -> <name>".
    imports=$(awk '/DLL Name:/ {dll=$3; next}
                   dll != "" && /^\t[0-9a-f]+\t/ {print dll, $1, $NF}
                   /^$/ {dll=""}' <<<"$dump" |
        while read -r imported thunk name; do
            if [[ $thunk == [89a-f]* ]]; then
                echo "$imported $((16#${thunk: -4})) $name"
            else
                echo "$imported - $name"
            fi
        done)
    for imported in $(cut -d' ' -f1 <<<"$imports" | sort -u); do
        [[ " $allowed_dlls " == *" $imported "* ]] || fail "imports $imported"
    done
    for lib in cfgrun orva_hw; do
        rows=$(grep "^$lib.dll " <<<"$imports" || true)
        [ -n "$rows" ] || fail "does not import $lib.dll"
        named=$(grep "^$lib.dll - " <<<"$rows" || true)
        [ -z "$named" ] || fail "imports from $lib.dll by name: $(cut -d' ' -f3 <<<"$named" | xargs)"
        unknown=$(comm -23 <(grep -v "^$lib.dll - " <<<"$rows" | cut -d" " -f2 | sort) <(ordinals_of $lib))
        [ -z "$unknown" ] || fail "imports ordinals of $lib.dll its .def lacks: $(xargs <<<"$unknown")"
    done
    if ((failures == failures_before)); then
        echo "$(basename "$dll"): 32 exports, cfgrun/orva_hw by ordinal"
    fi
done
if ((failures)); then
    echo "$failures export/import check(s) failed" >&2
    exit 1
fi
