#!/usr/bin/env bash
# CPU per key event in a real window under Xvfb, the game's and the X server's together: the cursor
# moved back and forth on a puzzle by KEYS presses (xdotool), at each screen size, medians of RUNS.
# Run after ./run or ./test has built build/release/kenmora; needs xvfb, xdotool and openbox.
# The sound goes to SDL's silent output unless SDL_AUDIODRIVER names another.
# Usage: bench/key_cost.sh [RUNS] [KEYS]   (KENMORA_BINARY: another build; KENMORA_SIZES: other sizes)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
keys=${2:-60}
binary=${KENMORA_BINARY:-build/release/kenmora}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# CPU time of all of a process's threads, in nanoseconds.
cpu() { cat /proc/"$1"/task/*/schedstat | awk '{ n += $1 } END { printf "%d", n }'; }
for size in ${KENMORA_SIZES:-1280x720 1920x1080 2560x1440 3840x2160}; do
    results=()
    for run in $(seq "$runs"); do
        display=:$(( 70 + RANDOM % 20 ))
        Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
        server=$!
        sleep 0.5
        DISPLAY=$display openbox >/dev/null 2>&1 &
        wm=$!
        rm -rf "$folder/data"
        mkdir -p "$folder/data"
        # A player past the teaching, on a puzzle, in a window that fills the screen.
        python3 -c "import sqlite3,sys; c=sqlite3.connect(sys.argv[1]); c.execute('CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)'); c.execute(\"INSERT INTO prefs VALUES('KEY_TUTORIAL_PREFS','{\\\"version\\\":\\\"1.1.0\\\",\\\"done\\\":true}')\"); c.commit()" "$folder/data/prefs.sqlite3"
        DISPLAY=$display SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$binary" --data-dir "$folder/data" --crest k001 --stage 1 \
            --size "$size" >/dev/null 2>&1 &
        game=$!
        win=$(DISPLAY=$display timeout 20 xdotool search --sync --name '^Kenmora$' | head -1)
        sleep 3
        before=$(( $(cpu "$game") + $(cpu "$server") ))
        for i in $(seq "$keys"); do
            [ $((i % 2)) = 0 ] && key=Left || key=Right
            DISPLAY=$display xdotool key --window "$win" "$key"
            sleep 0.1
        done
        sleep 0.5
        after=$(( $(cpu "$game") + $(cpu "$server") ))
        kill "$game" "$wm" "$server" 2>/dev/null || true
        wait "$game" "$wm" "$server" 2>/dev/null || true
        results+=("$(awk -v t=$(( after - before )) -v k="$keys" 'BEGIN {printf "%.2f", t / 1e6 / k}')")
    done
    median=$(printf '%s\n' "${results[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
    echo "$size: $median ms of CPU per key event (game + X server; runs: ${results[*]})"
done
