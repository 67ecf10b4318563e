#!/usr/bin/env bash
# Regenerates the committed content of assets/ byte for byte: the crest atlas, the master data, the
# stage placeholders and the sounds (tools/content), then the fonts (tools/make_fonts.py, which reads
# the texts and crest names the first step wrote). A contact sheet of all crests, for review, goes to
# build/content/contact-sheet.png.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
ensure_packages "${KENMORA_BUILD_PACKAGES[@]}" fonts-noto-cjk python3-fonttools

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKENMORA_TESTS=OFF -DKENMORA_BENCH=OFF >/dev/null
cmake --build build/release --target kenmora_content >/dev/null
mkdir -p build/content
build/release/kenmora_content assets --sheet build/content/contact-sheet.png
/usr/bin/python3 tools/make_fonts.py
