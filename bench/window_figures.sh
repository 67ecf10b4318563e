#!/usr/bin/env bash
# Whole-run figures of the game in a real window under Xvfb (run after ./run or ./test has built
# build/release/kenmora): CPU while idle on the puzzle screen over 10 s, peak memory, and the time
# from a quit request (SIGTERM, which the game handles as the window's close) to the process gone.
# Usage: bench/window_figures.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
binary=build/release/kenmora
display=:$(( 90 + RANDOM % 9 ))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null' EXIT
sleep 1
folder=$(mktemp -d)
ticks_per_second=$(getconf CLK_TCK)
for run in $(seq "$runs"); do
    rm -rf "$folder/data"
    DISPLAY=$display "$binary" --data-dir "$folder/data" --crest k001 --stage 0 >/dev/null 2>&1 &
    game=$!
    sleep 4
    before=$(awk '{print $14 + $15}' "/proc/$game/stat")
    sleep 10
    after=$(awk '{print $14 + $15}' "/proc/$game/stat")
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$game/status")
    start=$(date +%s%N)
    kill -TERM "$game"
    wait "$game" || true
    end=$(date +%s%N)
    awk -v t=$((after - before)) -v hz="$ticks_per_second" -v kb="$peak" -v ms=$(( (end - start) / 1000000 )) -v run="$run" \
        'BEGIN { printf "run %d: idle CPU %.2f %% of a core over 10 s, peak %.1f MiB, quit to gone %d ms\n", run, 100 * t / hz / 10, kb / 1024, ms }'
done
rm -rf "$folder"
