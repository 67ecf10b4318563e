#!/usr/bin/env bash
# Whole-run figures of the game in a real window under Xvfb (run after ./run or ./test has built
# build/release/kenmora): CPU and wake-ups (context switches of all the game's threads) while idle
# on the puzzle screen over 10 s, peak memory, and the time
# from the window's close message (sent as a window manager sends it) to the process gone; then
# the windows created at start. SDL_RENDER_DRIVER=opengl measures the GL renderer instead.
# Usage: bench/window_figures.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
binary=${KENMORA_BINARY:-build/release/kenmora}
display=:$(( 90 + RANDOM % 9 ))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null' EXIT
sleep 1
folder=$(mktemp -d)
cc -O2 -o "$folder/close_window" bench/close_window.c -lX11
cc -O2 -o "$folder/count_windows" bench/count_windows.c -lX11
ticks_per_second=$(getconf CLK_TCK)
for run in $(seq "$runs"); do
    rm -rf "$folder/data"
    DISPLAY=$display "$binary" --data-dir "$folder/data" --crest k001 --stage 1 >/dev/null 2>&1 &
    game=$!
    sleep 4
    switches() { cat /proc/"$game"/task/*/status | awk '/ctxt_switches/ { n += $2 } END { print n }'; }
    before=$(awk '{print $14 + $15}' "/proc/$game/stat")
    woken=$(switches)
    sleep 10
    after=$(awk '{print $14 + $15}' "/proc/$game/stat")
    woken=$(( $(switches) - woken ))
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$game/status")
    ms=$(DISPLAY=$display "$folder/close_window" "$game")
    wait "$game" || true
    awk -v t=$((after - before)) -v hz="$ticks_per_second" -v kb="$peak" -v ms="$ms" -v run="$run" -v w="$woken" \
        'BEGIN { printf "run %d: idle CPU %.2f %% of a core over 10 s, %.1f wake-ups a second, peak %.1f MiB, close to gone %.1f ms\n", run, 100 * t / hz / 10, w / 10, kb / 1024, ms }'
done
rm -rf "$folder/data"
echo "windows created at start: $(DISPLAY=$display "$folder/count_windows" 3 "$binary" --data-dir "$folder/data" 2>/dev/null)"
rm -rf "$folder"
