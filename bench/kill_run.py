#!/usr/bin/python3
"""Kills the game again and again through whole sessions of play and checks what the store keeps.

Each session, on a data folder of its own, unlocks a crest from the list, watches a rewarded
advert, and clears every stage of the crest one run at a time (each run a new day, so every start
grants a bonus, and every tenth a welcome-back bonus). Every step of the session is first cut
short several times, at a random frame: SIGKILL, or SIGTERM as a window's close does. After each
cut the store is checked, then the game is started again without input, as a player coming back
does, and checked again. A step is done over in full only when its work is not yet stored.

Counted after every cut and restart:
  corrupted       the store fails SQLite's integrity check, holds a record that is not a JSON
                  object or a set-aside copy, or a start prints anything but its scenes
  not resumable   a start after a cut fails, or leaves a clear or a celebration still pending
  lost            points, clears or review counts lower than what the store's own history earned
  double counted  any of them higher

Needs the release build (./run builds it) and Debian's faketime.
Usage: bench/kill_run.py [--sessions N] [--cuts N] [--seed N]
"""

import argparse
import json
import os
import random
import shutil
import signal
import sqlite3
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib
from concurrent.futures import ThreadPoolExecutor
from datetime import date, timedelta

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BINARY = os.path.join(ROOT, "build", "release", "kenmora")
ASSETS = os.path.join(ROOT, "assets")
PLAYABLE = (0, 5)  # Target, TargetHanten
FIRST_DAY = date(2027, 3, 1)


def read_png_alpha(path):
    """The alpha channel of an 8-bit RGBA PNG, as rows of bytes."""
    data = open(path, "rb").read()
    pos, chunks, width, height = 8, [], 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + length
    raw = zlib.decompress(b"".join(chunks))
    stride, rows, previous = width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = previous[i]
            c = previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line[3::4]))
        previous = line
    return rows


