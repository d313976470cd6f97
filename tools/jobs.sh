#!/usr/bin/env bash
# Prints how many jobs the build and test scripts run at once: PX5_JOBS when
# it is set (to leave part of the machine to other work), else the number of
# cores.
set -euo pipefail
if [ -n "${PX5_JOBS:-}" ]; then
    [[ $PX5_JOBS =~ ^[1-9][0-9]*$ ]] || {
        echo "PX5_JOBS must be a whole number of jobs, 1 or more; it is '$PX5_JOBS'" >&2
        exit 2
    }
    echo "$PX5_JOBS"
else
    nproc 2>/dev/null || echo 2
fi
