#!/usr/bin/env bash
# The game installed into a prefix in a temporary folder: every file a desktop looks for is there and
# valid, and the installed game runs from another folder on its installed assets.
#
#     install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
prefix="$(mktemp -d /tmp/kenmora-install.XXXXXX)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install test: $*" >&2; exit 1; }
app_id="$(basename "$(ls "$prefix"/share/applications/*.desktop)" .desktop)"
[ -n "$app_id" ] || fail "no desktop entry in share/applications"
for file in bin/kenmora share/kenmora/levels/master.json share/kenmora/Localize.csv \
    "share/metainfo/$app_id.metainfo.xml" "share/icons/hicolor/scalable/apps/$app_id.svg" \
    share/man/man6/kenmora.6 lib/systemd/user/kenmora-reminders.service lib/systemd/user/kenmora-reminders.timer \
    share/kenmora/icons/kenmora-128.png; do
    [ -s "$prefix/$file" ] || fail "$file is missing"
done
for size in 64 128 256 512; do
    [ -s "$prefix/share/icons/hicolor/${size}x$size/apps/$app_id.png" ] || fail "no ${size}px icon"
done
grep -qx "ExecStart=$prefix/bin/kenmora --deliver-reminders" "$prefix/lib/systemd/user/kenmora-reminders.service" ||
    fail "the reminders service does not run the installed program: $(grep ExecStart "$prefix/lib/systemd/user/kenmora-reminders.service")"
grep -q "^Categories=Game;LogicGame;$" "$prefix/share/applications/$app_id.desktop" || fail "the entry's categories"
desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
    fail "appstreamcli: $(appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml")"

# Run from elsewhere, with nothing pointing at the source tree.
cd "$prefix"
env -u KENMORA_ASSETS_DIR -u KENMORA_DATA_DIR "$prefix/bin/kenmora" --headless --frames 10 --size 320x180 \
    --data-dir "$prefix/data" --screenshot "$prefix/shot.png" 2>"$prefix/errors.txt" ||
    fail "the installed game failed: $(cat "$prefix/errors.txt")"
grep -q "^scene: TitleScene$" "$prefix/errors.txt" || fail "no title: $(cat "$prefix/errors.txt")"
[ -s "$prefix/shot.png" ] || fail "no screenshot"
# The assets it read are the installed ones: a broken installed master is what it reports.
echo "broken" >"$prefix/share/kenmora/levels/master.json"
env -u KENMORA_ASSETS_DIR "$prefix/bin/kenmora" --headless --frames 10 --size 320x180 --data-dir "$prefix/data2" \
    2>"$prefix/errors.txt" || true
grep -q "master data .*not valid JSON" "$prefix/errors.txt" || fail "it did not read the installed assets"
echo "install test: $app_id installed and run from $prefix"
