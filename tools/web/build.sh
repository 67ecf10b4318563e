#!/usr/bin/env bash
# Builds the game for the web into build/web/: index.html, kenmora.js, kenmora.wasm and
# kenmora.data (the packed assets), with Debian's emscripten; the libraries come from Debian's
# source packages (tools/web/build-deps.sh, built once into build/web-deps/).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
source tools/packages.sh
ensure_packages "${KENMORA_WEB_PACKAGES[@]}"

# Debian's emscripten finds its JavaScript tools among Debian's node modules.
export NODE_PATH=/usr/share/nodejs:/usr/lib/nodejs${NODE_PATH:+:$NODE_PATH}
tools/web/build-deps.sh
emcmake cmake -S . -B build/web-cmake -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKENMORA_WEB_PREFIX="$root/build/web-deps/prefix" -DKENMORA_TESTS=OFF -DKENMORA_BENCH=OFF >/dev/null
cmake --build build/web-cmake --target kenmora
rm -rf build/web
mkdir -p build/web/icons
# The code, the assets and the script under names that change with what they hold: a browser or
# a worker that has a name has its file, and an update brings new names.
files="{" sizes="{" list=""
for kind in js wasm data; do
    file=build/web-cmake/kenmora.$kind
    name=kenmora.$(sha256sum "$file" | cut -c1-12).$kind
    cp "$file" "build/web/$name"
    files="$files\"kenmora.$kind\": \"$name\", "
    sizes="$sizes\"kenmora.$kind\": $(stat -c %s "$file"), "
    list="$list'$name', "
done
files="${files%, }}" sizes="${sizes%, }}"
sed -e "s|@FILES@|$files|" -e "s|@SIZES@|$sizes|" tools/web/index.html >build/web/index.html
cp tools/web/manifest.webmanifest build/web/
cp assets/icons/kenmora-192.png assets/icons/kenmora-512.png build/web/icons/
# The offline worker's cache is named after what it keeps, so a new build is fetched once.
version=$(find build/web -type f | sort | xargs cat | sha256sum | cut -c1-16)
sed -e "s/@VERSION@/$version/" -e "s|@FILES@|$list|" tools/web/sw.js >build/web/sw.js
echo "web build: $(du -ch build/web/kenmora.* | tail -1 | cut -f1) in build/web/ (tools/web/serve.sh serves it)"
