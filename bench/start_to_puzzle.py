#!/usr/bin/python3
"""Start to a playable puzzle in a real window under Xvfb: from the moment the game is started to
the first frame of the puzzle screen shown in its window.

Two starts, each with SDL's software and OpenGL renderers: a stage asked for on the command line
(--crest, --stage) with a fresh data folder, and a plain start that resumes the puzzle the last run
was left on. The game notes each frame it shows with the system's monotonic clock
($KENMORA_FRAME_TIMES); the start is read off the same clock just before the process is spawned.
Prints each run and the medians.

Needs the release build (./run builds it), Xvfb and a C compiler with libX11.
Usage: bench/start_to_puzzle.py [--runs 7] [--size 1280x720]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kill_run  # noqa: E402  (the paths of the build and the assets)

BINARY = os.environ.get("KENMORA_BINARY", kill_run.BINARY)
BENCH = os.path.dirname(os.path.abspath(__file__))
PUZZLE = "PazzleScene"


def start_x(size):
    for number in range(91, 120):
        display = f":{number}"
        if os.path.exists(f"/tmp/.X11-unix/X{number}"):
            continue
        server = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{size}x24", "-nolisten", "tcp"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                return display, server
            time.sleep(0.05)
        server.kill()
    sys.exit("no free X display")


def one_start(display, close_window, folder, renderer, arguments):
    """Milliseconds from spawn to the first puzzle frame shown, or None when none was."""
    notes = os.path.join(folder, "notes")
    if os.path.exists(notes):
        os.remove(notes)
    environment = dict(os.environ, DISPLAY=display, SDL_RENDER_DRIVER=renderer, KENMORA_FRAME_TIMES=notes)
    started = time.clock_gettime(time.CLOCK_MONOTONIC) * 1000.0
    game = subprocess.Popen([BINARY, "--data-dir", os.path.join(folder, "data")] + arguments, env=environment,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.5)
    subprocess.run([close_window, str(game.pid)], env=environment, stdout=subprocess.DEVNULL, check=False)
    game.wait(timeout=20)
    if not os.path.exists(notes):
        return None
    for line in open(notes):
        fields = line.split()
        if len(fields) >= 5 and fields[4] == PUZZLE:
            return float(fields[3]) - started
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--size", default="1280x720")
    arguments = parser.parse_args()
    folder = tempfile.mkdtemp()
    display, server = start_x("1920x1080")
    try:
        close_window = os.path.join(folder, "close_window")
        subprocess.run(["cc", "-O2", "-o", close_window, os.path.join(BENCH, "close_window.c"), "-lX11"], check=True)
        size = ["--size", arguments.size]
        results = {}
        for renderer in ("software", "opengl"):
            for start in ("asked for", "resumed"):
                times = []
                for _ in range(arguments.runs):
                    if start == "asked for":
                        shutil.rmtree(os.path.join(folder, "data"), ignore_errors=True)
                        ms = one_start(display, close_window, folder, renderer, size + ["--crest", "k001", "--stage", "1"])
                    else:
                        ms = one_start(display, close_window, folder, renderer, size)
                    times.append(ms)
                    print(f"{renderer:8} {start:9}: " + ("no puzzle shown" if ms is None else f"{ms:.1f} ms"), flush=True)
                shown = [t for t in times if t is not None]
                results[(renderer, start)] = statistics.median(shown) if shown else None
        print(f"start to a playable puzzle at {arguments.size}, medians of {arguments.runs}:")
        for (renderer, start), ms in results.items():
            print(f"  {renderer:8} {start:9}: " + ("none" if ms is None else f"{ms:.1f} ms"))
    finally:
        server.kill()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
