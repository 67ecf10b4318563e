#!/usr/bin/python3
"""Writes the game's fonts: subsets of Noto Sans CJK (Debian's fonts-noto-cjk), one file per
language, each holding ASCII and every character the game shows in that language: its column of
assets/Localize.csv, its crest display names in assets/levels/master.json, and tools/font_chars.txt
(the title's lettering, shown in every language). A page fetches only its player's file.

Run with Debian's python3 (python3-fonttools): /usr/bin/python3 tools/make_fonts.py
The output is the same for the same inputs, byte for byte.
"""

import csv
import json
import pathlib
import shutil
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE = pathlib.Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc")
LICENSE = pathlib.Path("/usr/share/doc/fonts-noto-cjk/copyright")
OUT = ROOT / "assets" / "fonts"
# Each language's face number inside the collection, its column of Localize.csv and its field of
# the crest names. English is written with the Japanese face's Latin letters.
FACES = {
    "en": (0, "ENGLISH", "kamonEngName"),
    "ja": (0, "JAPANESE", "kamonJpnName"),
    "ko": (1, "KOREAN", "kamonKorName"),
    "zh": (2, "CHINESE", "kamonChnName"),
}


def characters(column, field):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    chars.update("…・「」『』（）！？、。，：；％＋－×÷→←↑↓○●◎□■△▲☆★♪")
    chars.update((ROOT / "tools" / "font_chars.txt").read_text(encoding="utf-8"))
    with open(ROOT / "assets" / "Localize.csv", encoding="utf-8", newline="") as table:
        for row in csv.DictReader(table):
            if not row["KEY"].startswith("SPOKEN_"):  # told to a screen reader, never drawn
                chars.update(row.get(column) or "")
    master = ROOT / "assets" / "levels" / "master.json"
    for crest in json.loads(master.read_text(encoding="utf-8")).get("kamonMasters", []):
        chars.update(crest.get(field, ""))
    # The ideographic space pads a crest name that is being written out letter by letter.
    chars.add("\u3000")
    return sorted(c for c in chars if c.isprintable() or c in " \u3000")


def main():
    if not SOURCE.exists():
        sys.exit(f"missing {SOURCE}: install the Debian package fonts-noto-cjk")
    OUT.mkdir(parents=True, exist_ok=True)
    for language, (face, column, field) in FACES.items():
        text = "".join(characters(column, field))
        font = TTFont(SOURCE, fontNumber=face, recalcTimestamp=False, lazy=False)
        options = subset.Options()
        options.layout_features = ["kern", "liga", "locl", "vert", "palt"]
        options.name_IDs = ["*"]
        options.notdef_outline = True
        options.hinting = False  # FreeType draws these sizes as well unhinted; the page downloads less
        options.recalc_timestamp = False
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        font.save(OUT / f"{language}.otf", reorderTables=True)
        print(f"{language}: {len(text)} characters")
    shutil.copyfile(LICENSE, OUT / "LICENSE-NotoSansCJK.txt")
    print(f"{len(FACES)} fonts under {OUT.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
