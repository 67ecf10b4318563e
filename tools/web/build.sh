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
# The music beside them: the page fetches it once the game runs, and the sound waits for it.
mkdir -p build/web/sounds
file=assets/sounds/bgm_title.ogg
name=sounds/bgm_title.$(sha256sum "$file" | cut -c1-12).ogg
cp "$file" "build/web/$name"
files="$files\"sounds/bgm_title.ogg\": \"$name\", "
list="$list'$name', "
# Each language's font beside them (not in kenmora.data): the page fetches its player's only.
# Their licence goes with them.
mkdir -p build/web/fonts
cp assets/fonts/LICENSE-NotoSansCJK.txt build/web/fonts/
for language in en ja zh ko; do
    file=assets/fonts/$language.otf
    name=fonts/$language.$(sha256sum "$file" | cut -c1-12).otf
    cp "$file" "build/web/$name"
    files="$files\"fonts/$language.otf\": \"$name\", "
    sizes="$sizes\"fonts/$language.otf\": $(stat -c %s "$file"), "
    fonts="${fonts:-}'$name', "
done
files="${files%, }}" sizes="${sizes%, }}"
sed -e "s|@FILES@|$files|" -e "s|@SIZES@|$sizes|" tools/web/index.html >build/web/index.html
cp tools/web/manifest.webmanifest build/web/
cp assets/icons/kenmora-192.png assets/icons/kenmora-512.png build/web/icons/
# The offline worker's cache is named after what it keeps, so a new build is fetched once.
version=$(find build/web -type f -print0 | sort -z | xargs -0 cat | sha256sum | cut -c1-16)
sed -e "s/@VERSION@/$version/" -e "s|@FILES@|$list|" -e "s|@FONTS@|${fonts%, }|" tools/web/sw.js >build/web/sw.js
# Each file also compressed beside it (NAME.br, NAME.gz), as a web server sends it to a browser
# that takes it (nginx's brotli_static and gzip_static, tools/web/serve.js): once, at the build.
node -e '
const fs = require("fs"), path = require("path"), zlib = require("zlib");
const walk = (dir) => fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) =>
  entry.isDirectory() ? walk(path.join(dir, entry.name)) : [path.join(dir, entry.name)]);
for (const file of walk(process.argv[1]).filter((name) => !/\.(br|gz|png)$/.test(name))) {
  const bytes = fs.readFileSync(file);
  fs.writeFileSync(file + ".br", zlib.brotliCompressSync(bytes, { params: {
    [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } }));
  fs.writeFileSync(file + ".gz", zlib.gzipSync(bytes, { level: 9 }));
}' build/web
plain=$(find build/web -type f ! -name "*.br" ! -name "*.gz" -print0 | du -ch --files0-from=- | tail -1 | cut -f1)
echo "web build: $plain in build/web/, each file also compressed beside it (tools/web/serve.sh serves it)"