class Content:
    """The shipped crests and the solution of each stage."""

    def __init__(self):
        self.master = json.load(open(os.path.join(ASSETS, "levels", "master.json")))["kamonMasters"]
        index = json.load(open(os.path.join(ASSETS, "kamonDataAtlas", "KamonData Atlas.json")))
        self.sprites = {s["name"]: s for s in index["sprites"]}
        self.alpha = read_png_alpha(os.path.join(ASSETS, "kamonDataAtlas", "KamonData Atlas.png"))

    def solution(self, crest, stage, inverted):
        s = self.sprites["%s_%d_%d" % (crest, stage // 5 + 1, stage % 5 + 1)]
        return [[(self.alpha[s["y"] + y][s["x"] + x] > 127) != inverted for x in range(20)] for y in range(20)]

    def playable(self, crest):
        kinds = next(k for k in self.master if k["kamonName"] == crest)["stageKind"]
        return [i for i, kind in enumerate(kinds) if kind in PLAYABLE], kinds


class Script:
    """Scripted input: key presses at frames."""

    def __init__(self, start):
        self.frame, self.events = start, []

    def key(self, name, gap=2):
        self.events.append((self.frame, {"key": name}))
        self.frame += gap

    def hold(self, name, down):
        self.events.append((self.frame, {"keydown" if down else "keyup": name}))
        self.frame += 2

    def wait(self, frames):
        self.frame += frames

    def text(self, cut_at=None, mark=None):
        events = list(self.events)
        if cut_at is not None:
            events.append((cut_at, {"screenshot": mark}))
            events.sort(key=lambda e: e[0])
        return "".join(json.dumps(dict(frame=f, **e)) + "\n" for f, e in events)


def solve(script, solution):
    """Snakes through the rows holding the fill key over each run of filled cells."""
    cx = 0

    def move_to(x):
        nonlocal cx
        while cx < x:
            script.key("Right")
            cx += 1
        while cx > x:
            script.key("Left")
            cx -= 1

    for y in range(20):
        if y:
            script.key("Down")
        step = 1 if y % 2 == 0 else -1
        x = 0 if step > 0 else 19
        while 0 <= x < 20:
            if solution[y][x]:
                end = x
                while 0 <= end + step < 20 and solution[y][end + step]:
                    end += step
                move_to(x)
                script.hold("Z", True)
                move_to(end)
                script.hold("Z", False)
                x = end
            x += step


def welcome_back(days):
    for least, bonus in ((28, 60), (21, 45), (14, 30), (7, 15)):
        if days >= least:
            return bonus
    return 5 if days > 0 else 0


class Store:
    """What the harness reads of a data folder's store (a copy, so the game's files stay as they are)."""

    def __init__(self, folder):
        self.folder = folder

    def rows(self):
        copy = tempfile.mkdtemp()
        try:
            for suffix in ("", "-wal"):
                source = os.path.join(self.folder, "prefs.sqlite3" + suffix)
                if os.path.exists(source):
                    shutil.copy(source, os.path.join(copy, "prefs.sqlite3" + suffix))
            db = sqlite3.connect(os.path.join(copy, "prefs.sqlite3"))
            check = db.execute("PRAGMA integrity_check").fetchone()[0]
            rows = dict(db.execute("SELECT key, value FROM prefs"))
            db.close()
            return check, rows
        finally:
            shutil.rmtree(copy)

    def records(self):
        check, rows = self.rows()
        problems = [] if check == "ok" else ["integrity: " + check]
        records = {}
        for key, value in rows.items():
            if ".bad" in key:
                problems.append("set aside: " + key)
                continue
            try:
                records[key] = json.loads(value)
                if not isinstance(records[key], dict):
                    problems.append("not an object: " + key)
            except ValueError:
                problems.append("not JSON: " + key)
        if any(name.startswith("prefs.sqlite3.bad-") for name in os.listdir(self.folder)):
            problems.append("store set aside")
        return records, problems

    def write(self, key, value):
        db = sqlite3.connect(os.path.join(self.folder, "prefs.sqlite3"))
        if value is None:
            db.execute("DELETE FROM prefs WHERE key = ?", (key,))
        else:
            db.execute("INSERT OR REPLACE INTO prefs VALUES(?, ?)", (key, json.dumps(value)))
        db.commit()
        db.close()


class Session:
    def __init__(self, number, crest, content, cuts, rng, log):
        self.folder = tempfile.mkdtemp(prefix="kenmora-kill-%d-" % number)
        self.crest, self.content, self.cuts, self.rng, self.log = crest, content, cuts, rng, log
        self.store = Store(self.folder)
        self.day = FIRST_DAY
        self.runs = 0
        self.expected_points = 100
        self.bonus_date = None
        self.counts = dict(kills=0, terms=0, lost=0, corrupted=0, double=0, unresumable=0, runs=0)
        self.notes = []

    # One run of the game; returns (exit status, standard error, whether it was cut).
    def run(self, script=None, frames=720, extra=(), cut_at=None, how=signal.SIGKILL):
        self.runs += 1
        self.day += timedelta(days=28 if self.runs % 10 == 0 else 1)
        mark = os.path.join(self.folder, "cut.png")
        if os.path.exists(mark):
            os.remove(mark)
        arguments = [BINARY, "--headless", "--size", "320x180", "--lang", "ja", "--data-dir", self.folder,
                     "--frames", str(frames)] + list(extra)
        if script is not None:
            path = os.path.join(self.folder, "input.jsonl")
            with open(path, "w") as f:
                f.write(script.text(cut_at, mark))
            arguments += ["--input", path]
        environment = dict(os.environ, FAKETIME="@%s 12:00:00" % self.day.isoformat(), FAKETIME_DONT_RESET="1",
                           LD_PRELOAD="/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1")
        process = subprocess.Popen(arguments, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=environment)
        cut = False
        if cut_at is not None:
            while process.poll() is None:
                if os.path.exists(mark):
                    process.send_signal(how)
                    cut = True
                    break
        _, errors = process.communicate()
        self.counts["runs"] += 1
        if cut:
            self.counts["kills" if how == signal.SIGKILL else "terms"] += 1
        return process.returncode, errors.decode("utf-8", "replace"), cut

    def records(self):
        records, problems = self.store.records()
        if problems:
            self.counts["corrupted"] += 1
            self.notes.append("corrupted: %s" % problems)
        return records

    def points_of(self, records):
        return records.get("KEY_PROGRESS_PREFS", {}).get("points", 100)

    def crest_of(self, records):
        for data in records.get("KEY_PROGRESS_PREFS", {}).get("kamonDatas", []):
            if data["kamonName"] == self.crest:
                return data
        return None

    # The ledger after a run: the bonus date moved to the run's day grants the bonus it is due;
    # an unlock costs 30; a reward the run is known (or seen) to have earned adds 10.
    def account(self, before, after, reward=None):
        date_after = after.get("KEY_DAILYBONUS_PREFS", {}).get("dateTime", "")[:10]
        date_before = before.get("KEY_DAILYBONUS_PREFS", {}).get("dateTime", "")[:10]
        if date_before and date_after and date_after != date_before:
            self.expected_points += welcome_back((date.fromisoformat(date_after) - date.fromisoformat(date_before)).days)
        crest_before, crest_after = self.crest_of(before), self.crest_of(after)
        if (crest_before is None or crest_before["kamonState"] == 0) and crest_after and crest_after["kamonState"] > 0:
            self.expected_points -= 30
        points = self.points_of(after)
        if reward == "maybe" and points == self.expected_points + 10:
            reward = True
        if reward is True:
            self.expected_points += 10
        if points < self.expected_points:
            self.counts["lost"] += 1
            self.notes.append("points %d, expected %d" % (points, self.expected_points))
        elif points > self.expected_points:
            self.counts["double"] += 1
            self.notes.append("points %d, expected %d" % (points, self.expected_points))
        self.expected_points = points
        # Review counts against the clears the progress holds.
        review = after.get("KEY_REMINDERREVIEW_PREFS", {})
        stages, kinds = self.content.playable(self.crest)
        cleared = sum(1 for s in stages if crest_after and crest_after["stageStates"][s] == 1)
        complete = 1 if crest_after and crest_after["kamonState"] == 2 else 0
        for name, want in (("clearStageCount", cleared), ("clearKamonCount", complete)):
            have = review.get(name, 0)
            if have != want:
                place = after.get("KEY_POSITION_PREFS", {})
                if place.get("isStageClear"):
                    continue  # the clear is still to be recorded: counted with it
                self.counts["lost" if have < want else "double"] += 1
                self.notes.append("%s %d, clears %d" % (name, have, want))
        return reward

    # A start after a cut: no input, long enough for any pending clear and celebration.
    def come_back(self):
        before = self.records()
        status, errors, _ = self.run(frames=60 * 12)
        after = self.records()
        noise = [line for line in errors.splitlines() if not line.startswith("scene: ")]
        if noise:
            self.counts["corrupted"] += 1
            self.notes.append("start printed %s" % noise[:2])
        place = after.get("KEY_POSITION_PREFS", {})
        if status != 0 or place.get("isStageClear") or place.get("isKamonClear"):
            self.counts["unresumable"] += 1
            self.notes.append("come back: exit %d, place %s" % (status, place))
        self.account(before, after)
        return after

    # Back on the title with no crest named, as a step that starts on the title expects.
    def to_title(self):
        self.store.write("KEY_POSITION_PREFS", {"sceneName": "TitleScene"})

    def step(self, name, script, length, done, extra=()):
        for _ in range(self.cuts):
            if done(self.records()):
                return
            self.prepare(name)
            before = self.records()
            cut_at = self.rng.randint(1, length)
            how = signal.SIGTERM if self.rng.random() < 0.2 else signal.SIGKILL
            self.run(script, frames=length + 10, extra=extra, cut_at=cut_at, how=how)
            self.account(before, self.records())
            self.come_back()
        while not done(self.records()):
            self.prepare(name)
            before = self.records()
            status, errors, _ = self.run(script, frames=length + 10, extra=extra)
            self.account(before, self.records())
            if status != 0:
                self.counts["unresumable"] += 1
                self.notes.append("%s: exit %d %s" % (name, status, errors[-200:]))
                return

    def prepare(self, name):
        records = self.records()
        if not name.startswith("stage"):
            self.to_title()
        elif self.crest_of(records) is not None:
            self.store.write("KEY_PAZZLE_PREFS", None)  # a fresh start of the stage

    def play(self):
        self.run(frames=5)  # the first visit: the bonus date is stored, nothing is granted
        self.account({}, self.records())
        index = next(i for i, k in enumerate(self.content.master) if k["kamonName"] == self.crest)
        unlock = Script(20)
        unlock.key("Return", 20)
        for _ in range(index // 5):
            unlock.key("Down", 4)
        for _ in range(index % 5):
            unlock.key("Right", 4)
        unlock.key("Return", 20)
        unlock.key("Return", 60)
        self.step("unlock", unlock, unlock.frame,
                  lambda r: (self.crest_of(r) or {}).get("kamonState", 0) > 0)

        reward = Script(20)
        reward.key("Return", 60)
        reward.key("Up", 4)
        reward.key("Return", 20)
        reward.key("Return", 20)
        reward.wait(60 * 6)
        reward.key("Return", 30)
        earned = self.earned_frame(reward)
        # A cut seen after the earned answer's frame must find the reward stored. The signal lands
        # some frames after the frame it was sent at, so an earlier cut may or may not have earned;
        # either way a run adds it once at most.
        for _ in range(self.cuts):
            self.to_title()
            before = self.records()
            cut_at = self.rng.randint(1, reward.frame)
            how = signal.SIGTERM if self.rng.random() < 0.2 else signal.SIGKILL
            _, _, cut = self.run(reward, frames=reward.frame + 10, cut_at=cut_at, how=how)
            expect = True if cut_at > earned or not cut else "maybe"
            self.account(before, self.records(), expect)
            self.come_back()

        stages, kinds = self.content.playable(self.crest)
        for count, stage in enumerate(stages):
            last = count == len(stages) - 1
            script = Script(12)
            solve(script, self.content.solution(self.crest, stage, kinds[stage] == 5))
            script.wait(20)
            script.key("X", 10)
            script.wait(60 * 9 if last else 60 * 3)
            script.key("Escape", 60)  # "no" to a review question, if one is asked
            self.step("stage%d" % stage, script, script.frame,
                      lambda r, s=stage: (self.crest_of(r) or {"stageStates": [0] * 25})["stageStates"][s] == 1
                      and not r.get("KEY_POSITION_PREFS", {}).get("isKamonClear"),
                      extra=("--crest", self.crest, "--stage", str(stage)))
        final = self.records()
        data = self.crest_of(final)
        if not data or data["kamonState"] != 2:
            self.counts["unresumable"] += 1
            self.notes.append("the crest did not complete")
        shutil.rmtree(self.folder)
        return self.counts, self.notes

    # The first frame by whose end the reward script has earned: runs that end there on their own,
    # on a copy of the folder, on the day of its last bonus.
    def earned_frame(self, script):
        copy = tempfile.mkdtemp(prefix="kenmora-kill-measure-")
        try:
            def earned_by(frame):
                shutil.rmtree(copy)
                shutil.copytree(self.folder, copy)
                Store(copy).write("KEY_POSITION_PREFS", {"sceneName": "TitleScene"})
                records, _ = Store(copy).records()
                day = records["KEY_DAILYBONUS_PREFS"]["dateTime"][:10]
                path = os.path.join(copy, "input.jsonl")
                with open(path, "w") as f:
                    f.write(script.text())
                environment = dict(os.environ, FAKETIME="@%s 12:00:00" % day,
                                   LD_PRELOAD="/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1")
                subprocess.run([BINARY, "--headless", "--size", "320x180", "--data-dir", copy, "--frames",
                                str(frame), "--input", path], env=environment, stderr=subprocess.DEVNULL, check=False)
                after, _ = Store(copy).records()
                return self.points_of(after) > self.points_of(records)

            low, high = 1, script.frame
            while low < high:
                middle = (low + high) // 2
                if earned_by(middle):
                    high = middle
                else:
                    low = middle + 1
            return low
        finally:
            shutil.rmtree(copy, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sessions", type=int, default=10)
    parser.add_argument("--cuts", type=int, default=5, help="cuts of each step before it is played in full")
    parser.add_argument("--seed", type=int, default=1)
    arguments = parser.parse_args()
    if not os.path.exists(BINARY):
        sys.exit("kill_run: build the game first (./run)")
    content = Content()
    # The crests with the fewest stages to play.
    crests = sorted(content.master, key=lambda k: sum(1 for kind in k["stageKind"] if kind in PLAYABLE))
    lock = threading.Lock()
    started = time.time()

    def one(number):
        session = Session(number, crests[number]["kamonName"], content, arguments.cuts,
                          random.Random(arguments.seed * 1000 + number), lock)
        return session.crest, session.play()

    totals = {}
    with ThreadPoolExecutor(max_workers=max(1, min(arguments.sessions, (os.cpu_count() or 2) - 1))) as pool:
        for crest, (counts, notes) in pool.map(one, range(arguments.sessions)):
            print("%s: %s" % (crest, " ".join("%s=%d" % item for item in counts.items())))
            for note in notes[:10]:
                print("    " + note)
            for key, value in counts.items():
                totals[key] = totals.get(key, 0) + value
    print("all: %s  (%.0f s)" % (" ".join("%s=%d" % item for item in totals.items()), time.time() - started))
    return 0 if totals["lost"] + totals["corrupted"] + totals["double"] + totals["unresumable"] == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
