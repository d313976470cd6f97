#!/usr/bin/env bash
# Checks that every C++ source and header under version control follows the
# repository's .clang-format. Lists the files clang-format would change and
# fails when there is any; `tools/check-format.sh --fix` formats them instead.
# One clang-format process checks all files (starting one per file cost more
# than the check itself).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh format
formatter=${CLANG_FORMAT:-clang-format}
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.hpp' '*.cc')
if [ "${1:-}" = "--fix" ]; then
    "$formatter" -i "${files[@]}"
    exit 0
fi
status=0
report=$("$formatter" --dry-run --Werror --ferror-limit=1 "${files[@]}" 2>&1) || status=$?
if ((status)); then
    mapfile -t unformatted < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)
    if ((${#unformatted[@]})); then
        echo "not formatted as .clang-format asks (run tools/check-format.sh --fix):"
        printf '  %s\n' "${unformatted[@]}"
    else
        echo "$report"
        echo "clang-format failed (status $status)"
    fi
    exit 1
fi
echo "format: ${#files[@]} files follow .clang-format"
