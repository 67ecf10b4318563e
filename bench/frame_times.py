#!/usr/bin/python3
"""Frame times of the game's animations in a real window under Xvfb, with SDL's software renderer.

Each scene is played in the window's own loop (real time, not fixed steps) from a prepared data
folder and a scripted input; the game notes every frame it draws ($KENMORA_FRAME_TIMES) and the
figures are read from those notes: how many frames, the step's median, 95th percentile and share
over 16.7 ms, and the median time between drawn frames (the pace: 16.7 ms is 60 a second).

Needs the release build (./run builds it) and Xvfb.
Usage: bench/frame_times.py [--sizes 1280x720,1920x1080] [--scenes title,celebration,clear,fling]
"""

import argparse
import datetime
import json
import os
import signal
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kill_run  # noqa: E402  (the content reader and the snake solver)

BINARY = os.environ.get("KENMORA_BINARY", kill_run.BINARY)
# The first crest of the collection.
FIRST = json.load(open(os.path.join(kill_run.ASSETS, "levels", "master.json")))["kamonMasters"][0]["kamonName"]


def seed(folder, master, state, place=None):
    """A data folder: the teaching done, today's bonus given, the first crest complete or unlocked."""
    os.makedirs(folder, exist_ok=True)
    db = sqlite3.connect(os.path.join(folder, "prefs.sqlite3"))
    db.execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)")
    put = lambda key, value: db.execute("INSERT OR REPLACE INTO prefs VALUES(?, ?)", (key, json.dumps(value)))
    today = datetime.date.today().strftime("%Y-%m-%d 00:00:00")
    put("KEY_DAILYBONUS_PREFS", {"version": "1.1.0", "dateTime": today})
    put("KEY_TUTORIAL_PREFS", {"version": "1.1.0", "done": True})
    crests = []
    for i, crest in enumerate(master):
        kinds = crest["stageKind"]
        states = [0 if kind in kill_run.PLAYABLE else 1 for kind in kinds]
        if i == 0 and state == "complete":
            crests.append({"kamonName": crest["kamonName"], "kamonState": 2, "stageStates": [1] * 25})
        else:
            crests.append({"kamonName": crest["kamonName"], "kamonState": 1 if i == 0 else 0, "stageStates": states})
    put("KEY_PROGRESS_PREFS", {"version": "1.1.0", "gameStartDateTime": today, "userid": "USER", "passwd": "KENMORAP",
                               "points": 500, "kamonDatas": crests})
    if place:
        base = {"version": "1.1.0", "sceneName": "TitleScene", "scrollPosition": 0, "kamonName": "", "stageId": 0,
                "isStageClear": False, "clearStageId": 0, "tilesize": 0, "isKamonClear": False}
        base.update(place)
        put("KEY_POSITION_PREFS", base)
    db.commit()


def scenes(content):
    """name -> (state, place, extra arguments, script events, seconds to run)."""
    stages, kinds = content.playable(FIRST)
    script = kill_run.Script(60)
    kill_run.solve(script, content.solution(FIRST, stages[0], kinds[stages[0]] == 5))
    solve = [dict(frame=f, **e) for f, e in script.events]
    fling = [{"frame": 60, "key": "Return"}]  # the title's Start: the list
    for i in range(3):
        at = 150 + i * 60
        fling += [{"frame": at, "down": [960, 900]}, {"frame": at + 1, "move": [960, 700]},
                  {"frame": at + 2, "move": [960, 400]}, {"frame": at + 3, "up": [960, 300]}]
    return {
        "title": ("complete", None, [], [], 8),
        "celebration": ("complete", {"sceneName": "StageScene", "kamonName": FIRST, "isKamonClear": True}, [], [], 7),
        "clear": ("play", None, ["--crest", FIRST, "--stage", str(stages[0])], solve, script.frame / 60 + 9),
        "fling": ("complete", None, [], fling, 8),
    }


def run(name, size, scene, master):
    state, place, extra, events, seconds = scene
    with tempfile.TemporaryDirectory(prefix="kenmora-frames-") as folder:
        seed(os.path.join(folder, "data"), master, state, place)
        script = os.path.join(folder, "script.jsonl")
        with open(script, "w") as f:
            f.writelines(json.dumps(e) + "\n" for e in events)
        notes = os.path.join(folder, "frames.txt")
        environment = dict(os.environ, SDL_RENDER_DRIVER="software", KENMORA_FRAME_TIMES=notes)
        command = [BINARY, "--data-dir", os.path.join(folder, "data"), "--size", size] + extra
        if events:
            command += ["--input", script]
        game = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(seconds)
        game.send_signal(signal.SIGTERM)
        game.wait(timeout=20)
        frames = [tuple(map(float, line.split()[:3])) for line in open(notes)] if os.path.exists(notes) else []
    frames = [f for f in frames if f[0] > 30]  # after the start's loading
    if name != "clear":
        return figures(name, size, frames)
    # The stage's clear: its flash from the last move to the map, whose first frame is the
    # slowest after the moves (the scene is loaded and drawn whole); then the map's celebration of
    # the stage (the picture centred, the light, the fit back).
    last_move = max((e["frame"] for e in events), default=0)
    after = [f for f in frames if f[0] > last_move]
    if len(after) < 3:
        return figures(name, size, after)
    switch = max(range(len(after)), key=lambda i: after[i][1])
    return figures("clear flash", size, after[:switch]) + "\n" + figures("map clear", size, after[switch + 1:])


def figures(name, size, frames):
    if len(frames) < 3:
        return "%-12s %-9s too few frames drawn (%d)" % (name, size, len(frames))
    steps = sorted(f[1] for f in frames)
    intervals = sorted(f[2] for f in frames[1:])
    p95 = steps[min(len(steps) - 1, int(len(steps) * 0.95))]
    over = sum(1 for s in steps if s > 1000 / 60) / len(steps)
    return "%-12s %-9s %4d frames  step median %5.1f ms  p95 %5.1f ms  over 16.7 ms %3.0f %%  pace median %5.1f ms" % (
        name, size, len(frames), statistics.median(steps), p95, over * 100, statistics.median(intervals))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sizes", default="1280x720,1920x1080")
    parser.add_argument("--scenes", default="title,celebration,clear,fling")
    arguments = parser.parse_args()
    if not os.path.exists(BINARY):
        sys.exit("frame_times: build the game first (./run)")
    display = ":%d" % (70 + os.getpid() % 20)
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.environ["DISPLAY"] = display
    time.sleep(1)
    try:
        content = kill_run.Content()
        all_scenes = scenes(content)
        for name in arguments.scenes.split(","):
            for size in arguments.sizes.split(","):
                print(run(name, size, all_scenes[name], content.master), flush=True)
    finally:
        server.terminate()


if __name__ == "__main__":
    main()
