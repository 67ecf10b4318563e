#!/usr/bin/python3
"""Checks the include lines of src/ against the layers: each folder may include only the folders the
table lets it, and no file may reach itself through its includes. Prints every include against the
table and every cycle, and exits 1 when there is one.

Usage: tools/check_layers.py [SRC_DIR]
"""

import os
import re
import sys

# Folder -> the folders its files may include (its own always). The game's layers, lowest first:
# const, model, records, shell, frame, crests, puzzle, services, scenes; main.cpp wires them all.
ENGINE_BASE = {"engine/core"}
TABLE = {
    # The engine's hub (core/Engine) owns its subsystems; each subsystem builds on core alone.
    "engine/core": {"engine/audio", "engine/input", "engine/rx", "engine/tween"},
    "engine/audio": ENGINE_BASE,
    "engine/input": ENGINE_BASE,
    "engine/rx": ENGINE_BASE,
    "engine/tween": ENGINE_BASE,
    "engine/res": ENGINE_BASE,
    "engine/platform": ENGINE_BASE,
    "engine/fsm": ENGINE_BASE | {"engine/input", "engine/rx"},
    "engine/render": ENGINE_BASE | {"engine/res"},
    "engine/ui": ENGINE_BASE | {"engine/input", "engine/render", "engine/res", "engine/tween", "engine/fsm",
                                "engine/platform", "engine/rx"},
    "engine/sdl": {"engine/core", "engine/audio", "engine/input", "engine/platform", "engine/render", "engine/res",
                   "engine/ui", "engine/rx", "engine/tween", "engine/fsm"},
}
ENGINE = set(TABLE)
ENGINE_NO_SDL = ENGINE - {"engine/sdl"}
TABLE.update({
    "const": {"engine/core"},
    # The rules know no platform, no screen and no state machine: records go to a store they are given.
    "model": {"const", "engine/core", "engine/res"},
    "records": {"const", "model"} | ENGINE_NO_SDL,
    "shell": {"const", "model", "records"} | ENGINE_NO_SDL,
    "frame": {"const", "model", "records", "shell"} | ENGINE_NO_SDL,
    "crests": {"const", "model", "records", "shell", "frame"} | ENGINE_NO_SDL,
    "puzzle": {"const", "model", "records", "shell"} | ENGINE_NO_SDL,
    "services": {"const", "model", "records", "shell", "frame", "crests"} | ENGINE_NO_SDL,
    "scenes": {"const", "model", "records", "shell", "frame", "crests", "puzzle", "services"} | ENGINE_NO_SDL,
    ".": set(TABLE) | {"const", "model", "records", "shell", "frame", "crests", "puzzle", "services", "scenes"},
})

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_of(path):
    parts = path.split("/")
    if len(parts) == 1:
        return "."
    if parts[0] == "engine":
        return "/".join(parts[:2])
    return parts[0]


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    files = {}
    for root, _, names in os.walk(src):
        for name in names:
            if name.endswith((".h", ".cpp")):
                path = os.path.relpath(os.path.join(root, name), src)
                with open(os.path.join(root, name), encoding="utf-8") as f:
                    files[path] = INCLUDE.findall(f.read())
    problems = []
    for path, includes in sorted(files.items()):
        own = folder_of(path)
        if own not in TABLE:
            problems.append("%s: folder %s has no row in the layer table" % (path, own))
            continue
        for included in includes:
            if included not in files:
                continue  # a library's header
            other = folder_of(included)
            if other != own and other not in TABLE[own]:
                problems.append("%s includes %s: %s may not include %s" % (path, included, own, other))
    # Cycles through the includes, file by file.
    state = {}

    def visit(path, stack):
        state[path] = 1
        stack.append(path)
        for included in files.get(path, []):
            if included not in files:
                continue
            if state.get(included) == 1:
                problems.append("include cycle: " + " -> ".join(stack[stack.index(included):] + [included]))
            elif included not in state:
                visit(included, stack)
        stack.pop()
        state[path] = 2

    for path in sorted(files):
        if path not in state:
            visit(path, [])
    for problem in problems:
        print(problem)
    if problems:
        print("%d includes against the layers or in a cycle" % len(problems))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
