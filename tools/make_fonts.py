#!/usr/bin/python3
"""Writes the game's fonts: subsets of Noto Sans CJK (Debian's fonts-noto-cjk), one face per
language, each holding ASCII and every character the game can show: the texts of
assets/Localize.csv, the crest display names (every language) of assets/levels/master.json and tools/font_chars.txt.

Run with Debian's python3 (python3-fonttools): /usr/bin/python3 tools/make_fonts.py
The output is the same for the same inputs, byte for byte.
"""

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
# Face numbers inside the collection.
# English is written with the Japanese face (its Latin letters), so the file is shipped once.
FACES = {"ja": 0, "ko": 1, "zh": 2}


def characters():
    chars = {chr(c) for c in range(0x20, 0x7F)}
    chars.update("…・「」『』（）！？、。，：；％＋－×÷→←↑↓○●◎□■△▲☆★♪")
    sources = [ROOT / "tools" / "font_chars.txt", ROOT / "assets" / "Localize.csv"]
    for source in sources:
        if source.exists():
            chars.update(source.read_text(encoding="utf-8"))
    master = ROOT / "assets" / "levels" / "master.json"
    if master.exists():
        for crest in json.loads(master.read_text(encoding="utf-8")).get("kamonMasters", []):
            for field in ("kamonJpnName", "kamonEngName", "kamonChnName", "kamonKorName"):
                chars.update(crest.get(field, ""))
    # The ideographic space pads a crest name that is being written out letter by letter.
    chars.add("\u3000")
    return sorted(c for c in chars if c.isprintable() or c in " \u3000")


def main():
    if not SOURCE.exists():
        sys.exit(f"missing {SOURCE}: install the Debian package fonts-noto-cjk")
    OUT.mkdir(parents=True, exist_ok=True)
    text = "".join(characters())
    for language, face in FACES.items():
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
    shutil.copyfile(LICENSE, OUT / "LICENSE-NotoSansCJK.txt")
    print(f"{len(text)} characters in {len(FACES)} faces under {OUT.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
