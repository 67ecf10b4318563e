#!/usr/bin/python3
"""Screenshots of the puzzle's help for review, headless at one size: a hint with its frames, a
check with two wrong cells, each step of the first-run teaching, the loupe over a cross, and the
mouse's hover over a cell and over a button. Each is played from a fresh data folder with scripted
input, as a player would.

Needs the release build (./run builds it).
Usage: tools/help_screens.py [--size 1280x720] [--lang en] [--out build/screens]   (sizes of 16:9)
"""

import argparse
import json
import os
import sqlite3
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "bench"))
import kill_run  # noqa: E402  (the content reader)

BINARY = os.environ.get("KENMORA_BINARY", os.path.join(ROOT, "build", "release", "kenmora"))
CREST, STAGE = "k007", 1


def hint_key(size):
    """The hint key's middle, in the script's terms (pixels of a 1920x1080 screenshot): 256 and 96
    canvas units from the top right corner of a canvas that grows with a wider screen."""
    w, h = map(int, size.split("x"))
    scale = h / 1080 if w / h >= 16 / 9 else w / 1920
    return [(w - 256 * scale) * 1920 / w, 96 * scale * 1080 / h]


def run(out, name, events, size, lang, taught=True, frames_after=5):
    folder = tempfile.mkdtemp(prefix="kenmora-screens-")
    db = sqlite3.connect(os.path.join(folder, "prefs.sqlite3"))
    db.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)")
    if taught:
        db.execute("INSERT INTO prefs VALUES('KEY_TUTORIAL_PREFS', ?)", (json.dumps({"version": "1.1.0", "done": True}),))
    db.commit()
    db.close()
    script = os.path.join(folder, "input.jsonl")
    with open(script, "w") as f:
        for frame, event in events:
            if "screenshot" in event:
                event = {"screenshot": os.path.join(out, event["screenshot"] + ".png")}
            f.write(json.dumps(dict(frame=frame, **event)) + "\n")
    last = max(frame for frame, _ in events) + frames_after
    subprocess.run([BINARY, "--headless", "--frames", str(last), "--size", size, "--lang", lang, "--data-dir", folder,
                    "--crest", CREST, "--stage", str(STAGE), "--input", script], check=True,
                   stderr=subprocess.DEVNULL)


class Cells:
    """Points of the grid's cells in the script's terms, measured off the puzzle screen at 16:9."""

    LEFT, TOP, SIDE = 587, 151.6, 42.8  # the grid of a stage whose lines hold at most a few numbers

    def at(self, x, y):
        return [self.LEFT + self.SIDE * (x + 0.5), self.TOP + self.SIDE * (y + 0.5)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--size", default="1280x720")
    parser.add_argument("--lang", default="en")
    parser.add_argument("--out", default=os.path.join(ROOT, "build", "screens"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    size, lang = args.size, args.lang
    content = kill_run.Content()
    playable, kinds = content.playable(CREST)
    solution = content.solution(CREST, STAGE, kinds[STAGE] == 5)
    # Cells the picture leaves empty, in rows of long runs, where one wrong fill satisfies no line.
    empty = [(x, y) for y in range(8, 20) for x in range(20) if not solution[y][x] and sum(solution[y]) >= 8]
    empty = [empty[0]] + [cell for cell in empty if cell[1] > empty[0][1] + 2][:1]
    cells = Cells()

    run(args.out, None, [(20, {"key": "H"}), (30, {"screenshot": "hint"})], size, lang)
    # Two wrong fills: the cursor walks to each with the arrows.
    events, frame, at = [], 20, (0, 0)
    for x, y in empty[:2]:
        for key, steps in (("Right" if x > at[0] else "Left", abs(x - at[0])), ("Down" if y > at[1] else "Up", abs(y - at[1]))):
            for _ in range(steps):
                events.append((frame, {"key": key}))
                frame += 4
        events.append((frame, {"key": "Z"}))
        frame += 4
        at = (x, y)
    events += [(frame, {"key": "C"}), (frame + 10, {"screenshot": "check"})]
    run(args.out, None, events, size, lang)
    # The teaching, each step as it opens: a mouse seen first, so its right click is taught too.
    x0, y0 = empty[0]
    steps = [("Right", None), ("Z", None), ("Down", "X"), ("rtap", None), ("paint", None), ("Backspace", None),
             ("R", None), ("H", None), ("C", None), ("Return", None)]
    events, frame = [(1, {"hover": [5, 5]})], 30
    for number, (first, second) in enumerate(steps, 1):
        events.append((frame, {"screenshot": "teaching-%02d" % number}))
        frame += 4
        if first == "rtap":
            events.append((frame, {"rtap": cells.at(x0, y0)}))
            frame += 6
        elif first == "paint":
            events += [(frame, {"key": "Down"}), (frame + 4, {"keydown": "Z"})]
            frame += 8
            for _ in range(3):
                events.append((frame, {"key": "Right"}))
                frame += 6
            events.append((frame, {"keyup": "Z"}))
            frame += 6
        else:
            events.append((frame, {"key": first}))
            frame += 6
            if second:
                events.append((frame, {"key": second}))
                frame += 6
        frame += 10
    events.append((frame, {"screenshot": "teaching-done"}))
    run(args.out, None, events, size, lang, taught=False)
    # The loupe over a cross: a cell crossed with the right button, a finger held beside it.
    x, y = empty[0]
    run(args.out, None, [(20, {"rtap": cells.at(x, y)}), (30, {"down": cells.at(x + 1, y), "id": 0}),
                         (40, {"screenshot": "loupe"}), (41, {"up": cells.at(x + 1, y), "id": 0})], size, lang)
    # The mouse over a cell, then over the hint key.
    run(args.out, None, [(20, {"hover": cells.at(6, 9)}), (30, {"screenshot": "hover-cell"}),
                         (32, {"hover": hint_key(size)}), (40, {"screenshot": "hover-button"})], size, lang)
    print("screens in " + args.out)


if __name__ == "__main__":
    main()
