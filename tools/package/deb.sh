#!/usr/bin/env bash
# Builds the Debian package kenmora_<version>_<arch>.deb with Debian's own tools (dpkg-buildpackage
# over debian/, dependencies from shlibs) in a copy of the source tree, checks it with lintian, and
# leaves it in build/package/.
#
#     tools/package/deb.sh            then: sudo apt-get install ./build/package/kenmora_*.deb
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/packages.sh
ensure_packages "${KENMORA_BUILD_PACKAGES[@]}" libx11-dev debhelper dpkg-dev fakeroot lintian git

out="$PWD/build/package"
work="$(mktemp -d /tmp/kenmora-deb.XXXXXX)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out" "$work/kenmora"
# The tree as it stands, committed or not, without build folders or ignored files.
git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$work/kenmora" 2>/dev/null ||
    { echo "deb: could not copy the source tree" >&2; exit 1; }
(
    cd "$work/kenmora"
    DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1
) || { tail -n 40 "$work/build.log" >&2; echo "deb: the package build failed" >&2; exit 1; }
# Every file the .changes names (the package, its debug symbols, the build record) and the .changes.
changes="$(ls "$work"/kenmora_*.changes)"
rm -f "$out"/kenmora*
for file in $(sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]\{32\} [0-9]* [^ ]* [^ ]* //p' "$changes"); do
    cp "$work/$file" "$out/" || { echo "deb: $file, which the .changes lists, was not built" >&2; exit 1; }
done
cp "$changes" "$out/"
deb="$(ls "$out"/kenmora_*.deb | tail -n 1)"
echo "deb: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
# lintian's findings on the package and on the .changes: an error fails the build of the package.
lintian --fail-on error --info "$out/$(basename "$changes")"
echo "deb: lintian reports no error"
