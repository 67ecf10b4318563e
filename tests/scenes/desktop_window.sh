#!/bin/bash
# Plays the game's window the way a desktop player does, under a window manager on the X display it
# is given (xvfb-run): the keys of the window (F11, Alt+Return, Ctrl+Q), a second start, and a start
# that restores the window. Prints what it saw, one "name: value" line each.
#
#     desktop_window.sh GAME DATA_DIR
set -u
game=$1
data=$2
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null' EXIT
sleep 0.5

state() { xprop -id "$1" _NET_WM_STATE | sed 's/.*= *//; s/.*not found.*//'; }
start() {
    env "$@" "$game" --data-dir "$data" --lang en 2>>"$data.log" &
    pid=$!
    win=$(timeout 20 xdotool search --sync --name '^Kenmora$' | head -1)
    sleep 1
}
quit() {
    xdotool key --window "$win" ctrl+q
    sleep 0.6
    xdotool key --window "$win" Return
    wait "$pid"
    echo "quit: $?"
}

start
echo "icon: $(xprop -id "$win" _NET_WM_ICON | head -1 | grep -o 'Icon ([0-9]* x [0-9]*)')"
xdotool key --window "$win" F11
sleep 1
echo "F11: $(state "$win")"
xdotool key --window "$win" alt+Return
sleep 1
echo "Alt+Return: $(state "$win")"
xdotool key --window "$win" F11
sleep 1
xdotool windowminimize --sync "$win"
"$game" --data-dir "$data" --lang en 2>>"$data.log"
echo "second start: $?"
sleep 1
echo "after the second start: $(state "$win"), active $(( $(xprop -root _NET_ACTIVE_WINDOW | grep -o '0x[0-9a-f]*') == win ))"
xdotool key --window "$win" Escape
sleep 0.6
xdotool key --window "$win" Escape
sleep 0.6
kill -0 "$pid" 2>/dev/null && echo "Escape twice: running"
quit

start
echo "restored: $(state "$win")"
quit

# A desktop that draws its text twice as large: a first start's window is twice the default size.
data=$data-scaled
start GDK_SCALE=2
echo "scaled: $(xwininfo -id "$win" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')"
quit
