#!/usr/bin/env bash
# Time from a headless run's last frame (its screenshot written and closed) to the process gone,
# read off a light system-call trace of the release build. Needs strace.
# Usage: bench/headless_exit.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
binary=build/release/kenmora
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
"$binary" --headless --frames 2 --data-dir "$folder/data" >/dev/null 2>&1
for run in $(seq "$runs"); do
    strace -f --seccomp-bpf -e trace=openat,close -ttt -o "$folder/trace" \
        "$binary" --headless --frames 60 --data-dir "$folder/data" --screenshot "$folder/last.png" >/dev/null 2>&1
    awk -v run="$run" '
        /last\.png/ && /openat/ { fd = $NF }
        fd != "" && $3 == "close(" fd ")" { closed = $2; fd = "" }
        /\+\+\+ exited with/ { gone = $2 }
        END { printf "run %d: last frame to gone %.1f ms\n", run, (gone - closed) * 1000 }' "$folder/trace"
done
